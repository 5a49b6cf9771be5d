// Object's rectangle and place. Only the anchored position and the size delta are stored; all else follows from them.

#include "engine/scene/Component.h"

namespace Quenby {
namespace {

/// Exact at quarter turns, so that turned boards land on whole units.
Vec2 UnitVector(float degrees) {
    // The comparisons are exact, so only these four values take the short way. The cosine of 90
    // degrees computed in floats is a tiny number, not 0, and it would skew everything below a
    // turned object. An angle of -90 misses them too, which is why the setters normalize first.
    if (degrees == 0) return {1, 0};
    if (degrees == 90) return {0, 1};
    if (degrees == 180) return {-1, 0};
    if (degrees == 270) return {0, -1};
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void Object::SetAnchors(Vec2 min, Vec2 max) {
    // Taken before the anchors change, because Size() is worked out from them. Under a parent 100
    // wide, a delta of 20 means 20 with both anchors at 0.5, but 120 with anchors 0 and 1.
    const Vec2 size = Size();
    m_AnchorMin = min;
    m_AnchorMax = max;
    if (Size() != size) NotifyResized();
}

void Object::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_SizeDelta, sizeDelta) != sizeDelta) NotifyResized();
}

Vec2 Object::Size() const {
    // Equal anchors would multiply the parent's size by zero, so the walk up the parents is
    // spared.
    if (!m_Parent || m_AnchorMin == m_AnchorMax) return m_SizeDelta;
    return m_Parent->Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

void Object::SetSize(Vec2 size) {
    // Solves Size() for the delta: 80 wide under a parent of 100 with anchors 0 and 1 stores -20.
    SetSizeDelta(m_Parent ? size - m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : size);
}

void Object::NotifyResized() {
    if (!m_ActiveInHierarchy) return;
    // By index, because a hook may add components and children.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        if (m_Components[i]->m_Awake) m_Components[i]->RunHook(&Component::OnRectResized);
    }
    // A child whose anchors coincide keeps its size whatever the parent does, so the walk stops
    // there.
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i]->m_AnchorMin != m_Children[i]->m_AnchorMax) m_Children[i]->NotifyResized();
    }
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of 80 by 200 with pivot (0.5, 0) runs from (-40, 0) to (40,
    // 200).
    return {-m_Pivot * size, (1.f - m_Pivot) * size};
}

std::array<Vec2, 4> Object::WorldCorners() const {
    const Rect rect = LocalRect();
    const Affine world = LocalToWorld();
    return {world.Point(rect.min), world.Point({rect.min.x, rect.max.y}), world.Point(rect.max),
            world.Point({rect.max.x, rect.min.y})};
}

Vec2 Object::AnchorPoint() const {
    if (!m_Parent) return Vec2(0);
    const Vec2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    // With the parent's pivot at 0.5 and its width 100, an anchor of 1 lies at 50. The equal case
    // avoids asking for the parent's size.
    return anchor == m_Parent->m_Pivot ? Vec2(0) : (anchor - m_Parent->m_Pivot) * m_Parent->Size();
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + m_AnchoredPosition; }

void Object::SetLocalPosition(Vec2 position) { m_AnchoredPosition = position - AnchorPoint(); }

Vec2 Object::Position() const { return LocalToWorld().origin; }

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->LocalToWorld().Inverse().Point(position) : position);
}

void Object::SetAngle(float degrees) { m_Rotation.z = NormalizeAngle(degrees); }

float Object::WorldAngle() const { return m_Parent ? NormalizeAngle(m_Parent->WorldAngle() + Angle()) : Angle(); }

void Object::SetWorldAngle(float degrees) { SetAngle(degrees - (m_Parent ? m_Parent->WorldAngle() : 0)); }

void Object::SetRotation(Vec3 degrees) {
    m_Rotation = {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
}

Affine Object::LocalToParent() const {
    const Vec2 turn = UnitVector(m_Rotation.z);
    Affine local{turn * m_Scale.x, Vec2(-turn.y, turn.x) * m_Scale.y, LocalPosition()};
    if (m_Rotation.x != 0 || m_Rotation.y != 0) {
        // Turned about x and then about y, and seen straight on.
        const Vec2 x = UnitVector(m_Rotation.x);
        const Vec2 y = UnitVector(m_Rotation.y);
        // The columns are where the x and y axes land once depth is dropped. Turning 60 degrees
        // about x halves the height; 180 about y mirrors left and right.
        const Affine tilt{{y.x, 0}, {x.y * y.y, x.x}};
        local.xAxis = tilt.Direction(local.xAxis);
        local.yAxis = tilt.Direction(local.yAxis);
    }
    return local;
}

Affine Object::LocalToWorld() const { return m_Parent ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

Vec2 Object::ScreenToLocal(Vec2 screenPoint) const {
    return LocalToWorld().Inverse().Point(ScreenToWorld(screenPoint));
}

Vec2 Object::ScreenCenter() const { return WorldToScreen(LocalToWorld().Point(LocalRect().Center())); }

}  // namespace Quenby
