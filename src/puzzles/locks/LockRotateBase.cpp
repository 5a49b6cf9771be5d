/*
 * Shows the values of a wheel lock as angles of its dials. Prepare works out the angle of a step,
 * and the turning methods multiply it by a number of steps. The variants add a way back to 0, or a
 * confirm key that alone asks for the verdict.
 */
#include "puzzles/locks/LockRotateBase.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kOpaque = 1;

}  // namespace

void LockRotateBase::Describe(Class<LockRotateBase, WheelLock>& c) {
    c.Field("EnableAlphaTest", &LockRotateBase::EnableAlphaTest);
}

void LockRotateBase::Prepare() {
    // Eight values give -45 degrees a step; a count of 0 gives 0, and the dials stand still.
    m_Power = StepAngle(m_MaxKey);
    m_Trans.clear();
    for (const Ref<Image>& trigger : m_Triggers) {
        m_Trans.push_back(trigger->GetObject());
        if (EnableAlphaTest) trigger->SetAlphaHitThreshold(kOpaque);
    }
}

void LockRotateBase::ShowValue(int dial) { m_Trans[dial]->Rotate(static_cast<float>(m_Power * m_MyKey[dial])); }

void LockRotateBase::TurnDial(int dial, int steps, float seconds) {
    Tweens::Rotate(m_Trans[dial], static_cast<float>(m_Power * steps), seconds, Turn::Added);
}

void LockRotateBase::TurnBack() {
    BlockFor(kStepTime, Blocker::UI);
    // Values drop to 0 at once while the pictures follow: a dial at 3 turns back three steps in a
    // single move.
    for (int dial = 0; dial < m_MyKey.Count(); ++dial) TurnDial(dial, -std::exchange(m_MyKey[dial], 0));
}

void LockRotateWait::Describe(Class<LockRotateWait, LockRotateBase>& c) {
    c.Field("m_WaitTime", &LockRotateWait::m_WaitTime)
        .Method("ReStart", &LockRotateWait::ReStart)
        .Method("Btn_Reset", &LockRotateWait::Btn_Reset);
}

void LockRotateWait::Btn_Reset() {
    SoundManager::PlayBtnClick();
    ReStart();
}

Routine LockRotateWait::WaitOpen(float t, MyLockOpen func) {
    co_await Seconds{t};
    func();
}

void LockRorateWithEnter::CloseInit() {
    StartEntry();
    // The last trigger is left out because it is the confirm key, so m_Triggers must not be empty.
    for (int dial = 0; dial < m_Triggers.Count() - 1; ++dial) {
        m_Triggers[dial]->SetAlphaHitThreshold(kOpaque);
        WireTrigger(m_Triggers[dial], {this, [this, dial] { Btn_TriggerClick(dial); }});
    }
    WireTrigger(m_Triggers.back(), {this, &LockRorateWithEnter::Btn_Affirm});
}

void LockRorateWithEnter::Btn_Affirm() {
    SoundManager::PlayBtnClick();
    // OnRight does nothing in this class, so a right setting opens the lock only here. A wrong one
    // leaves the dials as they are.
    if (IsRight()) LockOpen();
}

}  // namespace Quenby
