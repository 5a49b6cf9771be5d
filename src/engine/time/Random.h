#pragma once

#include <cstdint>
#include <utility>

namespace Quenby {

/// The one random source of game logic. It gives the same numbers for a seed on every platform. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included, in 2^24 even steps.
    static float Range(float min, float max);
    /// From 0 to 1.
    static float Fraction() { return Range(0.f, 1.f); }

    template <class Items>
    static void Shuffle(Items& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }
};

}  // namespace Quenby
