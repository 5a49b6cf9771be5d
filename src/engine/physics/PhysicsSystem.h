#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Arena.h"

namespace Quenby {

/// Knows a world's active colliders, and steps an Arena for each group of rigid bodies. For the physics module only.
class PhysicsSystem : public Tracked {
public:
    PhysicsSystem();

    List<Ref<Collider>> colliders;

private:
    void Step();
    Arena& ArenaOf(Object& scope, Object& frame);

    std::vector<std::unique_ptr<Arena>> m_Arenas;
};

}  // namespace Quenby
