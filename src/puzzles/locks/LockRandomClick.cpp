/*
 * Runs a lock whose tiles must be tapped in a randomly drawn order. Set-up draws the order into
 * m_Key and starts the hints. Each tap is then compared with the place that CurrentIndex marks: a
 * right one lights its tile and moves the index on, a wrong one clears the attempt, and the last
 * right one opens the lock after a pause.
 */
#include "puzzles/locks/LockRandomClick.h"

#include "core/audio/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr int kNoTap = -1;
constexpr float kLightTime = 0.1f;
constexpr float kPause = 0.4f;

}  // namespace

void LockRandomClick::Describe(Class<LockRandomClick, LockBase>& c) {
    c.Field("m_Anims", &LockRandomClick::m_Anims)
        .Field("m_EffectImgs", &LockRandomClick::m_EffectImgs)
        .Field("m_BgEffectImgs", &LockRandomClick::m_BgEffectImgs)
        .Field("isFix", &LockRandomClick::isFix)
        .Field("m_FirstPassWord", &LockRandomClick::m_FirstPassWord)
        .Method("ReStart", &LockRandomClick::ReStart)
        .Method("Btn_ReStart", &LockRandomClick::Btn_ReStart);
}

void LockRandomClick::CloseInit() {
    DrawOrder();
    PlayHints();
    LockBase::CloseInit();
    for (const int tile : m_Key) LogInfo("{}", tile);
}

void LockRandomClick::DrawOrder() {
    List<int> pool = CountUpTo(m_Triggers.Count());
    m_Key.clear();
    if (isFix) {
        // Taking the fixed first tile out of the pool keeps it from being drawn a second time
        // below.
        if (!pool.Remove(m_FirstPassWord)) Fail("there is no tile {} to start with", m_FirstPassWord);
        m_Key.push_back(m_FirstPassWord);
    }
    while (!pool.empty()) m_Key.push_back(DrawFrom(pool));
    m_MyKey.assign(m_Key.size(), kNoTap);
}

void LockRandomClick::PlayHints() {
    for (const Ref<Object>& hint : m_Anims) {
        hint->SetActive(true);
        if (const auto animation = hint->Get<Animation>()) animation->Play();
    }
}

void LockRandomClick::SetLights(Color color) {
    SetColorsNow(m_EffectImgs, color);
    SetColorsNow(m_BgEffectImgs, color);
}

void LockRandomClick::Btn_TriggerClick(int tile) {
    SoundManager::PlayBtnClick();
    m_MyKey[CurrentIndex] = tile;
    // Each tile occurs once in the order, so tapping a lit tile again is wrong too. The wrong tap
    // does not count as the start of the next attempt.
    if (tile != m_Key[CurrentIndex]) return ReStart();
    ActiveObject(m_Anims, false);
    Tweens::Tint(m_EffectImgs[tile], Color::White(), kLightTime);
    Tweens::Tint(m_BgEffectImgs[tile], Color::White(), kLightTime);
    if (++CurrentIndex == m_Key.Count()) OpenAfter(kPause, Blocker::UI);
}

// The order in m_Key stays as drawn, so what the player has found out still holds.
void LockRandomClick::ReStart() {
    m_MyKey.assign(m_Key.size(), kNoTap);
    SetLights(kUnlit);
    CurrentIndex = 0;
    PlayHints();
}

void LockRandomClick::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

}  // namespace Quenby
