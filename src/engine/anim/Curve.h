#pragma once

#include "engine/scene/Class.h"

namespace Quenby {

/// A number as a function of time or of any other number, through keys: `{keys: [[0, 0], [1, 1]], smooth: true}`.
struct Curve {
    /// (time, value), by rising time.
    List<Vec2> keys;
    /// Rounds the corners and eases the ends, without ever overshooting a key. Else keys are joined by straight lines.
    bool smooth = false;

    static void Describe(Class<Curve>& c);

    /// Outside its keys it holds the nearest one's value; without keys it is 0.
    float Evaluate(float time) const;
    /// The time of the last key; 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().x; }
    bool IsEmpty() const { return keys.empty(); }
};

}  // namespace Quenby
