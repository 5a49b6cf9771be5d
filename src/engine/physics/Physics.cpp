#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <optional>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/World.h"

namespace Quenby::Physics {
namespace {

/// The ray is taken into the collider's own space, so nothing has to be kept in step with the scene.
std::optional<RayHit> Cast(Collider& collider, Vec2 from, Vec2 to) {
    const Affine toWorld = collider.GetObject().LocalToWorld();
    if (!toWorld.IsInvertible()) return {};
    const Affine toLocal = toWorld.Inverse();
    const b2RayCastInput ray{ToSolver(toLocal.Point(from)), ToSolver(toLocal.Point(to)), 1};

    std::optional<b2RayCastOutput> nearest;
    for (const auto& shape : MakeShapes(collider.Form())) {
        b2RayCastOutput hit{};
        if (!shape->RayCast(&hit, ray, b2Transform({0, 0}, b2Rot(0)), 0)) continue;
        if (!nearest || hit.fraction < nearest->fraction) nearest = hit;
    }
    if (!nearest) return {};

    // Normals go by the transposed inverse, which keeps them square to a stretched surface.
    const Vec2 normal{nearest->normal.x, nearest->normal.y};
    return RayHit{.collider = collider,
                  .point = from + (to - from) * nearest->fraction,
                  .normal = glm::normalize(Vec2(glm::dot(toLocal.xAxis, normal), glm::dot(toLocal.yAxis, normal))),
                  .distance = glm::distance(from, to) * nearest->fraction};
}

}  // namespace

List<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    List<RayHit> hits;
    const Vec2 reach = Normalized(direction) * std::clamp(distance, 0.f, kUnlimited);
    if (reach == Vec2(0)) return hits;
    for (const Ref<Collider>& collider : PerWorld<PhysicsSystem>().colliders) {
        if (auto hit = Cast(*collider, origin, origin + reach)) hits.push_back(std::move(*hit));
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace Quenby::Physics
