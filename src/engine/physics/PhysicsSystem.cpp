/*
 * Sorts the world's colliders into moving and fixed ones at each physics phase, groups the moving
 * ones by the walls around them and steps an Arena for each group. Arenas are kept between steps
 * because they hold solver bodies and the pairs already inside triggers. Entries are gathered from
 * all arenas before any handler runs, as a handler may change the scene.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/scene/World.h"

namespace Quenby {
namespace {

Object& Above(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? *parent : Object::SceneRoot();
}

bool Holds(const Object& ancestor, const Collider& collider) {
    // The scene root counts as holding everything, which guarantees that the climbs through Above
    // come to an end.
    return &ancestor == &Object::SceneRoot() || collider.GetObject().IsWithin(ancestor);
}

/// The nearest ancestor of a body that holds a wall.
Object& ScopeOf(const Collider& body, const List<Ref<Collider>>& walls) {
    // Starts above the body's own object; without any walls the climb ends at the scene root.
    Object* scope = &Above(body.GetObject());
    const auto isHeld = [&](const Ref<Collider>& wall) { return Holds(*scope, *wall); };
    while (scope != &Object::SceneRoot() && std::ranges::none_of(walls, isHeld)) scope = &Above(*scope);
    return *scope;
}

/// The lowest object that holds all walls of a scope.
Object& FrameOf(Object& scope, const List<Ref<Collider>>& walls) {
    Object* frame = nullptr;
    for (const Ref<Collider>& wall : walls) {
        if (!Holds(scope, *wall)) continue;
        // Starts at the first wall's own object and climbs just as far as each further wall
        // demands. Climbing never loses a wall already held, so one pass is enough: two sibling
        // walls give their parent, a single wall gives itself.
        if (!frame) frame = &wall->GetObject();
        while (!Holds(*frame, *wall)) frame = &Above(*frame);
    }
    return frame ? *frame : scope;
}

void TellOfEntry(const Ref<Collider>& listener, const Ref<Collider>& other) {
    if (!listener) return;
    // The references are copied first, since a handler may add or destroy components while the
    // loop runs. For the same reason both the component and the other collider are checked before
    // each call.
    List<Ref<Component>> components;
    for (const auto& component : listener->GetObject().Components()) components.push_back(component.get());
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<TriggerHandler*>(component.Get());
        if (handler && other) RunGuarded(component.Get(), [&] { handler->OnTriggerEnter(*other); });
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem() { World::Current().AddSystem(Phase::Physics, {this, &PhysicsSystem::Step}); }

Arena& PhysicsSystem::ArenaOf(Object& scope, Object& frame) {
    for (const auto& arena : m_Arenas) {
        if (arena->IsFor(scope, frame)) return *arena;
    }
    return *m_Arenas.emplace_back(std::make_unique<Arena>(scope, frame));
}

void PhysicsSystem::Step() {
    if (colliders.empty()) return m_Arenas.clear();
    List<Ref<Collider>> bodies, walls, fixed;
    for (const Ref<Collider>& collider : colliders) {
        const bool moves = Arena::BodyOf(*collider) != nullptr;
        (moves ? bodies : fixed).push_back(collider);
        // A trigger without a body is fixed but no wall: it joins the arenas, yet has no say in
        // their scope or frame.
        if (!moves && !collider->IsTrigger()) walls.push_back(collider);
    }
    OrderedMap<Object*, List<Ref<Collider>>> membersByScope;
    for (const Ref<Collider>& body : bodies) membersByScope[&ScopeOf(*body, walls)].push_back(body);

    List<Arena*> inUse;
    List<Arena::Entry> entries;
    for (auto& [scope, members] : membersByScope) {
        // Scopes can lie within one another, so a fixed collider may join several arenas, each
        // with its own solver body for it.
        for (const Ref<Collider>& collider : fixed) {
            if (Holds(*scope, *collider)) members.push_back(collider);
        }
        // When the walls' common frame changes, no arena matches and a new one is made; the old
        // one is dropped below.
        inUse.push_back(&ArenaOf(*scope, FrameOf(*scope, walls)));
        std::ranges::copy(inUse.back()->Step(members), std::back_inserter(entries));
    }
    std::erase_if(m_Arenas, [&](const auto& arena) { return !inUse.Contains(arena.get()); });

    for (const auto& [trigger, visitor] : entries) {
        // An earlier handler may have taken either out of the game.
        if (!colliders.Contains(trigger) || !colliders.Contains(visitor)) continue;
        TellOfEntry(trigger, visitor);
        TellOfEntry(visitor, trigger);
    }
}

}  // namespace Quenby
