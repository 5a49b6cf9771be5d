#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/scene/Class.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/UnderWay.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace Quenby {

/// A behaviour on an object. An error that leaves one of its hooks is logged with the object's path.
class Component : public Tracked {
public:
    static void Describe(Class<Component>& c);

    /// Not yet known in the constructor.
    Object& GetObject() const { return *m_Object; }
    const std::string& Name() const { return m_Object->Name(); }
    const ClassInfo& GetClass() const { return *m_Class; }
    std::string Label() const override;

    /// The first T on its own object.
    template <class T>
    Ref<T> Get() const {
        return m_Object->Get<T>();
    }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_Enabled && m_Object->ActiveInHierarchy(); }
    /// Removes the component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It stops when the object is deactivated or the component destroyed;
    /// on an inactive object it does not start, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Runs `work` after scaled seconds, on a later frame at the soonest. It outlives deactivation, not destruction.
    template <class Work>
    DelayHandle After(float seconds, Work work) {
        return Scheduler::After(seconds, Action(this, std::move(work)));
    }
    /// The same, for a pause on the way to what saves `key`: the pause counts as under way (UnderWay), so that a quit
    /// waits it out and settles what follows it.
    template <class Work>
    DelayHandle AfterUnderWay(float seconds, std::string key, Work work) {
        const Action then(this, std::move(work));
        return Scheduler::After(seconds, Action(this, [then, holding = UnderWay::Hold(*this, std::move(key))] {
                                    then();
                                    UnderWay::End(holding, false);
                                }));
    }

    /// Calls a described method without parameters by its name; false when the class has none.
    bool CallMethod(std::string_view name);

protected:
    /// Once, when its object is first active, enabled or not. Fields from the template are already set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// Every Time::kFixedStep of scaled time.
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnRectResized() {}

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class World;

    /// Runs whichever hooks bring it in line with its flag and its object.
    void Refresh();
    void RunHook(void (Component::*hook)());
    void Shutdown();
    void RemoveNow();

    Object* m_Object = nullptr;
    const ClassInfo* m_Class = nullptr;
    std::vector<RoutineHandle> m_Routines;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Listed = false;
    bool m_Dying = false;
};

}  // namespace Quenby
