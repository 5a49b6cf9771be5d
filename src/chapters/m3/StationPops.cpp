#include "chapters/m3/StationPops.h"

#include "game/operations/LinkedOperations.h"

namespace Quenby {

void BagPop_3021::Describe(Class<BagPop_3021, BagPopBase>& c) { c.Field("m_EnterOp", &BagPop_3021::m_EnterOp); }

void BagPop_3021::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    m_EnterOp->Init();
}

void BagPop_3021::Open() {
    BagPopBase::Open();
    RunIfUndone(m_EnterOp);
}

void M3PCPop::Describe(Class<M3PCPop, PopBase>& c) {
    c.Field("m_PcEventpre", &M3PCPop::m_PcEventpre).Field("m_PcEvent", &M3PCPop::m_PcEvent);
}

void M3PCPop::Open() {
    PopBase::Open();
    if (IsDo(m_PcEventpre)) RunIfUndone(m_PcEvent);
}

void MaskPop::Describe(Class<MaskPop, PopBase>& c) {
    c.Field("m_Opreation1", &MaskPop::m_Opreation1).Field("m_Opreation2", &MaskPop::m_Opreation2);
}

void MaskPop::Close() {
    PopBase::Close();
    // Close also runs when the chapter loads, and on every later leaving: only the first after the lifting counts.
    if (!IsDo(m_Opreation1->m_OperationName) || IsDo(m_Opreation2->m_OperationName)) return;
    SetCanUITouch(false);
    m_Opreation2->CompleteTween({this, [] { SetCanUITouch(true); }});
}

}  // namespace Quenby
