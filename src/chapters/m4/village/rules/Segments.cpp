#include "chapters/m4/village/rules/Segments.h"

namespace Quenby {
namespace {

bool EndsBefore(const Segment& a, const Segment& b) {
    return glm::any(glm::lessThan(glm::max(a.from, a.to), glm::min(b.from, b.to)));
}

/// Its sign says on which side of the line through the segment the point lies.
float Side(const Segment& line, Vec2 point) {
    const Vec2 along = line.to - line.from, back = line.to - point;
    return along.x * back.y - along.y * back.x;
}

bool LiesBeside(const Segment& segment, const Segment& line) {
    return Side(line, segment.from) * Side(line, segment.to) > 0;
}

}  // namespace

bool Cross(const Segment& a, const Segment& b) {
    // The sides alone cannot tell apart two segments on one line; their boxes can.
    return !EndsBefore(a, b) && !EndsBefore(b, a) && !LiesBeside(a, b) && !LiesBeside(b, a);
}

bool CrossesAnother(const List<Segment>& segments, int index) {
    for (int other = 0; other < segments.Count(); ++other) {
        if (other != index && Cross(segments[index], segments[other])) return true;
    }
    return false;
}

bool AnyCross(const List<Segment>& segments) {
    for (int index = 0; index < segments.Count(); ++index) {
        if (CrossesAnother(segments, index)) return true;
    }
    return false;
}

}  // namespace Quenby
