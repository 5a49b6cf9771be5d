/*
 * Brings a component in line with its flag and its object, and ends its life. Refresh compares
 * what should run with what does and runs the hooks between; SetEnabled, Shutdown and the object's
 * own activation all lead to it. DestroyComponent merely queues, while RemoveNow shuts down,
 * expires and unlinks the component at once.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Quenby {

void Component::Describe(Class<Component>& c) {
    c.Field("enabled", &Component::m_Enabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Label() const {
    return m_Object ? fmt::format("{} ({})", m_Object->Path(), m_Class->name) : Tracked::Label();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Awake) Refresh();
}

void Component::DestroyComponent() { World::Current().m_Doomed.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Object->ActiveInHierarchy()) {
        LogWarning("{}: a routine cannot start on an inactive object", Label());
        return {};
    }
    std::erase_if(m_Routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    // Listed before it runs: its first steps may already deactivate the object.
    return std::move(routine).Start(*this, &m_Routines);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(m_Routines, {})) routine.Stop();
}

bool Component::CallMethod(std::string_view name) {
    const MethodInfo* method = m_Class->FindMethod(name, 0);
    // The described methods expect the address of the whole object, which dynamic_cast to void*
    // yields.
    if (method) m_Class->Invoke(dynamic_cast<void*>(this), *method, nullptr);
    return method != nullptr;
}

void Component::Refresh() {
    // The flag is set before the hook, so that a Refresh from inside Awake cannot wake it twice.
    if (!m_Awake && !m_Dying && m_Object->ActiveInHierarchy()) {
        m_Awake = true;
        RunHook(&Component::Awake);
    }
    const bool shouldRun = m_Awake && !m_Dying && IsActiveAndEnabled();
    if (shouldRun != m_Running) {
        m_Running = shouldRun;
        // m_Listed keeps a component that is enabled again from being entered twice.
        if (m_Running && !std::exchange(m_Listed, true)) World::Current().m_Running.emplace_back(this);
        RunHook(m_Running ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!m_Object->ActiveInHierarchy()) StopAllRoutines();
}

void Component::RunHook(void (Component::*hook)()) {
    RunGuarded(this, [&] { (this->*hook)(); });
}

void Component::Shutdown() {
    if (std::exchange(m_Dying, true)) return;
    // With m_Dying set this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (m_Awake) RunHook(&Component::OnDestroy);
    StopAllRoutines();
}

void Component::RemoveNow() {
    Shutdown();
    // A hook may have destroyed the whole object, which expires this component too.
    if (!IsAlive()) return;
    Expire();
    auto& siblings = m_Object->m_Components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    World::Current().m_Graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

}  // namespace Quenby
