#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Class.h"

namespace Quenby::Develope {

/// Finds and makes the classes that derive from another, among those in the class registry.
class DevUtility {
public:
    /// Adds a class that is no component to the registry, with the means to make it.
    template <class T>
    static void Register() {
        Register(ClassOf<T>(), []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); });
    }

    /// Makes one of every class derived from T that can be made, and runs `init` on each by rising `index()`.
    template <class T>
    static std::vector<std::unique_ptr<T>> CreateInherit(const std::function<void(T&)>& init) {
        std::vector<std::unique_ptr<T>> made;
        for (const ClassInfo* info : GetInherit(ClassOf<T>())) {
            if (std::unique_ptr<Tracked> one = Create(*info)) made.emplace_back(static_cast<T*>(one.release()));
        }
        std::ranges::stable_sort(made, {}, &T::index);
        for (const auto& one : made) {
            if (init) init(*one);
        }
        return made;
    }

    static std::vector<const ClassInfo*> GetInherit(const ClassInfo& baseType);
    /// True at any depth, but not for the base itself.
    static bool CheckBase(const ClassInfo& type, const ClassInfo& baseType);
    static Shared<Texture> CreateTexture(int width, int height, Color color);

private:
    using Factory = std::unique_ptr<Tracked> (*)();

    static void Register(const ClassInfo& info, Factory factory);
    static std::unique_ptr<Tracked> Create(const ClassInfo& info);
};

}  // namespace Quenby::Develope
