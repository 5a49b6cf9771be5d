#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class b2Shape;
struct b2Vec2;

namespace Quenby {

/// Between the scene's units and the solver's metres.
b2Vec2 ToSolver(Vec2 units);
Vec2 FromSolver(const b2Vec2& metres);

/// The solver's shapes for a form, in metres: one for a circle or a small convex polygon, else one for each edge.
std::vector<std::unique_ptr<b2Shape>> MakeShapes(const ColliderForm& form);

}  // namespace Quenby
