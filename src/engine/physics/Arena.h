#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

class b2Body;
class b2World;

namespace Quenby {

/// One group of bodies, simulated in the space of the frame that holds their walls. There the walls stand still and
/// turning the frame only turns gravity, so no turn, however sudden, can sweep a wall through a body.
/// For the physics module only.
class Arena {
public:
    /// A collider that has come into a trigger.
    struct Entry {
        Ref<Collider> trigger, visitor;
        bool operator==(const Entry&) const = default;
    };

    /// `frame` is `scope` or lies below it.
    Arena(Object& scope, Object& frame);
    ~Arena();

    /// The enabled body that moves a collider; nullptr for one that stands still.
    static RigidBody* BodyOf(const Collider& collider);

    bool IsFor(const Object& scope, const Object& frame) const { return m_Scope == &scope && m_Frame == &frame; }
    /// Runs one fixed step among those colliders, all of which lie within the scope.
    List<Entry> Step(const List<Ref<Collider>>& colliders);

private:
    struct Member {
        Ref<Collider> collider;
        b2Body* body = nullptr;
        /// What `body` was built from.
        ColliderForm form;
        bool moves = false;
        bool isTrigger = false;
        /// The local position that the last step gave its object.
        Vec2 placedAt{0};
    };

    Affine ToFrame(const Object* object) const;
    void TakeFromScene(const List<Ref<Collider>>& colliders);
    void Refresh(Member& member);
    void Build(Member& member);
    void WakeAll();
    void GiveToScene(Member& member) const;
    List<Entry> NewEntries();

    Ref<Object> m_Scope, m_Frame;
    std::unique_ptr<b2World> m_Solver;
    List<Member> m_Members;
    List<Entry> m_Inside;
    /// The frame's angle in the world at the last step; none before the first.
    std::optional<float> m_LastAngle;
};

}  // namespace Quenby
