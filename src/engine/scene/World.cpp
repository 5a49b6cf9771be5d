#include "engine/scene/World.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World(std::uint64_t seed) : m_Root(new Object({})) {
    if (currentWorld) Fail("There is a world already");
    currentWorld = this;
    m_Root->m_SizeDelta = kScreenSize;
    m_Root->m_ActiveInHierarchy = true;
    Random::Seed(seed);
}

World::~World() {
    m_Closing = true;
    // The scene goes in three sweeps, each over all of it: disable hooks, destroy hooks, then the objects. Taken one
    // top-level object at a time, a service made on first use (newer than the UI that uses it) would be gone before
    // the UI's hooks ran, and a close-up that saves as it hides would reach for it.
    List<Ref<Component>> switchedOff;
    m_Root->m_ActiveInHierarchy = false;
    for (int i = m_Root->ChildCount(); i-- > 0;) m_Root->Child(i).MarkActive(switchedOff);
    for (const Ref<Component>& component : switchedOff) {
        if (component) component->Refresh();
    }
    for (int i = m_Root->ChildCount(); i-- > 0;) {
        for (const Ref<Object>& object : m_Root->Child(i).Subtree()) {
            for (std::size_t c = 0; object && c < object->m_Components.size(); ++c) object->m_Components[c]->Shutdown();
        }
    }
    while (m_Root->ChildCount() > 0) m_Root->Child(m_Root->ChildCount() - 1).DestroyNow();
    RunPhase(Phase::Commit);
    m_Graveyard.clear();
    m_Systems = {};
    while (!m_States.empty()) {
        const State state = m_States.back();
        m_States.pop_back();
        state.destroy(m_Slots[state.slot]);
        m_Slots[state.slot] = nullptr;
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) Fail("There is no world");
    return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

void World::Step(float realSeconds) {
    Time::Advance(realSeconds);
    RunPhase(Phase::Input);
    RunStartHooks();
    while (Time::TakeFixedStep()) {
        RunHooks(&Component::FixedUpdate);
        RunPhase(Phase::Physics);
    }
    RunHooks(&Component::Update);
    Scheduler::RunDue();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    // Whatever was switched on in this frame starts before it is first seen.
    RunStartHooks();
    RunPhase(Phase::Layout);
    Scheduler::RunEndOfFrame();
    DestroyDoomed();
    RunPhase(Phase::Commit);

    std::erase_if(m_Running, [](const Ref<Component>& component) {
        if (component) component->m_Listed = component->m_Running;
        return !component || !component->m_Running;
    });
    m_Graveyard.clear();
}

void World::AddSystem(Phase phase, Action system) {
    m_Systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

std::size_t World::NewSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* World::KeepState(std::size_t slot, void* state, void (*destroy)(void*)) {
    if (slot >= m_Slots.size()) m_Slots.resize(slot + 1);
    m_States.push_back({slot, destroy});
    return m_Slots[slot] = state;
}

void World::RunPhase(Phase phase) {
    std::vector<Action>& systems = m_Systems[static_cast<std::size_t>(phase)];
    std::erase_if(systems, [](const Action& system) { return !system; });
    // By index, because a system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i].CallGuarded();
}

void World::RunStartHooks() {
    for (std::size_t i = 0; i < m_Running.size(); ++i) {
        Component* component = m_Running[i].Get();
        if (component && component->m_Running && !std::exchange(component->m_Started, true)) {
            component->RunHook(&Component::Start);
        }
    }
}

void World::RunHooks(void (Component::*hook)()) {
    for (std::size_t i = 0, count = m_Running.size(); i < count; ++i) {
        Component* component = m_Running[i].Get();
        if (component && component->m_Running && component->m_Started) component->RunHook(hook);
    }
}

void World::DestroyDoomed() {
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        Tracked* doomed = m_Doomed[i].Get();
        if (auto* object = dynamic_cast<Object*>(doomed)) object->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(doomed)) component->RemoveNow();
    }
    m_Doomed.clear();
}

}  // namespace Quenby
