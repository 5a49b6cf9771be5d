#pragma once

#include <span>

#include "engine/scene/Class.h"

namespace Quenby {

class Object;

/// How a Value is read into described types.
struct ReadOptions {
    /// The objects that references and bound calls count in.
    std::span<Object* const> objects;
    /// Whether a member without a field is an error, as in templates, or passed over, as in saves and replies.
    bool refuseUnknown = false;
};

/// Overwrites what `value` mentions and keeps the rest; null keeps everything.
/// A value of the wrong shape raises an Error that names the way to it.
void ReadValue(const Type& type, void* place, const Value& value, const ReadOptions& options = {});
void ReadFields(const ClassInfo& info, void* self, const Value& members, const ReadOptions& options = {});
/// Records become objects with their members in declaration order, bases first. References and events become null.
Value WriteValue(const Type& type, const void* place);

template <class T>
T FromValue(const Value& value, const ReadOptions& options = {}) {
    T result{};
    ReadValue(TypeOf<T>(), &result, value, options);
    return result;
}

template <class T>
Value ToValue(const T& object) {
    return WriteValue(TypeOf<T>(), &object);
}

}  // namespace Quenby
