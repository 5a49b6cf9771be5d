#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace Quenby {

/// The upright rectangle around an object, in screen points.
Rect ScreenRectOf(const Object& object);

/// A screen point at which the topmost hit lies within `object` and is one that `accept` agrees to. Each graphic is
/// tried at its centre and then on a grid, from the middle outwards.
std::optional<Vec2> FindReachablePoint(Object& object, const std::function<bool(Object& hit)>& accept = {});

/// Why no point of the object can be reached, as the end of a sentence.
std::string ExplainUnreachable(Object& object);

}  // namespace Quenby
