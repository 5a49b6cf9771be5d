#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace Quenby {

struct ClassInfo;
class EventBase;

/// The description of a class with a static `Describe`. Defined in Class.h.
template <class T>
const ClassInfo& ClassOf();

/// One value of an enumeration. An enumeration that templates spell by name declares, beside itself:
///
///     inline Enumerators EnumeratorsOf(DrawType) { return {{"Eraser", 0}, {"Draw", 1}}; }
struct Enumerator {
    std::string_view name;
    int value;
};
using Enumerators = std::vector<Enumerator>;

/// What the loader, the cloner and the content checker know about the type of a field or an argument.
struct Type {
    enum class Kind {
        Bool,
        Int,    ///< 32 or 64 bits
        Float,  ///< single or double
        String,
        Enum,      ///< stored as its number
        Vector,    ///< a list of `dimensions` numbers; missing ones are 0
        Color,     ///< a list of four numbers
        Any,       ///< a Value, taken as it is
        Resource,  ///< stored as its name
        Ref,       ///< stored as the number of an object in the template
        List,
        Map,  ///< text keys, in order
        Record,
        Event,
    };

    Kind kind;
    std::shared_ptr<void> (*create)() = nullptr;

    // The kinds from Bool to Resource. `read` raises an Error for a value of the wrong shape.
    void (*read)(void* place, const Value& value) = nullptr;
    Value (*write)(const void* place) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    int dimensions = 0;
    Enumerators (*enumerators)() = nullptr;
    std::string_view resourceKind;
    /// The class of a Record, or the class that a Ref points at.
    const ClassInfo& (*classInfo)() = nullptr;
    /// The element of a List or Map, or the run-time argument of an Event that has one.
    const Type& (*element)() = nullptr;

    // List and Map.
    int (*count)(const void* place) = nullptr;
    void (*clear)(void* place) = nullptr;
    void* (*at)(void* place, int index) = nullptr;
    const std::string& (*keyAt)(const void* place, int index) = nullptr;
    /// Adds an element and returns it; a List ignores the key.
    void* (*add)(void* place, const std::string& key) = nullptr;
};

template <class T>
const Type& TypeOf();

// The plain types are described once, in Type.cpp.
template <>
const Type& TypeOf<bool>();
template <>
const Type& TypeOf<int>();
template <>
const Type& TypeOf<std::int64_t>();
template <>
const Type& TypeOf<float>();
template <>
const Type& TypeOf<double>();
template <>
const Type& TypeOf<std::string>();
template <>
const Type& TypeOf<Vec2>();
template <>
const Type& TypeOf<Vec3>();
template <>
const Type& TypeOf<Vec4>();
template <>
const Type& TypeOf<Color>();
template <>
const Type& TypeOf<Value>();

namespace Detail {

template <class T>
std::shared_ptr<void> Create() {
    return std::shared_ptr<void>(
        new T(), +[](void* made) { delete static_cast<T*>(made); });
}

template <class T>
void Copy(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

/// Null or "" gives nothing; a name that no open bundle holds raises an Error.
std::shared_ptr<Resource> ReadResource(const Value& name, std::string_view kind, ResourceFactory make);

template <class T>
Type MakeType(T*) {
    if constexpr (std::is_enum_v<T>) {
        Type type{.kind = Type::Kind::Enum,
                  .create = &Create<T>,
                  .read = [](void* place, const Value& value) { *static_cast<T*>(place) = T(value.AsInt()); },
                  .write = [](const void* place) { return Value(int(*static_cast<const T*>(place))); },
                  .copy = &Copy<T>};
        if constexpr (requires { EnumeratorsOf(T{}); }) type.enumerators = [] { return EnumeratorsOf(T{}); };
        return type;
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return {.kind = Type::Kind::Event, .element = T::ArgumentType()};
    } else {
        return {.kind = Type::Kind::Record, .create = &Create<T>, .classInfo = &ClassOf<T>};
    }
}

template <class T>
Type MakeType(Ref<T>*) {
    return {.kind = Type::Kind::Ref, .create = &Create<Ref<T>>, .classInfo = &ClassOf<T>};
}

template <class T>
Type MakeType(Shared<T>*) {
    return {.kind = Type::Kind::Resource,
            .create = &Create<Shared<T>>,
            .read =
                [](void* place, const Value& name) {
                    *static_cast<Shared<T>*>(place) =
                        std::static_pointer_cast<T>(ReadResource(name, T::kKind, &MakeResource<T>));
                },
            .write =
                [](const void* place) {
                    const auto& resource = *static_cast<const Shared<T>*>(place);
                    return resource ? Value(resource->Name()) : Value();
                },
            .copy = &Copy<Shared<T>>,
            .resourceKind = T::kKind};
}

template <class T>
Type MakeType(List<T>*) {
    using L = List<T>;
    return {.kind = Type::Kind::List,
            .create = &Create<L>,
            .element = &TypeOf<T>,
            .count = [](const void* place) { return static_cast<const L*>(place)->Count(); },
            .clear = [](void* place) { static_cast<L*>(place)->clear(); },
            .at = [](void* place, int index) -> void* { return &(*static_cast<L*>(place))[index]; },
            .add = [](void* place, const std::string&) -> void* { return &static_cast<L*>(place)->emplace_back(); }};
}

template <class T>
Type MakeType(OrderedMap<std::string, T>*) {
    using M = OrderedMap<std::string, T>;
    return {.kind = Type::Kind::Map,
            .create = &Create<M>,
            .element = &TypeOf<T>,
            .count = [](const void* place) { return static_cast<const M*>(place)->Count(); },
            .clear = [](void* place) { static_cast<M*>(place)->clear(); },
            .at = [](void* place, int index) -> void* { return &static_cast<M*>(place)->begin()[index].second; },
            .keyAt = [](const void* place, int index) -> const std::string& {
                return static_cast<const M*>(place)->begin()[index].first;
            },
            .add = [](void* place, const std::string& key) -> void* { return &(*static_cast<M*>(place))[key]; }};
}

}  // namespace Detail

/// Fields and arguments may be bool, int, int64_t, float, double, string, an enum, Vec2/3/4, Color, Value, Ref<T>,
/// Shared<T>, Event<...>, a record (a plain struct with a Describe), or a List or text-keyed OrderedMap of any of
/// these.
template <class T>
const Type& TypeOf() {
    static const Type type = Detail::MakeType(static_cast<T*>(nullptr));
    return type;
}

}  // namespace Quenby
