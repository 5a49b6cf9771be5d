/*
 * Follows the light from mirror to mirror. Trace opens a segment and casts a ray along it, and
 * Follow walks the hits to find where it ends and which signal points it lights. A hit on a mirror
 * gives the next segment; otherwise the beam is complete.
 */
#include "puzzles/minigames/LaserRules.h"

namespace Quenby::Laser {
namespace {

bool NameHas(const Object& object, std::string_view word) { return object.Name().find(word) != std::string::npos; }

/// Follows the beam's last segment; gives the hit on a mirror if it ends in one.
std::optional<RayHit> Follow(const Course& course, Beam& beam, const List<RayHit>& hits, const Ref<Collider>& source) {
    // The hits must come nearest first: the walk stops at the first solid obstacle, and the
    // barrier is judged by the points lit before it.
    for (const RayHit& hit : hits) {
        if (hit.collider->IsTrigger()) {
            if (!beam.litPoints.Contains(hit.collider)) beam.litPoints.push_back(hit.collider);
            continue;
        }
        // A reflected segment starts on the surface of the mirror it left, and would end there at
        // once if that mirror counted.
        if (hit.collider == source || (hit.collider == course.barrier && course.IsAllLit(beam))) continue;

        beam.segments.back().end = hit.point;
        const Object& thing = hit.collider->GetObject();
        if (IsMirror(thing)) return hit;
        // The ruby does not stop the light: a later solid hit moves the end further on, and a
        // mirror behind it still reflects.
        if (!IsRuby(thing)) break;
        beam.reachesRuby = true;
    }
    return std::nullopt;
}

}  // namespace

bool IsMirror(const Object& object) { return NameHas(object, "方块"); }
bool IsRuby(const Object& object) { return NameHas(object, "红宝石"); }
bool IsCell(const Object& object) { return NameHas(object, "格子"); }

bool Course::IsAllLit(const Beam& beam) const {
    // True for an empty list, so without signal points the barrier stops no beam.
    return std::ranges::all_of(signalPoints, [&](const auto& point) { return beam.litPoints.Contains(point); });
}

Beam Trace(const Course& course, const Raycast& cast) {
    Beam beam;
    Segment next{course.start, course.direction};
    Ref<Collider> lastMirror;
    // The cap also ends a beam caught between two facing mirrors.
    while (beam.segments.Count() < course.mostSegments) {
        beam.segments.push_back(next);
        const std::optional<RayHit> hit = Follow(course, beam, cast(next.start, next.direction), lastMirror);
        if (!hit) break;
        lastMirror = hit->collider;
        next = {hit->point, glm::reflect(next.direction, hit->normal)};
    }
    return beam;
}

}  // namespace Quenby::Laser
