#pragma once

#include <functional>
#include <optional>

#include "engine/physics/Physics.h"

/// The rules of the laser game. Triggers are signal points; other things are told apart by their names.
namespace Quenby::Laser {

bool IsMirror(const Object& object);
bool IsRuby(const Object& object);
/// A place for a mirror.
bool IsCell(const Object& object);

/// A straight stretch of the beam, in the world.
struct Segment {
    Vec2 start{0}, direction{0};
    /// None when it meets nothing.
    std::optional<Vec2> end;
};

/// Where the light goes.
struct Beam {
    List<Segment> segments;
    List<Ref<Collider>> litPoints;
    bool reachesRuby = false;
};

/// What the beam sets out from and what it must do.
struct Course {
    Vec2 start{0}, direction{0};
    int mostSegments = 0;
    List<Ref<Collider>> signalPoints;
    Ref<Collider> barrier;

    bool IsAllLit(const Beam& beam) const;
};

using Raycast = std::function<List<RayHit>(Vec2 origin, Vec2 direction)>;

/// The barrier yields to a beam that has lit every point on its own way there, and to no other. So the outcome
/// depends only on where the mirrors stand, never on an earlier beam. `cast` must report the barrier either way.
Beam Trace(const Course& course, const Raycast& cast);

}  // namespace Quenby::Laser
