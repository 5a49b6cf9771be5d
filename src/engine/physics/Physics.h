#pragma once

#include "engine/physics/Collider.h"

namespace Quenby {

/// Where a ray meets a collider, in the world.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    /// Of length 1, facing the ray.
    Vec2 normal{0};
    float distance = 0;
};

namespace Physics {

/// Units a second squared, down the screen.
inline constexpr Vec2 kGravity{0, -981};
/// Longer than any line across the scene.
inline constexpr float kUnlimited = 10000;

/// Every collider on the ray, triggers too, each once and the nearest first, as things stand at this very moment.
/// A solid form that the ray starts inside is not hit. `direction` may have any length; zero hits nothing.
List<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited);

}  // namespace Physics
}  // namespace Quenby
