#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace Quenby {

class Component;
class Object;

/// The places in a frame at which a system can run, in order.
enum class Phase {
    Input,    ///< pointer and key events, finished background work
    Physics,  ///< after each round of FixedUpdate, so none or several times a frame
    Tweens,   ///< after Update and this frame's deadlines
    Animation,
    Layout,  ///< the last step before the picture is complete; end-of-frame waits follow
    Commit,  ///< after destruction: nothing else happens in this frame
    Count,
};

/// One run of the engine: the scene, the clock, the random source, and every service's state. One exists at a time.
/// The same seed and the same steps give the same run.
class World {
public:
    explicit World(std::uint64_t seed = 0);
    /// Destroys the scene, then the per-world state, newest first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Raises an Error when there is none.
    static World& Current();
    static bool Exists();
    /// True while the world is being taken down, when nothing new should be made.
    bool IsClosing() const { return m_Closing; }

    /// Runs one frame that lasted `realSeconds`. Drawing is not part of it.
    void Step(float realSeconds);
    /// Runs `system` in that phase of every frame, for as long as its owner lives.
    void AddSystem(Phase phase, Action system);

private:
    friend class Component;
    friend class Object;
    template <class T>
    friend T& PerWorld();

    static std::size_t NewSlot();
    void* FindState(std::size_t slot) const { return slot < m_Slots.size() ? m_Slots[slot] : nullptr; }
    void* KeepState(std::size_t slot, void* state, void (*destroy)(void*));

    void RunPhase(Phase phase);
    void RunStartHooks();
    void RunHooks(void (Component::*hook)());
    void DestroyDoomed();

    struct State {
        std::size_t slot;
        void (*destroy)(void*);
    };

    std::unique_ptr<Object> m_Root;
    std::array<std::vector<Action>, static_cast<std::size_t>(Phase::Count)> m_Systems;
    std::vector<Ref<Component>> m_Running;
    std::vector<Ref<Tracked>> m_Doomed;
    std::vector<std::unique_ptr<Tracked>> m_Graveyard;
    std::vector<void*> m_Slots;
    std::vector<State> m_States;
    bool m_Closing = false;
};

/// The current world's one T, made on first use. All mutable state that would be static lives here instead, so that
/// a new World is a true restart: `struct Statics { Ref<UIRoot> instance; };  PerWorld<Statics>().instance`.
template <class T>
T& PerWorld() {
    static const std::size_t slot = World::NewSlot();
    World& world = World::Current();
    void* state = world.FindState(slot);
    if (!state) state = world.KeepState(slot, new T(), [](void* made) { delete static_cast<T*>(made); });
    return *static_cast<T*>(state);
}

}  // namespace Quenby
