#pragma once

#include <string>

#include "core/lib/Singleton.h"
#include "engine/base/OrderedMap.h"

namespace Quenby {

/// Routines kept by name, so that starting one stops its predecessor.
class NamedRoutines {
public:
    void Add(Component& runner, const std::string& name, Routine routine);
    void Remove(const std::string& name);
    void RemoveAll();

private:
    /// Shared with a routine's first run, which may replace or remove its own name before its handle is known.
    struct Entry {
        RoutineHandle handle;
        bool removed = false;
    };

    OrderedMap<std::string, std::shared_ptr<Entry>> m_Entries;
};

namespace Q_SDK {

/// Runs things later, in scaled game time, whatever becomes of the caller's active state. An action whose owner is gone
/// by then is dropped.
class DelayCallAction : public MonoSingleton<DelayCallAction> {
public:
    using UpdateAction = Callback<float>;

    /// Never in the frame that asked, even for 0 seconds.
    void DelayStart(float seconds, Action action);
    void DelayAction(float seconds, Action action) { DelayStart(seconds, std::move(action)); }
    void NextFrame(Action action);
    /// The routines of DelayStart and NextFrame, not yet started.
    static Routine DelayFloat(float seconds, Action action);
    static Routine Delay(Action action);

    /// The routine outlives whoever made it: let it hold Refs, or remove it in OnDestroy.
    void AddCoroutine(const std::string& name, Routine routine) { m_Coroutines.Add(*this, name, std::move(routine)); }
    void RemoveCoroutine(const std::string& name) { m_Coroutines.Remove(name); }
    void RemoveAllCoroutine() { m_Coroutines.RemoveAll(); }

    /// Runs every frame with the frame's delta time, until it is removed, fails or loses its owner.
    void AddUpdateAction(const std::string& name, UpdateAction action);
    void RemoveUpdateAction(const std::string& name) { m_UpdateActions.Remove(name); }
    void RemoveAllUpdateAction() { m_UpdateActions.clear(); }

protected:
    void Update() override;

private:
    NamedRoutines m_Coroutines;
    OrderedMap<std::string, UpdateAction> m_UpdateActions;
};

}  // namespace Q_SDK

using Q_SDK::DelayCallAction;

/// Named routines and delayed calls on the game manager's object.
class CoroutineManager : public Component {
public:
    static CoroutineManager& Instance();

    /// The routine outlives whoever made it: let it hold Refs, or remove it in OnDestroy.
    void AddCoroutine(const std::string& name, Routine routine) { m_Coroutines.Add(*this, name, std::move(routine)); }
    void RemoveCoroutine(const std::string& name) { m_Coroutines.Remove(name); }

    /// Waits one frame, whatever the count.
    void DelayStart(int frameCount, Action action) { StartRoutine(Delay(frameCount, std::move(action))); }
    void DelayStart(float seconds, Action action) { StartRoutine(Delay(seconds, std::move(action))); }
    static Routine Delay(int frameCount, Action action);
    static Routine Delay(float seconds, Action action);

private:
    NamedRoutines m_Coroutines;
};

}  // namespace Quenby
