/*
 * Registers the physics components that can be created; Collider itself is abstract and left out.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Quenby {

void RegisterPhysicsClasses() {
    ClassRegistry::Add<BoxCollider, CircleCollider, PolygonCollider, ChainCollider, RigidBody>();
}

}  // namespace Quenby
