/*
 * Drives shears along a rail by a lever and closes them at the press of a button. The lever sends
 * its direction through an event kept per world; ControlRocker stores it in dir, and each fixed
 * update moves the machine by it. A cut is judged once the blades have met: a hit drops the doll
 * and opens the lock, and a miss parts the blades again.
 */
#include "puzzles/minigames/CutDoll.h"

#include "core/lib/EngineExtensions.h"
#include "core/lib/Extension.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kClosedX = 8, kCloseTime = 0.5f;
constexpr float kOpenX = 16, kOpenTime = 1;
constexpr float kFallenY = -650, kFallTime = 1;

struct SharedEvents {
    Event<int> rocker;
};

}  // namespace

void CutDoll::Describe(Class<CutDoll, LockBase>& c) {
    c.Field("m_CutMachine", &CutDoll::m_CutMachine)
        .Field("m_MachineSpeed", &CutDoll::m_MachineSpeed)
        .Field("m_Rockers", &CutDoll::m_Rockers)
        .Field("m_Cut", &CutDoll::m_Cut)
        .Field("m_Doll", &CutDoll::m_Doll)
        .Field("m_TriggerAudio", &CutDoll::m_TriggerAudio)
        .Field("m_ClickSoundName", &CutDoll::m_ClickSoundName, Names::Sound)
        .Field("m_CutSoundName", &CutDoll::m_CutSoundName, Names::Sound)
        .Method("Btn_Cut", &CutDoll::Btn_Cut);
}

void CutDoll::OnEnable() {
    // The listener is tied to this object, so Disable can remove it by owner; each enabling needs
    // its matching removal, or one drag would be heard twice.
    CutDollRocker::OnDragEvent().AddListener({this, &CutDoll::ControlRocker});
    // The close-up may have been closed with the lever held.
    ControlRocker(kStop);
}

void CutDoll::Disable() { CutDollRocker::OnDragEvent().RemoveListeners(this); }

void CutDoll::ControlRocker(int direction) {
    // This comes before the early return so that the stop sent by OnEnable silences the sound even
    // when dir is already kStop.
    if (m_TriggerAudio) m_TriggerAudio->SetEnabled(direction != kStop);
    if (direction == dir) return;
    // dir still names the old picture here, so it must be hidden before dir changes. The
    // directions serve as indices up to 4, so m_Rockers needs five entries.
    Extension::InVisiable(m_Rockers[dir]);
    dir = direction;
    Extension::Visiable(m_Rockers[dir]);
}

void CutDoll::MoveCutMachine() {
    const float x = m_CutMachine->AnchoredPosition().x, step = m_MachineSpeed * Time::kFixedStep;
    // The limit is tested before the step, so the machine may end up to one step past it: from 34,
    // a step of 2 leads to 36, and the next update stops there.
    if (dir == kRight && x < kRailRight) SetAnchoredPositionX(*m_CutMachine, x + step);
    if (dir == kLeft && x > kRailLeft) SetAnchoredPositionX(*m_CutMachine, x - step);
}

bool CutDoll::CanCutDoll() const {
    const float x = m_CutMachine->AnchoredPosition().x;
    // Both ends are excluded: -24 cuts the string, -25 does not.
    return x > kStringLeft && x < kStringRight;
}

void CutDoll::Btn_Cut() {
    if (!AcceptsInput()) return;
    PlayEffectIfSet(m_ClickSoundName);
    Tweens::MoveLocalX(m_Cut[0], -kClosedX, kCloseTime).SetEase(Ease::Linear);
    Tweens::MoveLocalX(m_Cut[1], kClosedX, kCloseTime);
    // The position is read when this block ends, so what counts is where the machine stands then,
    // not at the press.
    BlockFor(kCloseTime, Blocker::Scene, {this, &CutDoll::OnBladesClosed});
}

void CutDoll::OnBladesClosed() {
    PlayEffectIfSet(m_CutSoundName);
    if (CanCutDoll()) {
        ControlRocker(kStop);
        Tweens::MoveLocalY(m_Doll, kFallenY, kFallTime).SetEase(Ease::Linear);
        OpenAfter(kFallTime, Blocker::Scene);
    } else {
        Tweens::MoveLocalX(m_Cut[0], -kOpenX, kOpenTime);
        Tweens::MoveLocalX(m_Cut[1], kOpenX, kOpenTime);
        BlockFor(kOpenTime, Blocker::Scene);
    }
}

void CutDoll::ShowSolved() {
    // The middle is (-25 - 5) / 2 = -15, a place where CanCutDoll holds.
    SetAnchoredPositionX(*m_CutMachine, (kStringLeft + kStringRight) / 2);
    for (int blade = 0; blade < m_Cut.Count(); ++blade) {
        // A tween still running would move the blade away from the position set next.
        Tweens::Kill(m_Cut[blade]);
        m_Cut[blade]->SetLocalPosition({blade == 0 ? -kClosedX : kClosedX, m_Cut[blade]->LocalPosition().y});
    }
}

Event<int>& CutDollRocker::OnDragEvent() { return PerWorld<SharedEvents>().rocker; }

void CutDollRocker::OnDrag(const PointerEvent& event) {
    // A pointer level with the press counts as left.
    OnDragEvent().Invoke(event.position.x > event.pressPosition.x ? CutDoll::kRight : CutDoll::kLeft);
}

}  // namespace Quenby
