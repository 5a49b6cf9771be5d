/*
 * Works out the form of each kind of collider in its object's space, and keeps the world's
 * PhysicsSystem told of the enabled ones. Forms are made afresh from the fields and the object's
 * rectangle on each call, so a change to either shows the next time one is asked for.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace Quenby {

ColliderForm ColliderForm::Mapped(const Affine& mapping) const {
    ColliderForm form = *this;
    for (Vec2& point : form.points) point = mapping.Point(point);
    // A circle stays a circle, so an uneven scale takes the larger factor: radius 10 under a scale
    // of 2 by 3 becomes 30.
    form.radius *= std::max(glm::length(mapping.xAxis), glm::length(mapping.yAxis));
    return form;
}

void Collider::Describe(Class<Collider, Component>& c) {
    c.Field("trigger", &Collider::m_Trigger)
        .Field("friction", &Collider::m_Friction)
        .Field("bounce", &Collider::m_Bounce);
}

void Collider::OnEnable() { PerWorld<PhysicsSystem>().colliders.push_back(this); }

void Collider::OnDisable() { PerWorld<PhysicsSystem>().colliders.Remove(this); }

void BoxCollider::Describe(Class<BoxCollider, Collider>& c) {
    c.Field("size", &BoxCollider::m_Size).Field("offset", &BoxCollider::m_Offset);
}

ColliderForm BoxCollider::Form() const {
    const Rect rect = GetObject().LocalRect();
    // For a rectangle of 100 by 40 about (0, 0), no size and an offset of (10, 0), the corners run
    // from (-40, -20) to (60, 20).
    const Vec2 half = (m_Size == Vec2(0) ? rect.Size() : m_Size) / 2.f;
    const Vec2 low = rect.Center() + m_Offset - half;
    const Vec2 high = rect.Center() + m_Offset + half;
    return {ColliderForm::Kind::Polygon, {low, {high.x, low.y}, high, {low.x, high.y}}};
}

void CircleCollider::Describe(Class<CircleCollider, Collider>& c) {
    c.Field("radius", &CircleCollider::m_Radius).Field("offset", &CircleCollider::m_Offset);
}

ColliderForm CircleCollider::Form() const {
    const Rect rect = GetObject().LocalRect();
    // Zero or less means the largest fit: 20 in a rectangle of 100 by 40.
    const float radius = m_Radius > 0 ? m_Radius : std::min(rect.Size().x, rect.Size().y) / 2;
    return {ColliderForm::Kind::Circle, {rect.Center() + m_Offset}, radius};
}

void PolygonCollider::Describe(Class<PolygonCollider, Collider>& c) { c.Field("points", &PolygonCollider::m_Points); }

void ChainCollider::Describe(Class<ChainCollider, Collider>& c) {
    c.Field("points", &ChainCollider::m_Points).Field("loop", &ChainCollider::m_Loop);
}

void ChainCollider::SetPoints(List<Vec2> points, bool loop) {
    m_Points = std::move(points);
    m_Loop = loop;
}

ColliderForm ChainCollider::Form() const {
    ColliderForm form{ColliderForm::Kind::Chain, m_Points};
    // MakeShapes joins neighbouring points, so repeating the first one adds the closing edge. An
    // empty list has no front to repeat.
    if (m_Loop && !m_Points.empty()) form.points.push_back(m_Points.front());
    return form;
}

}  // namespace Quenby
