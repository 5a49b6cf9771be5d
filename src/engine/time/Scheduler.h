#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Callback.h"

namespace Quenby {

/// A delayed call that can be called off. An empty or spent one ignores Cancel.
class DelayHandle {
public:
    DelayHandle() = default;

    bool IsPending() const;
    void Cancel();

private:
    friend class Scheduler;
    explicit DelayHandle(std::uint64_t id) : m_Id(id) {}

    std::uint64_t m_Id = 0;
};

/// Delayed calls. None runs in the frame that asked for it, and one whose owner is gone does not run at all.
/// Deadlines that fall in one frame fire in deadline order, equal ones in the order of asking.
class Scheduler {
public:
    static DelayHandle After(float scaledSeconds, Action action);
    static DelayHandle AfterRealTime(float seconds, Action action);
    static DelayHandle NextFrame(Action action);
    /// After this frame's layout; asked for later than that, after the next frame's.
    static DelayHandle AtEndOfFrame(Action action);

    /// Told each deadline (in Time::Now() terms) just before it fires, so that tweens which end earlier finish first.
    static void SetDeadlineObserver(Callback<double> observer);
    /// The owners of the calls that wait to run within that many seconds of scaled or real time, or at a frame's end;
    /// a call without an owner gives a null.
    static std::vector<const Tracked*> OwnersDueWithin(float seconds);

private:
    friend class World;
    static void RunDue();
    static void RunEndOfFrame();
};

}  // namespace Quenby
