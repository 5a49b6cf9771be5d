#pragma once

#include "core/lib/CoreHooks.h"
#include "engine/scene/World.h"

namespace Quenby {

/// The one T on the game manager's object, added on first use.
template <class T>
T& GameService() {
    Ref<T>& instance = PerWorld<Ref<T>>();
    if (!instance) {
        Object& home = CoreHooks::Get().gameManagerObject();
        instance = home.GetOrAdd<T>();
    }
    return *instance;
}

}  // namespace Quenby
