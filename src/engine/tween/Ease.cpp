/*
 * Turns a fraction of time into a fraction of progress. Eased settles both ends itself, then picks
 * a curve; the "out" and "in-out" forms are derived from the "in" shapes by Out and InOut, so a
 * change to one shape changes its whole family.
 */
#include "engine/tween/Ease.h"

#include <numbers>

namespace Quenby {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "in" form.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kTenPercentOver = 1.70158f;
    return t * t * ((kTenPercentOver + 1) * t - kTenPercentOver);
}

// The swing doubles with every tenth of the time and reaches exactly 1 at the end. At 0 it is
// still about -0.0005, which is why Eased does not ask it there.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return std::exp2(kHalvings * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Three arcs, each twice as long as the one before, and the rising half of a fourth.
float Bounce(float t) {
    // In units of the smallest half arc, the arcs are 2, 4 and 8 wide and the last half is 8,
    // together 22. For t = 0.5, x is 11: the loop stops at start 6 with half arc 4, and the height
    // is (16 - 1) / 64.
    constexpr float kSmallestHalfArcs = 22;
    const float x = t * kSmallestHalfArcs;
    float halfArc = 1;
    float start = 0;
    for (; x > start + 2 * halfArc; halfArc *= 2) start += 2 * halfArc;
    constexpr float kLargestHalfArc = 8;
    return (Quad(halfArc) - Quad(x - start - halfArc)) / Quad(kLargestHalfArc);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// The halves meet at 0.5. For Quad at 0.75, Out gives 0.75 and the result is 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2; }

}  // namespace

Enumerators EnumeratorsOf(Ease) {
    Enumerators all;
    for (const char* name :
         {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
          "InOutCubic", "InBack", "OutBack", "InOutBack", "OutBounce", "OutElastic", "Step"}) {
        // The value is the place in the list, so the names must stay in the order of the enum.
        all.push_back({name, static_cast<int>(all.size())});
    }
    return all;
}

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return fraction;
        case Ease::InSine: return Sine(fraction);
        case Ease::OutSine: return Out(Sine, fraction);
        case Ease::InOutSine: return InOut(Sine, fraction);
        case Ease::InQuad: return Quad(fraction);
        case Ease::OutQuad: return Out(Quad, fraction);
        case Ease::InOutQuad: return InOut(Quad, fraction);
        case Ease::InCubic: return Cubic(fraction);
        case Ease::OutCubic: return Out(Cubic, fraction);
        case Ease::InOutCubic: return InOut(Cubic, fraction);
        case Ease::InBack: return Back(fraction);
        case Ease::OutBack: return Out(Back, fraction);
        case Ease::InOutBack: return InOut(Back, fraction);
        case Ease::OutBounce: return Out(Bounce, fraction);
        case Ease::OutElastic: return Out(Elastic, fraction);
        // The jump to 1 has already been made by the check above.
        case Ease::Step: return 0;
    }
    return fraction;
}

}  // namespace Quenby
