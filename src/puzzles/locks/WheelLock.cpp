/*
 * Steps the wheels of a lock and compares the whole entry with the answer after each step.
 * CloseInit starts the entry at zeros, while OpenInit copies the answer into it and shows that;
 * both run Prepare first.
 */
#include "puzzles/locks/WheelLock.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Quenby {

int NextValue(int value, int count) {
    if (count < 1) Fail("a wheel needs at least one value, not {}", count);
    // The last value wraps to the first: on ten values, 9 is followed by 0.
    return (value + 1) % count;
}

void WheelLock::Describe(Class<WheelLock, LockBase>& c) {
    c.Field("m_Key", &WheelLock::m_Key).Field("m_MaxKey", &WheelLock::m_MaxKey);
}

void WheelLock::StartEntry() {
    Prepare();
    m_MyKey.assign(m_Key.size(), 0);
}

void WheelLock::CloseInit() {
    StartEntry();
    LockBase::CloseInit();
}

void WheelLock::OpenInit() {
    Prepare();
    m_MyKey = m_Key;
    for (int wheel = 0; wheel < m_Key.Count(); ++wheel) ShowValue(wheel);
    LockBase::OpenInit();
}

void WheelLock::Btn_TriggerClick(int wheel) {
    PlayStepSound();
    Advance(wheel);
    ShowStep(wheel);
    // The entry is compared at once, even if ShowStep has only begun a slide.
    if (IsRight()) OnRight();
}

void WheelLock::SlideAway(int wheel, const Ref<Object>& face, Vec2 rest, Vec2 way, Action then) {
    constexpr float kSlideTime = 0.15f, kSlideEnd = 0.16f;
    m_Triggers[wheel]->Get<Button>()->SetEnabled(false);
    Tweens::MoveAnchored(face, rest + way, kSlideTime);
    After(kSlideEnd, [this, wheel, face, rest, then] {
        m_Triggers[wheel]->Get<Button>()->SetEnabled(true);
        // The slide is stopped before the face is put back, so it cannot move it again. The
        // callback comes last and redraws a face already at rest.
        Tweens::Kill(face);
        face->SetAnchoredPosition(rest);
        then();
    });
}

void WheelLock::PlayStepSound() { SoundManager::PlayBtnClick(); }

}  // namespace Quenby
