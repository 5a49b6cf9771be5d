#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Value.h"

namespace Quenby {

/// What a bundle holds for one resource. The payload is read only when asked for, as often as it is asked for.
struct ResourceSource {
    std::string name;
    Value meta;
    /// Raises an Error when the payload cannot be read.
    std::function<std::string()> readBytes;
};

/// A named, shared piece of content: a sprite, material, clip, sound, text, font or template. Each kind has a
/// `static constexpr std::string_view kKind` and a constructor from a ResourceSource.
class Resource {
public:
    explicit Resource(std::string name = {}) : m_Name(std::move(name)) {}
    virtual ~Resource() = default;

    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

[[noreturn]] void FailEmptyResource(const std::type_info& type);

/// A counted handle to a resource. Using an empty one raises an Error.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> resource) : m_Resource(std::move(resource)) {}

    T* Get() const { return m_Resource.get(); }
    T* operator->() const {
        if (!m_Resource) FailEmptyResource(typeid(T));
        return m_Resource.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_Resource != nullptr; }
    const std::shared_ptr<T>& Pointer() const { return m_Resource; }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> m_Resource;
};

using ResourceFactory = std::shared_ptr<Resource> (*)(ResourceSource);

template <class T>
std::shared_ptr<Resource> MakeResource(ResourceSource source) {
    return std::make_shared<T>(std::move(source));
}

/// Looks through every open bundle, the built-in one included. The same name gives the same object while it is in use.
std::shared_ptr<Resource> FindResource(std::string_view kind, std::string_view name, ResourceFactory make);

/// The resource of that name from whichever open bundle has it; empty when none does.
template <class T>
Shared<T> FindResource(std::string_view name) {
    return std::static_pointer_cast<T>(FindResource(T::kKind, name, &MakeResource<T>));
}

}  // namespace Quenby
