#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Quenby {

class RoutineRun;

/// What a routine can `co_await`, besides another Routine or a RoutineHandle.
struct NextFrame {};
struct EndOfFrame {};
/// Scaled game time; 0 waits for the next frame.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
/// Goes straight on when the condition holds; else asks again every frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

private:
    friend class RoutineRun;
    friend class Routine;
    std::function<bool()> m_Condition;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_Run;
};

/// Work spread over frames, as a coroutine. It does nothing until it is started or awaited:
///
///     Routine Blink() {
///         for (;;) {
///             m_Lamp->SetActive(!m_Lamp->ActiveSelf());
///             co_await Seconds{0.5f};
///         }
///     }
///
/// Write routines as functions that take their arguments by value; a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Suspends, unless there is nothing to wait for, and passes on the error of an awaited routine.
    struct Awaiter {
        promise_type* promise;
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(Seconds wait);
        Awaiter await_transform(RealSeconds wait);
        Awaiter await_transform(const Until& wait);
        Awaiter await_transform(const RoutineHandle& other);
        Awaiter await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_Frame); }

    /// Runs it up to its first wait, and on from there for as long as `owner` lives. Components use StartRoutine.
    /// Its handle joins `roster` before its first step.
    RoutineHandle Start(const Tracked& owner, std::vector<RoutineHandle>* roster = nullptr) &&;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

}  // namespace Quenby
