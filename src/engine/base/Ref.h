#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quenby {

/// Anything that weak handles can point at and that can own callbacks. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// False once it has been destroyed, even while its memory is still there.
    bool IsAlive() const { return m_Life->target != nullptr; }
    /// How the log names it: an object's path, else its class.
    virtual std::string Label() const;

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { m_Life->target = nullptr; }

private:
    friend class RefBase;
    struct Life {
        Tracked* target;
        int holders;
    };
    Life* m_Life = new Life{this, 1};
};

/// The untyped part of Ref.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept : m_Life(std::exchange(other.m_Life, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~RefBase();

    Tracked* Target() const { return m_Life ? m_Life->target : nullptr; }
    /// True when it once pointed at something that is gone now.
    bool IsExpired() const { return m_Life && !m_Life->target; }

protected:
    Tracked* Require(const std::type_info& type) const;

private:
    Tracked::Life* m_Life = nullptr;
};

/// A weak handle. It reads as empty once its target is destroyed, and using an empty one raises an Error.
/// Store Refs; pass `T&` (or `T*` where nothing is allowed), which stay valid until the end of the frame.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return static_cast<T*>(Require(typeid(T))); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Target() != nullptr; }

    /// The same target as a derived class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Tracked* other) const { return Target() == other; }
};

/// A class's name without its namespaces.
std::string SimpleName(const std::type_info& type);

}  // namespace Quenby
