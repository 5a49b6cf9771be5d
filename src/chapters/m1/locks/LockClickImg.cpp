/*
 * Judges taps on triggers against an order in `m_Key`. The basic lock collects a whole entry in
 * `m_Mykey` before comparing, and a wrong one passes through a flash, a fade and a reset on timers
 * while the triggers are off. The lamp lock tests each tap at once, draws its own order, and
 * announces the next lamp through a timed series of wing pictures whose last step turns the
 * triggers on again.
 */
#include "chapters/m1/locks/LockClickImg.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kGlowTime = 0.2f;

}  // namespace

void LockClickImg::Describe(Class<LockClickImg, LockBase>& c) {
    c.Field("m_Key", &LockClickImg::m_Key)
        .Field("m_TriggerImgs", &LockClickImg::m_TriggerImgs)
        .Method("Btn_ReStart", &LockClickImg::Btn_ReStart);
}

void LockClickImg::CloseInit() {
    LockBase::CloseInit();
    ClearEntry();
}

void LockClickImg::ClearEntry() {
    // No trigger has index -1, so the test for repeated taps matches only places that are already
    // filled.
    m_Mykey.assign(m_Key.size(), -1);
    m_CurrentIndex = 0;
}

void LockClickImg::Btn_TriggerClick(int index) {
    constexpr Color kWrong{1, 0, 0, 1};
    constexpr float kFlashTime = 0.5f;
    SoundManager::PlayBtnClick();
    // A trigger counts once in a round; tapping it again must not use up another place in the
    // entry.
    if (m_Mykey.Contains(index)) return;
    m_Mykey[m_CurrentIndex++] = index;
    Tweens::Fade(m_TriggerImgs[index], 1, kGlowTime);
    if (m_CurrentIndex < m_Key.Count()) return;
    if (m_Mykey == m_Key) return LockOpen();

    for (const Ref<Image>& glow : m_TriggerImgs) Tweens::Tint(glow, kWrong, kFlashTime);
    // The entry is full and `m_CurrentIndex` is at its end, so another tap would write past it.
    // The triggers stay off until `R2` has cleared both.
    EnableTriggerButtons(false);
    After(kFlashTime, &LockClickImg::R1);
}

void LockClickImg::FadeGlows() const {
    for (const Ref<Image>& glow : m_TriggerImgs) Tweens::Fade(glow, 0, kGlowTime);
}

void LockClickImg::R1() {
    // Slightly longer than the fade of 0.2 seconds, so that `R2` comes after it.
    constexpr float kFaded = 0.201f;
    FadeGlows();
    After(kFaded, &LockClickImg::R2);
}

void LockClickImg::R2() {
    for (const Ref<Image>& glow : m_TriggerImgs) {
        // The tween is stopped first, or it could overwrite the colour set next. The flash left
        // the glow red, and a fade only brings back its opacity, so it must be white again before
        // the next tap.
        Tweens::Kill(glow);
        glow->SetColor(Color::White().WithAlpha(0));
    }
    ClearEntry();
    EnableTriggerButtons(true);
}

void LockClickImg::ReStart() {
    BlockFor(kGlowTime, Blocker::UI);
    FadeGlows();
    ClearEntry();
}

void LockClickImg::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void LockWallLamp::Describe(Class<LockWallLamp, LockClickImg>& c) {
    c.Field("m_ButterflySpr", &LockWallLamp::m_ButterflySpr)
        .Field("m_ButterflyWings", &LockWallLamp::m_ButterflyWings)
        .Field("m_WaitTime", &LockWallLamp::m_WaitTime);
}

void LockWallLamp::InitKey() {
    m_RandomList = CountUpTo(m_Triggers.Count());
    // Each number leaves the list as it is drawn, so no lamp repeats: four lamps may give 2, 0, 3,
    // 1.
    m_Key.clear();
    while (!m_RandomList.empty()) m_Key.push_back(DrawFrom(m_RandomList));
}

void LockWallLamp::CloseInit() {
    // The order must exist first, since the wings show its first lamp and the base class sizes the
    // entry by it.
    InitKey();
    ChangeWings(m_Key[0]);
    LockClickImg::CloseInit();
}

void LockWallLamp::OpenInit() {
    LockClickImg::OpenInit();
    ResumeLinked(*this, m_Operations);
}

void LockWallLamp::PlayOpening() {
    LockClickImg::PlayOpening();
    RunUndone(m_Operations);
}

void LockWallLamp::Btn_TriggerClick(int lamp) {
    SoundManager::PlayBtnClick();
    if (lamp != m_Key[m_CurrentIndex]) return ReStart();
    // Off until `PlayWings` has shown the next lamp; after the last lamp they are not turned on
    // again here.
    EnableTriggerButtons(false);
    // The index moves on before the test, so further down it names the next lamp, and the return
    // keeps it from reading past the key.
    if (++m_CurrentIndex == m_Key.Count()) return LockOpen();
    Twinkle(lamp);
    WaveWings(m_Key[m_CurrentIndex]);
}

void LockWallLamp::ReStart() {
    EnableTriggerButtons(false);
    InitKey();
    m_CurrentIndex = 0;
    ShakeWings(m_Key[0]);
}

void LockWallLamp::PlayWings(const List<int>& pictures) {
    constexpr float kJustAfter = 0.01f;
    // Steps left from an earlier series would mix their pictures into this one and free the lamps
    // too soon.
    for (DelayHandle& step : m_WingSteps) step.Cancel();
    m_WingSteps.clear();
    float beats = 0;
    for (const int picture : pictures) {
        // With a wait of 0.5 seconds, two pictures appear at 0.5 and 1, and the lamps are freed at
        // 1.005.
        m_WingSteps.push_back(After(++beats * m_WaitTime, [this, picture] { ChangeWings(picture); }));
    }
    m_WingSteps.push_back(After((beats + kJustAfter) * m_WaitTime, &LockWallLamp::ReTouch));
}

void LockWallLamp::Twinkle(int lamp) {
    constexpr float kTwinkleTime = 0.15f;
    Tweens::Fade(m_TriggerImgs[lamp], 1, kTwinkleTime);
    After(kTwinkleTime, [this, lamp] {
        // Skipped if the lock has stopped accepting input meanwhile, so that a late fade does not
        // darken a glow lit by `ShowSolved`.
        if (AcceptsInput()) Tweens::Fade(m_TriggerImgs[lamp], 0, kTwinkleTime);
    });
}

void LockWallLamp::ShowSolved() {
    // A pending step could otherwise replace the open pose or turn the triggers back on.
    for (DelayHandle& step : m_WingSteps) step.Cancel();
    m_WingSteps.clear();
    ChangeWings(OpenPose());
    for (const Ref<Image>& glow : m_TriggerImgs) {
        Tweens::Kill(glow);
        Tweens::Tint(glow, Color::White(), kGlowTime);
    }
}

}  // namespace Quenby
