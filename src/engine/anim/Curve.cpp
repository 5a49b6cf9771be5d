/*
 * Evaluates a curve by finding the keys on either side of a time, which must be in rising order,
 * and joining them by a line or a cubic.
 */
#include "engine/anim/Curve.h"

namespace Quenby {
namespace {

float Steepness(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the two sides keeps the curve between its keys; peaks and ends are level.
float SlopeAt(const List<Vec2>& keys, int index) {
    if (index == 0 || index == keys.Count() - 1) return 0;
    const float before = Steepness(keys[index - 1], keys[index]);
    const float after = Steepness(keys[index], keys[index + 1]);
    // Sides of 1 and 3 give 2 * 3 / 4 = 1.5. A product of 0 or less means a peak, a dip or a flat
    // side; ruling it out also keeps the sum from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void Curve::Describe(Class<Curve>& c) { c.Field("keys", &Curve::keys).Field("smooth", &Curve::smooth); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    const int index = static_cast<int>(next - keys.begin()) - 1;
    const Vec2 from = keys[index];
    const Vec2 span = *next - from;
    const float t = (time - from.x) / span.x;
    if (!smooth) return from.y + span.y * t;
    // Its term below vanishes at t = 0 and t = 1, so the slopes bend the curve without moving it
    // off its keys.
    const float bend = (1 - t) * SlopeAt(keys, index) - t * SlopeAt(keys, index + 1);
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

}  // namespace Quenby
