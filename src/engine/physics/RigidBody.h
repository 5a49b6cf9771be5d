#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// Lets its object fall and roll, with the one collider beside it for a form. It meets the colliders and bodies under
/// its nearest ancestor that holds a wall (a solid collider without a body), and is carried along when those walls move
/// as one, so no turn of a frame can put it outside. Setting its object's position puts it there.
class RigidBody : public Component {
public:
    static void Describe(Class<RigidBody, Component>& c);

    /// Units a second, along the axes of the screen. It is kept while the body is disabled.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }

private:
    friend class Arena;

    float m_GravityScale = 1;
    float m_Density = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    /// Swept continuously against other bodies as well as walls, so that it cannot pass through one in a step.
    bool m_Fast = false;
    Vec2 m_Velocity{0};
};

}  // namespace Quenby
