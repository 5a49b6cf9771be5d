/*
 * Runs a routine and those it awaits as a stack of coroutine frames, resuming the innermost until
 * something has to wait. A wait hands the scheduler an action that shares ownership of the run and
 * later calls Resume; handles do not keep the run alive. An error that ends a frame is rethrown in
 * the frame that awaited it, or under RunGuarded when none is left.
 */
#include "engine/time/Routine.h"

#include "engine/time/Scheduler.h"

namespace Quenby {

/// A started routine and those that it is awaiting, innermost last. The delayed call that will wake it keeps it alive.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(const Tracked& owner) : m_Owner(&owner) {}

    bool IsRunning() const { return !m_Stopped && !m_Stack.empty() && m_Owner.Target(); }

    void Enter(Routine routine) {
        // The frame needs its run before it first resumes, as its awaits go through it. Nothing is
        // resumed here; the loop in Resume does that.
        routine.m_Frame.promise().run = this;
        m_Stack.push_back(std::move(routine));
    }

    void Resume() {
        const auto keepAlive = shared_from_this();
        m_Executing = true;
        m_Waiting = false;
        while (IsRunning() && !m_Waiting) {
            // A copy of the handle, because the frame may enter an inner routine, which can move
            // the elements of the stack.
            const Routine::Frame frame = m_Stack.back().m_Frame;
            frame.resume();
            // The frame either waits, which ends the loop, or has entered an inner routine, which
            // the next turn resumes at once.
            if (!frame.done()) continue;
            // Must be read before the pop, which gives up the frame and its promise.
            m_InnerError = frame.promise().error;
            m_Stack.pop_back();
        }
        m_Executing = false;
        if (m_Stack.empty()) RunGuarded(m_Owner.Target(), [this] { PassOnInnerError(); });
        if (!IsRunning()) Stop();
    }

    // Frames go innermost first, since an inner one may refer to locals of those awaiting it.
    void Stop() {
        m_Stopped = true;
        if (m_Executing) return;  // a frame cannot be destroyed under itself; Resume comes back here
        while (!m_Stack.empty()) m_Stack.pop_back();
        m_Wake.Cancel();
    }

    /// The action that carries on from the current wait.
    Action Continuation() {
        return {m_Owner.Target(), [self = shared_from_this()] { self->Resume(); }};
    }

    void WaitFor(DelayHandle wake) {
        m_Waiting = true;
        m_Wake = wake;
    }

    void WaitUntil(std::function<bool()> condition) {
        WaitFor(Scheduler::NextFrame({m_Owner.Target(), [self = shared_from_this(), condition = std::move(condition)] {
                                          // The run may have been stopped, or have lost its owner,
                                          // since the last frame.
                                          if (!self->IsRunning()) return;
                                          condition() ? self->Resume() : self->WaitUntil(condition);
                                      }}));
    }

    void PassOnInnerError() {
        // Clears the error before throwing, so it is delivered once.
        if (m_InnerError) std::rethrow_exception(std::exchange(m_InnerError, nullptr));
    }

private:
    RefBase m_Owner;
    std::vector<Routine> m_Stack;
    std::exception_ptr m_InnerError;
    DelayHandle m_Wake;
    bool m_Executing = false;
    bool m_Waiting = false;
    bool m_Stopped = false;
};

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = m_Run.lock()) run->Stop();
}

// Runs after every kind of wait, but there is an error to throw only when an awaited routine
// failed.
void Routine::Awaiter::await_resume() const { promise->run->PassOnInnerError(); }

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds{0}); }

Routine::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    run->WaitFor(Scheduler::AtEndOfFrame(run->Continuation()));
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(Seconds wait) {
    run->WaitFor(Scheduler::After(wait.seconds, run->Continuation()));
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(RealSeconds wait) {
    run->WaitFor(Scheduler::AfterRealTime(wait.seconds, run->Continuation()));
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(const Until& wait) {
    // No wake-up has been registered, so the awaiter must let the routine carry on without
    // suspending.
    if (wait.m_Condition()) return {this, true};
    run->WaitUntil(wait.m_Condition);
    return {this};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& inner) {
    if (!inner) return {this, true};
    run->Enter(std::move(inner));
    return {this};
}

RoutineHandle Routine::Start(const Tracked& owner, std::vector<RoutineHandle>* roster) && {
    if (!m_Frame) return {};
    const auto run = std::make_shared<RoutineRun>(owner);
    const RoutineHandle handle(run);
    // The first stretch of the routine runs inside Resume below, so the handle joins the roster
    // before it.
    if (roster) roster->push_back(handle);
    run->Enter(std::move(*this));
    run->Resume();
    return handle;
}

}  // namespace Quenby
