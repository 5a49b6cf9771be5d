/*
 * Keeps the clock that PerWorld hands out and moves it in one place. Advance adds the whole frame
 * to real time, and a capped and scaled share of it to game time and to a backlog. TakeFixedStep
 * pays that backlog out in equal steps, so calling it until it returns false leaves less than one
 * step for the next frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Quenby {
namespace {

/// Noon on the first of June 2026, UTC: the day on which a run without a device clock takes place.
constexpr double kVirtualEpoch = 1780315200;

struct Clock {
    float delta = 0, realDelta = 0;
    double now = 0, realNow = 0;
    double fixedBacklog = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::function<double()> deviceTime;
};

}  // namespace

float Time::Delta() { return PerWorld<Clock>().delta; }
double Time::Now() { return PerWorld<Clock>().now; }
float Time::RealDelta() { return PerWorld<Clock>().realDelta; }
double Time::RealNow() { return PerWorld<Clock>().realNow; }
std::int64_t Time::Frame() { return PerWorld<Clock>().frame; }
float Time::Scale() { return PerWorld<Clock>().scale; }
void Time::SetScale(float scale) { PerWorld<Clock>().scale = std::max(scale, 0.f); }

double Time::DeviceTime() {
    const Clock& clock = PerWorld<Clock>();
    return clock.deviceTime ? clock.deviceTime() : kVirtualEpoch + clock.realNow;
}

void Time::SetDeviceTimeSource(std::function<double()> source) { PerWorld<Clock>().deviceTime = std::move(source); }

void Time::Advance(float realSeconds) {
    Clock& clock = PerWorld<Clock>();
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds 2 s of real time but only a
    // sixth of a second of game time.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
    clock.fixedBacklog += clock.delta;
}

bool Time::TakeFixedStep() {
    double& backlog = PerWorld<Clock>().fixedBacklog;
    if (backlog < kFixedStep) return false;
    // The remainder is kept: a backlog of 0.05 gives two steps and carries about 0.01 over.
    backlog -= kFixedStep;
    return true;
}

}  // namespace Quenby
