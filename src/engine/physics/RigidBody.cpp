/*
 * Names the fields of a rigid body for its class description; Arena reads the same fields when it
 * builds and steps the solver's body.
 */
#include "engine/physics/RigidBody.h"

namespace Quenby {

void RigidBody::Describe(Class<RigidBody, Component>& c) {
    c.Field("gravityScale", &RigidBody::m_GravityScale)
        .Field("density", &RigidBody::m_Density)
        .Field("drag", &RigidBody::m_Drag)
        .Field("angularDrag", &RigidBody::m_AngularDrag)
        .Field("fast", &RigidBody::m_Fast)
        .Field("velocity", &RigidBody::m_Velocity);
}

}  // namespace Quenby
