#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Type.h"

namespace Quenby {

class Component;

/// What a text field or argument must name, for the content checker: "item", "sound", "text id"...
/// The floors that own such names declare the constants; the engine only carries them.
struct NameKind {
    std::string_view name;
};

/// A pointer to a member of any class, kept as bytes so that descriptions need no code of their own per field.
class ErasedMember {
public:
    template <class Pointer>
    explicit ErasedMember(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_Bytes);
        std::memcpy(m_Bytes, &pointer, sizeof pointer);
    }
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, m_Bytes, sizeof pointer);
        return pointer;
    }

private:
    char m_Bytes[2 * sizeof(void*)] = {};
};

/// A field that templates set and clones copy.
struct FieldInfo {
    std::string_view name;
    const Type& (*type)();
    NameKind names;
    ErasedMember member;
    void* (*locate)(void* self, const ErasedMember& member);
};

/// A method that templates may bind to an event.
struct MethodInfo {
    std::string_view name;
    std::vector<const Type& (*)()> parameters;
    NameKind names;
    ErasedMember member;
    void (*invoke)(void* self, const ErasedMember& member, void* const* arguments);
};

/// A class's own statement of its fields and methods. `self` is always the address of an object of this very class.
struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    /// Set for component classes that can be made.
    Component* (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const ClassInfo& other) const;
    /// The field of that name here or in a base, or nullptr.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The method of that name and number of parameters here or in a base, or nullptr.
    const MethodInfo* FindMethod(std::string_view methodName, std::size_t parameterCount) const;
    /// The fields of the bases, then its own.
    std::vector<const FieldInfo*> AllFields() const;

    void* Locate(void* self, const FieldInfo& field) const;
    void Invoke(void* self, const MethodInfo& method, void* const* arguments) const;
};

/// Handed to a class's `Describe`, where it states its fields and bindable methods once. Loading, cloning, reference
/// fix-up, content checking and event binding all come from that statement:
///
///     static void Describe(Class<LockDrawer, LockBase>& c) {
///         c.Field("m_Key", &LockDrawer::m_Key).Method("Btn_Reset", &LockDrawer::Btn_Reset);
///     }
///
/// A component with nothing to add still states its base, with an empty body. A plain record uses `Class<Record>`.
template <class T, class Base = void>
class Class {
public:
    using Described = T;
    using DescribedBase = Base;

    explicit Class(ClassInfo& info) : m_Info(info) {}

    template <class Member, class Owner>
    Class& Field(std::string_view name, Member Owner::*member, NameKind names = {}) {
        using Pointer = Member T::*;
        m_Info.fields.push_back(
            {name, &TypeOf<Member>, names, ErasedMember(Pointer{member}), [](void* self, const ErasedMember& erased) {
                 return static_cast<void*>(&(static_cast<T*>(self)->*erased.As<Pointer>()));
             }});
        return *this;
    }

    /// Overloads are told apart by their number of parameters; pick one with `Overload<int>(&T::Btn_Open)`.
    template <class Result, class Owner, class... Params>
    Class& Method(std::string_view name, Result (Owner::*method)(Params...), NameKind names = {}) {
        using Pointer = Result (T::*)(Params...);
        m_Info.methods.push_back({name,
                                  {&TypeOf<std::remove_cvref_t<Params>>...},
                                  names,
                                  ErasedMember(static_cast<Pointer>(method)),
                                  [](void* self, const ErasedMember& erased, void* const* arguments) {
                                      Apply(*static_cast<T*>(self), erased.As<Pointer>(), arguments,
                                            std::index_sequence_for<Params...>{});
                                  }});
        return *this;
    }

private:
    template <class Result, class... Params, std::size_t... Index>
    static void Apply(T& self, Result (T::*method)(Params...), [[maybe_unused]] void* const* arguments,
                      std::index_sequence<Index...>) {
        (self.*method)(*static_cast<std::remove_cvref_t<Params>*>(arguments[Index])...);
    }

    ClassInfo& m_Info;
};

/// Picks one of several methods of one name by its parameters.
template <class... Params>
inline constexpr auto Overload = []<class Result, class Owner>(Result (Owner::*method)(Params...)) { return method; };

namespace Detail {

template <class Described, class Base>
Class<Described, Base> BuilderOf(void (*)(Class<Described, Base>&));

template <class T>
ClassInfo DescribeClass() {
    using Builder = decltype(BuilderOf(&T::Describe));
    // A class without a Describe of its own inherits one, and adds nothing to the class that wrote it.
    constexpr bool hasOwn = std::is_same_v<typename Builder::Described, T>;
    using Base = std::conditional_t<hasOwn, typename Builder::DescribedBase, typename Builder::Described>;

    ClassInfo info{.name = SimpleName(typeid(T)), .type = &typeid(T)};
    if constexpr (!std::is_void_v<Base>) {
        info.base = &ClassOf<Base>();
        info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> Component* { return new T(); };
    }
    if constexpr (hasOwn) {
        Builder builder(info);
        T::Describe(builder);
    }
    return info;
}

}  // namespace Detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = Detail::DescribeClass<T>();
    return info;
}

/// The component classes that templates can name. Each folder adds its own in one function that the app calls.
class ClassRegistry {
public:
    /// Adding a class again changes nothing; two classes of one name raise an Error.
    template <class... T>
    static void Add() {
        (Add(ClassOf<T>()), ...);
    }
    static void Add(const ClassInfo& info);
    static const ClassInfo* Find(std::string_view name);
    /// In the order in which they were added.
    static std::span<const ClassInfo* const> All();
};

}  // namespace Quenby
