/*
 * Starts the events that several rooms hold ready, either on opening or once the opening chat has
 * ended. Operations count as undone while their value is zero or less. Each override calls its
 * base class first, so the panel's own work comes before the event.
 */
#include "chapters/m4/Rooms.h"

#include "game/operations/LinkedOperations.h"

namespace Quenby {
namespace {

// A null reference gives false, so a caller may use the pointer after true, and a room without the
// operation simply skips it.
bool IsUndone(const Ref<OperationBase>& operation) { return operation && operation->m_Value() <= 0; }

void CheckIfUndone(const Ref<OperationCheck3>& check) {
    if (IsUndone(check)) check->CheckComplete();
}

}  // namespace

void FirstOpRoom::ChatEnd() {
    MPanelBase::ChatEnd();
    RunIfUndone(m_FirstOp);
}

void M4_7_Cliff::Describe(Class<M4_7_Cliff, MPanelBase>& c) {
    c.Field("m_OpenOperations", &M4_7_Cliff::m_OpenOperations)
        .Field("m_CheckOp", &M4_7_Cliff::m_CheckOp)
        .Field("m_FirstOp", &M4_7_Cliff::m_FirstOp);
}

void M4_7_Cliff::ChatEnd() {
    MPanelBase::ChatEnd();
    for (const std::string& key : m_OpenOperations) SaveDo(key);
    const Action check{this, [this] { CheckIfUndone(m_CheckOp); }};
    // The check comes last, after the keys saved above and after the first operation if that still
    // has to play, so it can count both.
    IsUndone(m_FirstOp) ? m_FirstOp->CompleteTween(check) : check();
}

void M4_7_Cliff1::Describe(Class<M4_7_Cliff1, MPanelBase>& c) {
    c.Field("m_FirstOp", &M4_7_Cliff1::m_FirstOp)
        .Field("m_AudioWaitTime", &M4_7_Cliff1::m_AudioWaitTime)
        .Field("m_LoopInterval", &M4_7_Cliff1::m_LoopInterval)
        .Field("m_Audio", &M4_7_Cliff1::m_Audio);
}

void M4_7_Cliff1::Open() {
    MPanelBase::Open();
    if (!IsUndone(m_FirstOp)) return;
    SetCanTouch(false);
    m_Audio->Play();
    // The sound gets m_AudioWaitTime to be heard, 2 seconds by default, before the operation
    // starts; touch is off from before the sound.
    AfterUnderWay(m_AudioWaitTime, KeyOfUndone({m_FirstOp}), [this] { RunIfUndone(m_FirstOp); });
}

Routine M4_7_Cliff1::AudioLoop() {
    while (true) {
        co_await Seconds{m_AudioWaitTime};
        m_Audio->Play();
    }
}

void M4_12_Mill::Describe(Class<M4_12_Mill, MPanelBase>& c) {
    c.Field("m_LeavePreOp", &M4_12_Mill::m_LeavePreOp).Field("m_CompleteOp", &M4_12_Mill::m_CompleteOp);
}

void M4_12_Mill::Open() {
    MPanelBase::Open();
    // The test is made on opening, so when m_LeavePreOp is finished during a visit, m_CompleteOp
    // waits for the next entry.
    if (m_LeavePreOp && m_LeavePreOp->m_Value() > 0) RunIfUndone(m_CompleteOp);
}

void M4_16_Temple::Describe(Class<M4_16_Temple, MPanelBase>& c) {
    c.Field("m_EndPreOp", &M4_16_Temple::m_EndPreOp).Field("m_TrueObjs", &M4_16_Temple::m_TrueObjs);
}

void M4_16_Temple::Open() {
    MPanelBase::Open();
    if (IsDo(m_EndPreOp)) ActiveObject(m_TrueObjs, true);
}

void M4_5_Graveyard::Open() {
    MPanelBase::Open();
    CheckIfUndone(m_Op);
}

}  // namespace Quenby
