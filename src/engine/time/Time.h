#pragma once

#include <cstdint>
#include <functional>

namespace Quenby {

/// The one clock. It moves only when the world steps, so a virtual run and a real one look alike from inside.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame (a stall, a suspended laptop) counts as this much game time.
    static constexpr float kLongestFrame = 1.f / 3;

    /// Scaled seconds of this frame, and since the start.
    static float Delta();
    static double Now();
    /// The same without the time scale.
    static float RealDelta();
    static double RealNow();
    /// The number of the frame in progress; 0 before the first.
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    /// The device's own idea of the date, in seconds since 1970. It follows RealNow() from a fixed day unless a
    /// source is set, as the desktop host does.
    static double DeviceTime();
    static void SetDeviceTimeSource(std::function<double()> source);

private:
    friend class World;
    static void Advance(float realSeconds);
    /// True, and uses it up, while a whole fixed step is left of this frame.
    static bool TakeFixedStep();
};

}  // namespace Quenby
