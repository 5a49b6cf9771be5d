#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Ref.h"

namespace Quenby {

/// Logs an error that left a hook, routine or callback, with the label of whoever ran it (which may be nullptr).
void ReportError(const Tracked* where, const std::exception& error);

/// Runs `work`; an error that leaves it is logged instead of passed on. False when there was one.
template <class Work>
bool RunGuarded(const Tracked* where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportError(where, error);
        return false;
    }
}

/// A function whose captures are known to outlive every call. Made by Unowned().
template <class F>
struct UnownedFunction {
    F function;
};

/// Lets a capturing lambda be a Callback without an owner: for one that captures only values and Refs, and for tests.
template <class F>
UnownedFunction<std::decay_t<F>> Unowned(F&& function) {
    return {std::forward<F>(function)};
}

/// Something to call later, tied to an owner: once the owner is destroyed, calling it does nothing.
/// A lambda that captures does not convert without an owner, so a dangling `this` is a compile error:
///
///     StartChat(id, {this, [this] { OpenDoor(); }});
///     StartChat(id, {this, &Door::OpenDoor});
///
/// Calling an empty one does nothing, and one may replace or clear itself while it runs. Main thread only.
template <class... Args>
class Callback {
    using Function = std::function<void(Args...)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>)) Callback(F function)
        : m_Function(std::make_shared<Function>(std::move(function))) {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(UnownedFunction<F> unowned)
        : m_Function(std::make_shared<Function>(std::move(unowned.function))) {}

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_member_pointer_v<F>)
        Callback(const Tracked* owner, F function)
        : m_Owner(owner), m_Function(std::make_shared<Function>(std::move(function))) {}

    template <class Owner, class Class, class Result, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) Callback(Owner* owner, Result (Class::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (static_cast<Class*>(owner)->*method)(args...); }) {}

    /// False when it is empty or its owner is gone.
    explicit operator bool() const { return m_Function && !m_Owner.IsExpired(); }
    Tracked* Owner() const { return m_Owner.Target(); }

    /// Calls it; an error passes to the caller.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = m_Function;
        (*running)(args...);
    }
    /// Calls it; an error is logged. False when there was one.
    bool CallGuarded(Args... args) const {
        return RunGuarded(Owner(), [&] { (*this)(args...); });
    }

    /// True for copies of one callback.
    bool operator==(const Callback& other) const { return m_Function == other.m_Function; }

private:
    RefBase m_Owner;
    std::shared_ptr<Function> m_Function;
};

using Action = Callback<>;

}  // namespace Quenby
