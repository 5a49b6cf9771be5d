/*
 * Each of the three locks turns a tap into a change in a list of numbers and opens once that list
 * meets its goal. The light lock leaves the counting to its base class and draws the value; the
 * bars flip in groups and must all be 1; the keyboard compares its last notes with the tune.
 * CloseInit gives the lists of the latter two their length, so it has to run before a tap.
 */
#include "chapters/m4/village/HouseLocks.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kSwitchTime = 0.1f;
constexpr float kRewardDelay = 0.3f;

void Switch(const Ref<Image>& light, bool isOn) { Tweens::Tint(light, isOn ? Color::White() : kUnlit, kSwitchTime); }

}  // namespace

void M4_ClickImgLock::Btn_TriggerClick(int light) {
    Advance(light);
    ShowValue(light);
    BlockFor(kSwitchTime, Blocker::Scene, {this, [this] {
                                               if (IsRight()) LockOpen();
                                           }});
}

void M4_ClickImgLock::ShowValue(int light) { Switch(m_Lights[light], m_MyKey[light] == 1); }

void M4_ClickImgLock::PlayOpening() { After(kRewardDelay, &M4_ClickImgLock::GiveRewards); }

void M4_4063Lock::Describe(Class<M4_4063Lock, LockBase>& c) {
    c.Field("m_TriggerInfos", &M4_4063Lock::m_TriggerInfos)
        .Field("m_BarImg", &M4_4063Lock::m_BarImg)
        .Method("Btn_Restart", &M4_4063Lock::Btn_Restart);
}

void M4_4063Lock::CloseInit() {
    LockBase::CloseInit();
    Clear();
}

void M4_4063Lock::Btn_TriggerClick(int trigger) {
    constexpr float kOpenDelay = 0.4f;
    // XOR makes a trigger its own undo: a bar at 0 goes to 1 and, on a second tap, back to 0. The
    // order of taps makes no difference.
    for (const int bar : m_TriggerInfos[trigger].m_Key) m_Key[bar] ^= 1;
    Redraw();
    if (!m_Key.Contains(0)) OpenAfter(kOpenDelay, Blocker::Scene);
}

void M4_4063Lock::Btn_Restart() {
    SoundManager::PlayBtnClick();
    Clear();
}

void M4_4063Lock::Clear() {
    m_Key.assign(kBars, 0);
    Redraw();
}

void M4_4063Lock::Redraw() const {
    for (int bar = 0; bar < kBars; ++bar) Switch(m_BarImg[bar], m_Key[bar] == 1);
}

void M4_Piano::Describe(Class<M4_Piano, LockBase>& c) {
    c.Field("m_Key", &M4_Piano::m_Key)
        .Field("m_PianoSoundName", &M4_Piano::m_PianoSoundName, Names::Sound)
        .Field("m_Press", &M4_Piano::m_Press);
}

void M4_Piano::CloseInit() {
    LockBase::CloseInit();
    // The window starts at the tune's length, and Release keeps it there by dropping one note for
    // each that it adds; at another length the two lists could not be equal.
    m_InputList.assign(m_Key.size(), 0);
}

void M4_Piano::Btn_TriggerClick(int key) {
    constexpr float kPressTime = 0.2f;
    m_Press[key]->SetEnabled(true);
    PlayEffectIfSet(m_PianoSoundName[key]);
    After(kPressTime, [this, key] { Release(key); });
}

void M4_Piano::Release(int key) {
    m_Press[key]->SetEnabled(false);
    // With a tune of 2, 4, 5 and a window of 7, 2, 4, a 5 makes 7, 2, 4, 5 and then 2, 4, 5, which
    // opens the lock. A wrong note needs no reset, as it slides out in time.
    m_InputList.push_back(key);
    m_InputList.RemoveAt(0);
    if (m_InputList == m_Key) LockOpen();
}

void M4_Piano::PlayOpening() { After(kRewardDelay, &M4_Piano::GiveRewards); }

}  // namespace Quenby
