/*
 * Turns a cam and sets the bars round it by a curve. Handle drags and the lock's own opening and
 * closing all go through RotateBg, which moves the bars with the cam, so the two cannot drift
 * apart. Victory is read from where the bars stand, not from the cam's angle.
 */
#include "chapters/m4/hill/M4MillCir.h"

namespace Quenby {
namespace {

constexpr float kStartAngle = 60;

}  // namespace

void M4MillCir::Describe(Class<M4MillCir, LockBase>& c) {
    c.Field("m_Curve", &M4MillCir::m_Curve)
        .Field("m_CirTran", &M4MillCir::m_CirTran)
        .Field("m_IronBarTrans", &M4MillCir::m_IronBarTrans)
        .Field("m_InitRotate", &M4MillCir::m_InitRotate)
        .Field("m_Rad", &M4MillCir::m_Rad)
        .Field("m_Mistake", &M4MillCir::m_Mistake);
}

void M4MillCir::CloseInit() {
    LockBase::CloseInit();
    // Turned away from 0, where the tips line up, so that the closed lock does not start out
    // solved.
    RotateBg(kStartAngle);
}

void M4MillCir::OpenInit() {
    LockBase::OpenInit();
    // A turn of 0 leaves the cam alone but still sets the bars for its angle.
    RotateBg(0);
}

void M4MillCir::PlayOpening() {
    // A win within the tolerance can leave the cam a little off. At an angle of 2 this turns it by
    // -2, back to 0.
    RotateBg(-m_CirTran->Angle());
    GiveRewards();
}

void M4MillCir::RotateBg(float angle) {
    m_CirTran->Rotate(angle);
    for (int bar = 0; bar < m_IronBarTrans.Count(); ++bar) MoveIron(bar, m_CirTran->Angle());
}

void M4MillCir::MoveIron(int bar, float angle) {
    // The curve is read at the bar's place as seen from the turned cam: a bar at 90 with the cam
    // at 60 takes the height at 30.
    m_IronBarTrans[bar]->SetLocalPosition({0, m_Curve.Evaluate(NormalizeAngle(m_InitRotate[bar] - angle))});
}

bool M4MillCir::CheckVictory() const {
    return std::ranges::all_of(m_IronBarTrans, [this](const Ref<Object>& bar) {
        // The tip is the bar's length plus its offset. With m_Rad 100 and m_Mistake 3, a bar of 40
        // at 58 has its tip at 98 and passes.
        return std::abs(bar->Size().y + bar->LocalPosition().y - m_Rad) <= m_Mistake;
    });
}

void M4MillCirDrag::OnBeginDrag(const PointerEvent& event) {
    TurnDrag::OnBeginDrag(event);
    LogInfo("last {} ", m_lastAngle);
}

float M4MillCirDrag::Sweep(float degrees) {
    LogInfo("delat : {}  last {}", degrees, m_lastAngle);
    m_Game->RotateBg(degrees);
    return 1;
}

void M4MillCirDrag::OnEndDrag(const PointerEvent& event) {
    if (m_Game->CheckVictory()) m_Game->LockOpen();
}

}  // namespace Quenby
