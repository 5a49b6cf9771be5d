#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace Quenby {

/// A component that makes itself, once, on first use: on a new object of its class's name, with a random number
/// appended when that name is taken. `class LevelManager : public NamedManager<LevelManager>`.
template <class T>
class NamedManager : public Component {
public:
    /// Once its object has been destroyed, this warns and raises an Error.
    static T& Instance() {
        Ref<T>& instance = PerWorld<Statics>().m_Instance;
        if (instance.IsExpired()) {
            LogWarning(" {} is NUll", SimpleName(typeid(T)));
        } else if (!instance) {
            std::string name = SimpleName(typeid(T));
            if (Object::FindActive(name)) name += std::to_string(Random::Range(0, kSuffixes));
            instance = Object::Create(std::move(name)).Add<T>();
        }
        return *instance;
    }

private:
    static constexpr int kSuffixes = 1000;

    struct Statics {
        Ref<T> m_Instance;
    };
};

}  // namespace Quenby
