#include "engine/time/Random.h"

#include <random>

#include "engine/scene/World.h"

namespace Quenby {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are mapped here.
struct Generator {
    std::mt19937_64 next;
};

}  // namespace

void Random::Seed(std::uint64_t seed) { PerWorld<Generator>().next.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(PerWorld<Generator>().next() % span));
}

float Random::Range(float min, float max) {
    constexpr int kSteps = 1 << 24;
    return min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

}  // namespace Quenby
