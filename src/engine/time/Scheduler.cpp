#include "engine/time/Scheduler.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

/// Frame times are floats, so their sum can fall a hair short of a deadline that it should meet.
constexpr double kSlack = 1e-5;

enum class Wait { ScaledTime, RealTime, EndOfFrame };

struct Delayed {
    Wait wait;
    double deadline;
    std::int64_t askedInFrame;
    Action action;
};

struct Agenda {
    /// By id, which is the order of asking.
    std::map<std::uint64_t, Delayed> pending;
    std::uint64_t lastId = 0;
    Callback<double> observer;

    ~Agenda() {
        // Letting go of a call can end a routine, which cancels its own wait here.
        const auto dropped = std::exchange(pending, {});
    }

    std::uint64_t Add(Wait wait, double deadline, Action action) {
        pending.emplace(++lastId, Delayed{wait, deadline, Time::Frame(), std::move(action)});
        return lastId;
    }

    /// Runs the calls of one kind that are due at `now`. Those that they ask for are left for a later round.
    void Run(Wait wait, double now) {
        const std::int64_t frame = Time::Frame();
        std::vector<std::pair<double, std::uint64_t>> due;
        for (const auto& [id, call] : pending) {
            const bool hasWaited = wait == Wait::EndOfFrame || call.askedInFrame < frame;
            const bool isDue = hasWaited && call.deadline <= now + kSlack;
            if (call.wait == wait && (isDue || !call.action)) due.emplace_back(call.deadline, id);
        }
        std::ranges::sort(due);
        for (const auto& [deadline, id] : due) {
            if (wait == Wait::ScaledTime && deadline <= now + kSlack) observer.CallGuarded(std::min(deadline, now));
            if (const auto call = pending.extract(id)) call.mapped().action.CallGuarded();
        }
    }
};

}  // namespace

bool DelayHandle::IsPending() const {
    if (m_Id == 0) return false;
    const auto& pending = PerWorld<Agenda>().pending;
    const auto call = pending.find(m_Id);
    return call != pending.end() && call->second.action;
}

void DelayHandle::Cancel() {
    if (m_Id != 0) PerWorld<Agenda>().pending.extract(std::exchange(m_Id, 0));
}

DelayHandle Scheduler::After(float scaledSeconds, Action action) {
    const double deadline = Time::Now() + std::max(0.f, scaledSeconds);
    return DelayHandle(PerWorld<Agenda>().Add(Wait::ScaledTime, deadline, std::move(action)));
}

DelayHandle Scheduler::AfterRealTime(float seconds, Action action) {
    const double deadline = Time::RealNow() + std::max(0.f, seconds);
    return DelayHandle(PerWorld<Agenda>().Add(Wait::RealTime, deadline, std::move(action)));
}

DelayHandle Scheduler::NextFrame(Action action) { return After(0, std::move(action)); }

DelayHandle Scheduler::AtEndOfFrame(Action action) {
    return DelayHandle(PerWorld<Agenda>().Add(Wait::EndOfFrame, 0, std::move(action)));
}

std::vector<const Tracked*> Scheduler::OwnersDueWithin(float seconds) {
    std::vector<const Tracked*> owners;
    for (const auto& [id, call] : PerWorld<Agenda>().pending) {
        const bool isDue = call.wait == Wait::EndOfFrame ||
                           call.deadline <= (call.wait == Wait::RealTime ? Time::RealNow() : Time::Now()) + seconds;
        if (isDue) owners.push_back(call.action.Owner());
    }
    return owners;
}

void Scheduler::SetDeadlineObserver(Callback<double> observer) { PerWorld<Agenda>().observer = std::move(observer); }

void Scheduler::RunDue() {
    PerWorld<Agenda>().Run(Wait::ScaledTime, Time::Now());
    PerWorld<Agenda>().Run(Wait::RealTime, Time::RealNow());
}

void Scheduler::RunEndOfFrame() { PerWorld<Agenda>().Run(Wait::EndOfFrame, 0); }

}  // namespace Quenby
