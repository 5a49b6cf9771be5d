/*
 * Runs routines and callbacks later or frame by frame, on components that outlive the caller.
 * Named routines go through a map whose entries are shared with the code that starts and stops
 * them, so a routine may replace or remove itself while it runs. Per-frame actions are kept by
 * name and dropped once they report that they are done.
 */
#include "core/lib/DelayCallAction.h"

#include "core/lib/CoreHooks.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

struct Statics {
    Ref<CoroutineManager> instance;
};

}  // namespace

void NamedRoutines::Add(Component& runner, const std::string& name, Routine routine) {
    Remove(name);
    const auto entry = std::make_shared<Entry>();
    // The entry must be in the map before the routine starts, so that a first run that removes its
    // own name finds it. The handle is not set at that point, so the flag tells Add to stop the
    // routine afterwards.
    m_Entries[name] = entry;
    entry->handle = runner.StartRoutine(std::move(routine));
    if (entry->removed) entry->handle.Stop();
}

void NamedRoutines::Remove(const std::string& name) {
    const auto* found = m_Entries.Find(name);
    if (!found) return;
    const std::shared_ptr<Entry> entry = *found;
    m_Entries.Remove(name);
    entry->removed = true;
    entry->handle.Stop();
}

void NamedRoutines::RemoveAll() {
    // The map is emptied first, so a routine added while the old ones stop is kept.
    for (const auto& [name, entry] : std::exchange(m_Entries, {})) {
        entry->removed = true;
        entry->handle.Stop();
    }
}

void DelayCallAction::DelayStart(float seconds, Action action) { StartRoutine(DelayFloat(seconds, std::move(action))); }

void DelayCallAction::NextFrame(Action action) { StartRoutine(Delay(std::move(action))); }

Routine DelayCallAction::DelayFloat(float seconds, Action action) {
    co_await Seconds{seconds};
    action.CallGuarded();
}

Routine DelayCallAction::Delay(Action action) {
    // Qualified, because the method NextFrame hides the awaitable of that name.
    co_await Quenby::NextFrame{};
    action.CallGuarded();
}

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
    m_UpdateActions.Remove(name);
    m_UpdateActions[name] = std::move(action);
}

void DelayCallAction::Update() {
    if (m_UpdateActions.empty()) return;
    const auto isCurrent = [this](const std::string& name, const UpdateAction& action) {
        const UpdateAction* current = m_UpdateActions.Find(name);
        return current && *current == action;
    };
    // The pass walks a copy: what an action adds runs from the next frame on, and what it removes runs no more.
    const auto pass = m_UpdateActions;
    for (const auto& [name, action] : pass) {
        if (!isCurrent(name, action)) continue;
        const bool goesOn = action && action.CallGuarded(Time::Delta());
        // Checked again, since the action may have put a successor under its own name, which must
        // stay.
        if (!goesOn && isCurrent(name, action)) m_UpdateActions.Remove(name);
    }
}

CoroutineManager& CoroutineManager::Instance() {
    Ref<CoroutineManager>& instance = PerWorld<Statics>().instance;
    // Looked up again whenever the reference is empty, not just on the first call.
    if (!instance) instance = CoreHooks::Get().gameManagerObject().GetOrAdd<CoroutineManager>();
    return *instance;
}

Routine CoroutineManager::Delay(int frameCount, Action action) { return DelayCallAction::Delay(std::move(action)); }

Routine CoroutineManager::Delay(float seconds, Action action) {
    return DelayCallAction::DelayFloat(seconds, std::move(action));
}

}  // namespace Quenby
