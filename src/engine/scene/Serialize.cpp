/*
 * Moves data between Value trees and C++ objects, guided by the Type and ClassInfo descriptions
 * instead of code for each class. Reading and writing each switch on the kind and recurse through
 * records, lists and maps down to plain values, which the Type's own functions handle. References
 * and bound calls are stored as object numbers and are looked up in the objects of ReadOptions, so
 * those objects and their components have to exist before fields that mention them are read.
 */
#include "engine/scene/Serialize.h"

#include "engine/scene/Component.h"

namespace Quenby {
namespace {

/// Runs `read`, and puts the name of the member or element in front of its error.
template <class Step, class Read>
void ReadAt(const Step& step, Read&& read) {
    // Each level adds its own step while the error travels outwards, so a bad number in the third
    // element of "sizes" is reported as "sizes: 2: ..." in front of the cause.
    try {
        read();
    } catch (const Error& error) {
        Fail("{}: {}", step, error.what());
    }
}

Object& ObjectAt(const Value& number, const ReadOptions& options) {
    const int index = number.AsInt();
    // With default options the list of objects is empty, so every reference is refused here.
    if (index < 0 || index >= std::ssize(options.objects)) Fail("there is no object number {}", index);
    return *options.objects[index];
}

RefBase ReadRef(const ClassInfo& wanted, const Value& number, const ReadOptions& options) {
    Object& object = ObjectAt(number, options);
    // A class has one ClassInfo, so comparing addresses is enough. An Object is no component and
    // has to be handled before the search among them.
    if (&wanted == &ClassOf<Object>()) return RefBase(&object);
    Ref<Component> component = object.Get(wanted);
    if (!component) Fail("{} has no {}", object.Name(), wanted.name);
    return component;
}

BoundCall FindTarget(Object& object, const std::string& className) {
    if (className == ClassOf<Object>().name) return {RefBase(&object), &ClassOf<Object>()};
    for (const auto& component : object.Components()) {
        // Climbing the bases lets a stored name mean a base class. The component's own class is
        // returned all the same, so the method search starts from the most derived one.
        for (const ClassInfo* info = &component->GetClass(); info; info = info->base) {
            if (info->name == className) return {RefBase(component.get()), &component->GetClass()};
        }
    }
    Fail("{} has no {}", object.Name(), className);
}

BoundCall ReadCall(const Type& event, const Value& value, const ReadOptions& options) {
    BoundCall call = FindTarget(ObjectAt(value["object"], options), value["class"].AsString());
    const std::string& name = value["method"].AsString();
    const std::span<const Value> arguments =
        value["args"].IsNull() ? std::span<const Value>() : value["args"].AsArray();

    // With no stored arguments, a method that takes the event's run-time argument wins over one
    // that takes none. For an event carrying an int, SetCount(int) is preferred to SetCount(). The
    // parameter must have the very same Type object; no conversion is tried.
    if (arguments.empty() && event.element) {
        const MethodInfo* taker = call.targetClass->FindMethod(name, 1);
        if (taker && &taker->parameters[0]() == &event.element()) call.method = taker;
    }
    if (!call.method) call.method = call.targetClass->FindMethod(name, arguments.size());
    if (!call.method) Fail("{} has no method {} with {} arguments", call.targetClass->name, name, arguments.size());

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Type& type = call.method->parameters[i]();
        // create() makes a default value first, so an argument stored as null stays at that
        // default.
        ReadValue(type, call.arguments.emplace_back(type.create()).get(), arguments[i], options);
    }
    return call;
}

}  // namespace

void ReadValue(const Type& type, void* place, const Value& value, const ReadOptions& options) {
    // Null therefore doesn't clear a reference or empty a list; an empty array does the latter.
    if (value.IsNull()) return;
    switch (type.kind) {
        case Type::Kind::Ref: *static_cast<RefBase*>(place) = ReadRef(type.classInfo(), value, options); break;
        case Type::Kind::Record: ReadFields(type.classInfo(), place, value, options); break;
        case Type::Kind::List: {
            const Value::Array& items = value.AsArray();
            // Cleared only after AsArray() has accepted the value, so one of the wrong shape
            // leaves the old elements alone.
            type.clear(place);
            for (std::size_t i = 0; i < items.size(); ++i) {
                ReadAt(i, [&] { ReadValue(type.element(), type.add(place, {}), items[i], options); });
            }
            break;
        }
        case Type::Kind::Map: {
            const Value::Members& members = value.AsObject();
            type.clear(place);
            for (const auto& member : members) {
                ReadAt(member.first,
                       [&] { ReadValue(type.element(), type.add(place, member.first), member.second, options); });
            }
            break;
        }
        case Type::Kind::Event: {
            std::vector<BoundCall>& calls = static_cast<EventBase*>(place)->BoundCalls();
            calls.clear();
            for (const Value& call : value.AsArray()) calls.push_back(ReadCall(type, call, options));
            break;
        }
        default: type.read(place, value);
    }
}

void ReadFields(const ClassInfo& info, void* self, const Value& members, const ReadOptions& options) {
    if (members.IsNull()) return;
    // Goes through the members of the data, not the fields of the class, which is how unmentioned
    // fields keep their values.
    for (const auto& member : members.AsObject()) {
        if (const FieldInfo* field = info.FindField(member.first)) {
            ReadAt(member.first, [&] { ReadValue(field->type(), info.Locate(self, *field), member.second, options); });
        } else if (options.refuseUnknown) {
            Fail("{} has no field {}", info.name, member.first);
        }
    }
}

Value WriteValue(const Type& type, const void* place) {
    // The accessors serve reading and writing alike; nothing is changed through them here.
    void* source = const_cast<void*>(place);
    switch (type.kind) {
        case Type::Kind::Ref:
        // Reading passes over null, so writing an object and reading it back into itself leaves
        // its references and bound calls as they were.
        case Type::Kind::Event: return {};
        case Type::Kind::List: {
            Value::Array items;
            for (int i = 0; i < type.count(source); ++i)
                items.push_back(WriteValue(type.element(), type.at(source, i)));
            return items;
        }
        case Type::Kind::Map: {
            Value::Members members;
            for (int i = 0; i < type.count(source); ++i) {
                members.emplace_back(type.keyAt(source, i), WriteValue(type.element(), type.at(source, i)));
            }
            return members;
        }
        case Type::Kind::Record: {
            const ClassInfo& info = type.classInfo();
            Value::Members members;
            for (const FieldInfo* field : info.AllFields()) {
                members.emplace_back(field->name, WriteValue(field->type(), info.Locate(source, *field)));
            }
            return members;
        }
        default: return type.write(place);
    }
}

}  // namespace Quenby
