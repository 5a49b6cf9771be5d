/*
 * Runs a colour code entered light by light. Set-up draws the code and leaves it with the holder
 * on m_CurrentMission. Each tap fills the next light, and the full row is judged at once with the
 * buttons off. Timed calls then lead either through Fail to ReStart or through Victory to
 * FinishOpening, each after a flash of all lights.
 */
#include "puzzles/locks/LockSchoolBag.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "engine/time/Random.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

constexpr int kNoSymbol = -1;
// Both index m_LightSpr, which therefore needs at least three pictures.
constexpr int kSuccessPicture = 0, kFailurePicture = 2;
constexpr float kFadeTime = 0.5f;
// The fade of the last light takes 0.5 seconds, so both flashes wait for it to end.
constexpr float kFailDelay = 0.5f, kVictoryDelay = 0.51f;
// Just over the fade in and the fade out, 0.5 seconds each, so the flash is over before the next
// step.
constexpr float kFlashEnd = 1.01f;

}  // namespace

void LockSchoolBag::Describe(Class<LockSchoolBag, LockBase>& c) {
    c.Field("m_KeyLength", &LockSchoolBag::m_KeyLength)
        .Field("m_PasswordLength", &LockSchoolBag::m_PasswordLength)
        .Field("m_CurrentMission", &LockSchoolBag::m_CurrentMission)
        .Field("m_Lights", &LockSchoolBag::m_Lights)
        .Field("m_LightSpr", &LockSchoolBag::m_LightSpr)
        .Field("m_DeletePre", &LockSchoolBag::m_DeletePre)
        .Field("m_PhoneID", &LockSchoolBag::m_PhoneID, Names::Item);
}

void LockSchoolBag::CloseInit() {
    LockBase::CloseInit();
    DrawCode();
    auto* holder = m_CurrentMission->TryGet<SchoolBagKeyHolder>();
    // The namespace is needed because the member Fail hides the function of that name.
    if (!holder) Quenby::Fail("{} cannot hold the school bag's code", m_CurrentMission->Path());
    holder->m_SchoolBagKey = m_Key;
}

void LockSchoolBag::DrawCode() {
    constexpr int kLongest = SchoolBagKeyHolder::kLength;
    if (m_KeyLength != m_Lights.Count() || m_KeyLength > kLongest) {
        Quenby::Fail("m_KeyLength must be the number of lights, and {} at most", kLongest);
    }
    // Places past m_KeyLength stay 0 here and kNoSymbol in m_MyKey, which is why only the first
    // m_KeyLength places are compared.
    m_Key.assign(kLongest, 0);
    m_MyKey.assign(kLongest, kNoSymbol);
    // Each place is drawn on its own, so a symbol can occur more than once.
    for (int place = 0; place < m_KeyLength; ++place) m_Key[place] = Random::Range(0, m_PasswordLength);
}

void LockSchoolBag::Btn_TriggerClick(int symbol) {
    SoundManager::PlayBtnClick();
    m_MyKey[CurrentIndex] = symbol;
    m_Lights[CurrentIndex]->SetSprite(m_LightSpr[symbol]);
    Extension::Show(m_Lights[CurrentIndex], kFadeTime);
    if (++CurrentIndex < m_KeyLength) return;

    // CurrentIndex is now past the last light, so another tap must not come in before ReStart sets
    // it back.
    EnableTriggerButtons(false);
    if (!std::equal(m_Key.begin(), m_Key.begin() + m_KeyLength, m_MyKey.begin())) {
        After(kFailDelay, &LockSchoolBag::Fail);
    } else if (BeginOpening()) {
        After(kVictoryDelay, &LockSchoolBag::Victory);
    }
}

void LockSchoolBag::Fail() {
    LightsAnim(kFailurePicture);
    After(kFlashEnd, &LockSchoolBag::ReStart);
}

void LockSchoolBag::Victory() {
    LightsAnim(kSuccessPicture);
    After(kFlashEnd, &LockSchoolBag::FinishOpening);
}

void LockSchoolBag::LightsAnim(int picture) {
    for (const Ref<Image>& light : m_Lights) {
        light->SetSprite(m_LightSpr[picture]);
        Extension::Show(light, kFadeTime);
    }
    // The fade out starts when the fade in has ended, so the two do not work on a light together.
    After(kFadeTime, [this] {
        for (const Ref<Image>& light : m_Lights) Extension::Hide(light, kFadeTime);
    });
}

// The code stays the same. The lights need no change here, as the failure flash has already faded
// them out.
void LockSchoolBag::ReStart() {
    CurrentIndex = 0;
    EnableTriggerButtons(true);
    std::ranges::fill(m_MyKey, kNoSymbol);
}

void LockSchoolBag::PlayOpening() {
    GiveRewards();
    if (IsSetAndDone(m_DeletePre)) Bag()->DeleteItem(m_PhoneID);
}

}  // namespace Quenby
