/*
 * Handles the taps of the ground floor's operations. Either half of the phone charge looks at the
 * other's key in NeedOp when it completes, so the half done second starts CompleteOp, and Init()
 * picks that step up again after a reload. The radio and the bird test the tap or the selected
 * item first and then hand over to a completion call.
 */
#include "chapters/m1/operations/GroundFloorOperations.h"

#include "chapters/m1/effects/GroundFloorEffects.h"
#include "chapters/m1/operations/GroundFloorPops.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void Mission1PhoneCharge::Describe(Class<Mission1PhoneCharge, OperationItem>& c) {
    c.Field("CompleteOp", &Mission1PhoneCharge::CompleteOp).Field("NeedOp", &Mission1PhoneCharge::NeedOp);
}

void Mission1PhoneCharge::Init() {
    // Read before the base Init(), which may change the flag.
    const bool isFirstInit = !m_Init;
    OperationItem::Init();
    // Both halves can be done while CompleteOp is not, if the game was left in between. A value
    // other than 1, or a repeated Init(), resumes nothing.
    if (isFirstInit && m_Value() == 1 && IsDo(NeedOp)) ResumeLinked(*this, {CompleteOp});
}

void Mission1PhoneCharge::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // CompleteOp saves its own key, with its rewards, when it is through.
    const auto follow = [this] {
        // The first half finds NeedOp undone and stops here; the second finds it done and goes on.
        if (IsDo(NeedOp)) RunIfUndone(CompleteOp);
    };
    TryComplete(m_soundName, m_FailsoundName, {this, follow});
}

void Mission1PhoneCharge::CompleteEnd(Action callBack) {
    OperationItem::CompleteEnd(std::move(callBack));
    // Comes after the base call, so that touch stays off while CompleteOp is still running.
    if (CompleteOp && CompleteOp->IsRunning()) SetCanTouch(false);
}

void PhoneStart::Describe(Class<PhoneStart, OperationBase>& c) { c.Field("m_PhoneLight", &PhoneStart::m_PhoneLight); }

void PhoneStart::Init() {
    OperationBase::Init();
    m_PhoneLight->Init();
}

void RadioPlayOp::Describe(Class<RadioPlayOp, OperationBase>& c) { c.Field("m_RadioPop", &RadioPlayOp::m_RadioPop); }

void RadioPlayOp::OnPointerClick(const PointerEvent& event) {
    if (!IgnoresTap()) TryComplete("sound_104");
}

void M1PhotoOp::Describe(Class<M1PhotoOp, OperationItem>& c) { c.Field("m_ClueName", &M1PhotoOp::m_ClueName); }

void CatchBirdOperation::Describe(Class<CatchBirdOperation, OperationBase>& c) {
    c.Field("m_FalseOp", &CatchBirdOperation::m_FalseOp)
        .Field("m_SoundName", &CatchBirdOperation::m_SoundName, Names::Sound);
}

void CatchBirdOperation::OnPointerClick(const PointerEvent& event) {
    // With the right item the sound follows the tween; otherwise it plays at once, together with
    // m_FalseOp.
    if (IsItemSelect(true)) return CompleteTween({this, [this] { PlayEffectIfSet(m_SoundName); }});
    PlayEffectIfSet(m_SoundName);
    m_FalseOp->DoCompleteTween();
}

void M1DocOp::Click() { RunIfUndone(this); }

}  // namespace Quenby
