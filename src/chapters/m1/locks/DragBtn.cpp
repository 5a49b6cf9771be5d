/*
 * Turns pointer drags into movement and events. Each drag converts the screen point into the
 * parent's space; a plain handle goes right there, while a rod keeps only the part along its
 * track, as a share of its pull distance.
 */
#include "chapters/m1/locks/DragBtn.h"

namespace Quenby {

void DragBtn::Describe(Class<DragBtn, Component>& c) {
    c.Field("OnBeginDragEvent", &DragBtn::OnBeginDragEvent)
        .Field("OnDragEvent", &DragBtn::OnDragEvent)
        .Field("onEndDrageEvent", &DragBtn::onEndDrageEvent);
}

void DragBtn::OnEnable() {
    m_RectTransform = GetObject();
    m_Parent = GetObject().Parent();
}

void DragBtn::OnBeginDrag(const PointerEvent& event) { OnBeginDragEvent.Invoke(m_RectTransform->AnchoredPosition()); }

void DragBtn::OnDrag(const PointerEvent& event) {
    // Listeners hear of the drag before the handle moves, so they still find it at its previous
    // position.
    OnDragEvent.Invoke(event);
    m_NowPos = m_Parent->ScreenToLocal(event.position);
    m_RectTransform->SetAnchoredPosition(m_NowPos);
}

void PushPullRod::Describe(Class<PushPullRod, DragBtn>& c) {
    c.Field("m_IsHorizontal", &PushPullRod::m_IsHorizontal)
        .Field("m_PullDistance", &PushPullRod::m_PullDistance)
        .Field("m_SlopePara", &PushPullRod::m_SlopePara)
        .Field("OnPushPullEvent", &PushPullRod::OnPushPullEvent);
}

void PushPullRod::OnDrag(const PointerEvent& event) {
    m_NowPos = m_Parent->ScreenToLocal(event.position);
    const Vec2 offset = m_NowPos - m_ZeroPos;
    const float along = m_IsHorizontal ? offset.x : offset.y;
    // Past the end the rod keeps its last value instead of going to the end. With a pull distance
    // of 100, an offset of 80 gives 0.8, and a jump from there to 130 leaves 0.8. The event fires
    // either way.
    if (std::abs(along) <= m_PullDistance) SetStartPos(along / m_PullDistance);
    OnPushPullEvent.Invoke(m_Value);
}

void PushPullRod::SetStartPos(float value) {
    m_Value = value;
    GetObject().SetAnchoredPosition(PositionAt(value));
}

Vec2 PushPullRod::PositionAt(float value) const {
    // With a distance of 100 and a slope of 10, a horizontal rod at -0.5 stands (-50, -5) from its
    // zero position.
    return m_ZeroPos + value * (m_IsHorizontal ? Vec2(m_PullDistance, m_SlopePara) : Vec2(m_SlopePara, m_PullDistance));
}

}  // namespace Quenby
