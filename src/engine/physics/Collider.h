#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// A collider's form, in the space of its object.
struct ColliderForm {
    enum class Kind { Circle, Polygon, Chain };

    Kind kind = Kind::Polygon;
    /// The corners; for a circle, its centre.
    List<Vec2> points;
    float radius = 0;

    /// The same form in another space.
    ColliderForm Mapped(const Affine& mapping) const;
};

/// A form that follows its object, and that rays and rigid bodies meet while it is active and enabled.
class Collider : public Component {
public:
    static void Describe(Class<Collider, Component>& c);

    /// A trigger stops no body; it tells the TriggerHandlers of both objects when one comes in.
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger) { m_Trigger = trigger; }
    float Friction() const { return m_Friction; }
    float Bounce() const { return m_Bounce; }
    virtual ColliderForm Form() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Trigger = false;
    float m_Friction = 0.4f;
    float m_Bounce = 0;
};

/// For a component beside a trigger collider, or beside a rigid body that enters one.
class TriggerHandler {
public:
    /// Runs after the physics step, so it may move, disable or destroy anything.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};

/// A box about the middle of its object's rectangle; without a `size`, that rectangle itself.
class BoxCollider : public Collider {
public:
    static void Describe(Class<BoxCollider, Collider>& c);
    ColliderForm Form() const override;

private:
    Vec2 m_Size{0};
    Vec2 m_Offset{0};
};

/// A circle about the middle of its object's rectangle; without a `radius`, the largest that fits in it.
class CircleCollider : public Collider {
public:
    static void Describe(Class<CircleCollider, Collider>& c);
    ColliderForm Form() const override;

private:
    float m_Radius = 0;
    Vec2 m_Offset{0};
};

/// A closed form through `points`, measured from the pivot.
class PolygonCollider : public Collider {
public:
    static void Describe(Class<PolygonCollider, Collider>& c);
    void SetPoints(List<Vec2> points) { m_Points = std::move(points); }
    ColliderForm Form() const override { return {ColliderForm::Kind::Polygon, m_Points}; }

private:
    List<Vec2> m_Points;
};

/// A thin wall along `points`, solid from both sides; with `loop`, a hollow ring.
class ChainCollider : public Collider {
public:
    static void Describe(Class<ChainCollider, Collider>& c);
    void SetPoints(List<Vec2> points, bool loop);
    ColliderForm Form() const override;

private:
    List<Vec2> m_Points;
    bool m_Loop = false;
};

}  // namespace Quenby
