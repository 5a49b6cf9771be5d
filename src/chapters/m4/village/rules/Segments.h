#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"

namespace Quenby {

struct Segment {
    Vec2 from{0}, to{0};
};

/// Touching counts, and so does lying along each other.
bool Cross(const Segment& a, const Segment& b);
bool CrossesAnother(const List<Segment>& segments, int index);
bool AnyCross(const List<Segment>& segments);

}  // namespace Quenby
