/*
 * Moves a piece with the pointer inside fixed limits, and builds a magnifier on top of that. Init
 * must run before a drag, since it stores the objects and, for the magnifier, the limits.
 */
#include "game/scene/DragBase.h"

namespace Quenby {
namespace {

/// Unlike std::clamp it is defined for crossed limits: the minimum is tried first.
float Confine(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

}  // namespace

void DragBase::Describe(Class<DragBase, Component>& c) {
    c.Field("m_Max", &DragBase::m_Max).Field("m_Min", &DragBase::m_Min);
}

void DragBase::Awake() {
    if (!m_Init) Init();
}

void DragBase::Init() {
    m_trans = GetObject();
    m_parent = GetObject().Parent();
    m_Init = true;
}

void DragBase::OnBeginDrag(const PointerEvent& event) {
    // Keeping the grab distance stops the piece from jumping to the pointer.
    m_Offset = m_trans->AnchoredPosition() - PointerInParent(event);
}

void DragBase::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = PointerInParent(event) + m_Offset;
    m_NowPos = {Confine(wanted.x, m_Min.x, m_Max.x), Confine(wanted.y, m_Min.y, m_Max.y)};
    m_trans->SetAnchoredPosition(m_NowPos);
}

void MagnifierBase::Describe(Class<MagnifierBase, DragBase>& c) {
    c.Field("m_MaskTrans", &MagnifierBase::m_MaskTrans)
        .Field("m_BigPicTrans", &MagnifierBase::m_BigPicTrans)
        .Field("m_PixelRate", &MagnifierBase::m_PixelRate);
}

void MagnifierBase::Init() {
    DragBase::Init();
    m_MagnifierRegionPos = m_trans->AnchoredPosition();
    // As far as the enlarged picture still covers the opening.
    const Vec2 reach = (m_BigPicTrans->Size() - m_MaskTrans->Size()) * 0.5f / m_PixelRate;
    // A picture 900 wide, an opening of 300 and a rate of 2 give a reach of 600 * 0.5 / 2 = 150
    // either way from the start.
    m_Max = m_MagnifierRegionPos + reach;
    m_Min = m_MagnifierRegionPos - reach;
}

void MagnifierBase::OnDrag(const PointerEvent& event) {
    DragBase::OnDrag(event);
    m_MaskTrans->SetAnchoredPosition(m_NowPos);
    // The picture moves against the lens, m_PixelRate times as far: 10 right at rate 2 moves it 20
    // left.
    m_BigPicTrans->SetAnchoredPosition((m_MagnifierRegionPos - m_NowPos) * m_PixelRate);
}

}  // namespace Quenby
