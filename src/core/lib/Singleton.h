#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Quenby {

/// There are two kits of services, the game's and the core library's. They differ only in what happens to a component
/// service whose object is destroyed: the game's is made again, the core's only after its own Dispose.
enum class SingletonKit { Game, Core };

class ISingleton {
public:
    /// Runs once, right after the instance is made or adopted.
    virtual void OnSingletonInit() {}

protected:
    ~ISingleton() = default;
};

/// Where a component service is made, in place of "[MonoSingelton]/" and its class name. Only its own kit reads it:
///
///     static constexpr Core::MonoSingletonAttribute kCreation{"Q_SDK/TimeMgr"};
template <SingletonKit Kit>
struct CreationDeclaration {
    std::string_view PathInHierarchy;
};

/// Finds or makes component services. The scene is never reloaded, so what it makes lasts as long as the world.
class MonoSingletonCreator {
public:
    /// When set, Dispose destroys a service's object and all its ancestors at once.
    static bool IsUnitTestMode();
    static void SetIsUnitTestMode(bool on);

    /// The object at a "/"-separated path whose first piece is any active object; with `build`, missing pieces are
    /// made.
    static Ref<Object> FindObjectAtPath(std::string_view path, bool build);

    template <class T>
    static T& CreateComponentAtPath(std::string_view path) {
        return HomeOf(typeid(T), path).Add<T>();
    }

    /// Fills `instance` with the T in the scene or a new one, and initialises it.
    template <class T, SingletonKit Kit>
    static void CreateMonoSingleton(Ref<T>& instance) {
        Ref<T> found = Object::FindActiveOfType<T>();
        if (!found) found = CreateComponentAtPath<T>(PathOf<T, Kit>());
        // A service that asks for itself while it wakes has been adopted by now.
        if (instance) return;
        instance = found;
        instance->OnSingletonInit();
    }

    static void DestroyHome(Component& service, bool atOnce = false);

private:
    static Object& HomeOf(const std::type_info& type, std::string_view path);

    template <class T, SingletonKit Kit>
    static std::string PathOf() {
        if constexpr (requires { CreationDeclaration<Kit>{T::kCreation}; }) {
            return std::string(T::kCreation.PathInHierarchy);
        } else {
            return "[MonoSingelton]/" + SimpleName(typeid(T));
        }
    }
};

/// The one instance of a component that cannot derive from MonoSingleton. It needs a public OnSingletonInit.
template <class T, SingletonKit Kit = SingletonKit::Game>
class MonoSingletonProperty {
public:
    static T& Instance() {
        Ref<T>& instance = Existing();
        if (!instance) MonoSingletonCreator::CreateMonoSingleton<T, Kit>(instance);
        return *instance;
    }
    static void Dispose() { MonoSingletonCreator::DestroyHome(*std::exchange(Existing(), nullptr)); }
    static Ref<T>& Existing() { return PerWorld<Statics>().mInstance; }

private:
    struct Statics {
        Ref<T> mInstance;
    };
};

/// A component service, found in the scene or made on first use: `class Clock : public MonoSingleton<Clock>`.
template <class T, SingletonKit Kit = SingletonKit::Game>
class MonoSingleton : public Component, public ISingleton {
    using InstanceHolder = MonoSingletonProperty<T, Kit>;

public:
    /// Raises an Error when the service is gone and may not be made again.
    static T& Instance() {
        return PerWorld<QuittingGuard>().applicationIsQuitting ? *Existing() : InstanceHolder::Instance();
    }
    /// The instance if there is one, without making it: for use in OnDestroy and OnDisable.
    static Ref<T> Existing() { return InstanceHolder::Existing(); }

    /// Destroys the service's object.
    virtual void Dispose() {
        m_IsDispose = true;
        // The core kit makes a fresh one at the next use, which must not find this one or its object still there.
        MonoSingletonCreator::DestroyHome(*this, Kit == SingletonKit::Core);
    }

protected:
    void OnDestroy() override {
        if (Kit == SingletonKit::Core && !m_IsDispose) PerWorld<QuittingGuard>().applicationIsQuitting = true;
    }

private:
    struct QuittingGuard {
        bool applicationIsQuitting = false;
    };

    bool m_IsDispose = false;
};

/// Makes plain services. One with a private constructor names this class as a friend.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        return std::unique_ptr<T>(new T());
    }
};

/// The one instance of a plain class that cannot derive from Singleton. It needs a public OnSingletonInit.
template <class T>
class SingletonProperty {
public:
    static T& Instance() {
        Statics& statics = PerWorld<Statics>();
        if (statics.mInstance) return *statics.mInstance;

        T& made = *statics.everMade.emplace_back(SingletonCreator::CreateSingleton<T>());
        statics.mInstance = &made;
        try {
            made.OnSingletonInit();
        } catch (...) {
            statics.mInstance = nullptr;
            throw;
        }
        return made;
    }
    static void Dispose() { PerWorld<Statics>().mInstance = nullptr; }

private:
    struct Statics {
        T* mInstance = nullptr;
        /// A forgotten instance may still be running, so it is kept until the world ends.
        std::vector<std::unique_ptr<T>> everMade;
    };
};

/// A plain service, made on first use: `class PopMgr : public Singleton<PopMgr>`. It can own callbacks.
/// Like all state of a world, it belongs to the main thread.
template <class T>
class Singleton : public Tracked, public ISingleton {
public:
    static T& Instance() { return SingletonProperty<T>::Instance(); }
    /// Forgets the instance; the next use makes a new one.
    virtual void Dispose() { SingletonProperty<T>::Dispose(); }

protected:
    Singleton() = default;
};

using MonoSingletonAttribute = CreationDeclaration<SingletonKit::Game>;

namespace Core {

using MonoSingletonAttribute = CreationDeclaration<SingletonKit::Core>;
template <class T>
using MonoSingleton = Quenby::MonoSingleton<T, SingletonKit::Core>;
template <class T>
using MonoSingletonProperty = Quenby::MonoSingletonProperty<T, SingletonKit::Core>;
using Quenby::ISingleton;
using Quenby::MonoSingletonCreator;
using Quenby::Singleton;
using Quenby::SingletonCreator;
using Quenby::SingletonProperty;

}  // namespace Core
}  // namespace Quenby
