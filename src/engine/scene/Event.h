#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Class.h"

namespace Quenby {

/// A call that a template wired to an event.
struct BoundCall {
    RefBase target;
    const ClassInfo* targetClass = nullptr;
    const MethodInfo* method = nullptr;
    /// One value for each parameter; or none, and then a method with a parameter gets the event's run-time argument.
    std::vector<std::shared_ptr<void>> arguments;
};

/// The part of an Event that templates fill.
class EventBase {
public:
    std::vector<BoundCall>& BoundCalls() { return m_BoundCalls; }
    const std::vector<BoundCall>& BoundCalls() const { return m_BoundCalls; }

protected:
    static void Call(const std::vector<BoundCall>& calls, void* runTimeArgument);

    std::vector<BoundCall> m_BoundCalls;
};

/// Runs the calls bound in the template and then the listeners added by code, each in order. One that fails is logged
/// and the others still run; one whose owner is gone is passed over. Listeners may be changed while it runs.
template <class... Args>
class Event : public EventBase {
public:
    void AddListener(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& old) { return !old; });
        m_Listeners.push_back(std::move(listener));
    }
    void RemoveListeners(const Tracked* owner) {
        std::erase_if(m_Listeners, [owner](const auto& listener) { return listener.Owner() == owner; });
    }
    /// Calls bound in the template stay.
    void RemoveAllListeners() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_BoundCalls.empty() && m_Listeners.empty(); }

    void Invoke(Args... args) const {
        const auto listeners = m_Listeners;
        const void* arguments[] = {&args..., nullptr};
        Call(m_BoundCalls, const_cast<void*>(arguments[0]));
        for (const auto& listener : listeners) listener.CallGuarded(args...);
    }

    static constexpr auto ArgumentType() {
        const Type& (*types[])() = {&TypeOf<std::remove_cvref_t<Args>>..., nullptr};
        return types[0];
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
};

}  // namespace Quenby
