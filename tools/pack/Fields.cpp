/*
 * Turns YAML nodes into engine values: Compile switches on the field's type, calls itself for the
 * elements of lists, maps and records, and refuses a misfit at the node's own place. References
 * and calls become indexes of objects, so they need `at` and `paths` and are refused outside a
 * template. Names of resources are looked up in the catalog only when `user` is set. For an event,
 * each call's text is split by Call, matched to a method on an object, and its arguments go back
 * through Compile with that method's parameter types.
 */
#include "pack/Fields.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "pack/Art.h"
#include "pack/Rules.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

Value ToArray(const std::vector<double>& numbers) { return Value::Array(numbers.begin(), numbers.end()); }

// A list gives three or four numbers, taken as written; a text gives pairs of hex digits, each
// divided by 255. So ffcc88 becomes 1, 0.8, 0.533 and an alpha of 1.
Value CompileColor(const Node& node) {
    constexpr std::size_t kChannels = 4;
    constexpr double kFull = 255;
    std::vector<double> channels;
    if (node.IsList()) {
        channels = node.AsNumbers(kChannels - 1, kChannels);
    } else {
        // An unquoted "#" starts a YAML comment, which leaves the node null with an empty text.
        // That has no digits, so the check of the length below refuses it with the hint about
        // quotes.
        const std::string digits = node.text.substr(node.text.starts_with('#') ? 1 : 0);
        const bool isHex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!isHex || (digits.size() != 2 * kChannels && digits.size() != 2 * (kChannels - 1))) {
            node.RefuseShape("a colour such as ffcc88 (a \"#\" needs quotes)");
        }
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            channels.push_back(std::stoi(digits.substr(i, 2), nullptr, 16) / kFull);
        }
    }
    // Three channels, from a list or from six digits, get an alpha of 1 here.
    channels.resize(kChannels, 1);
    return ToArray(channels);
}

// Takes a name, compared after Lowered on both sides, or the value's exact decimal text: "2"
// matches a value of 2, but "2.0" does not. A type without enumerators takes a whole number
// unchecked.
Value CompileEnum(const Node& node, const Type& type) {
    if (!type.enumerators) return node.AsInteger();
    Words names;
    for (const auto& [name, value] : type.enumerators()) {
        if (Lowered(name) == Lowered(node.AsText()) || node.text == std::to_string(value)) return value;
        names.emplace_back(name);
    }
    node.RefuseShape("one of " + Joined(names, ", "));
}

/// "path:Class.Method(arguments)", taken apart.
struct Call {
    /// "^" where none is written.
    std::string path = "^";
    // Empty where none is written, and then Receivers does not filter by class.
    std::string className;
    std::string method;
    // Kept as nodes, since their types are known only once a method has been picked.
    std::vector<Node> arguments;

    // "Door:Lock.Open(2, fast)" gives the path "Door", the class "Lock", the method "Open" and two
    // arguments. Without the colon, what stands before the dot is a path, not a class.
    explicit Call(const Node& node) {
        const std::string& text = node.AsText();
        const auto open = text.find('(');
        if (open != std::string::npos) {
            // Inside a YAML flow list, an unquoted call is split at its commas, so "Open(2, fast)"
            // arrives as "Open(2" and "fast)".
            if (!text.ends_with(')')) Refuse(node.place, "\"{}\" lacks its \")\"; quote a call that has commas", text);
            // Square brackets let the YAML parser split the arguments, with nested lists and
            // quotes respected; "()" becomes "[]" and gives none.
            arguments = ParseYaml("[" + text.substr(open + 1, text.size() - open - 2) + "]", node.place).items;
        }
        method = text.substr(0, open);
        // The arguments are already cut off here, so a dot in one, as in 0.5, cannot pass for the
        // one before the method.
        if (const auto dot = method.rfind('.'); dot != std::string::npos) {
            path = method.substr(0, dot);
            method.erase(0, dot + 1);
        }
        if (const auto colon = path.find(':'); colon != std::string::npos) {
            className = path.substr(colon + 1);
            path.erase(colon);
        }
    }

    /// The classes on an object that the call may go to.
    std::vector<const ClassInfo*> Receivers(const Draft& object) const {
        std::vector<const ClassInfo*> classes = {&ClassOf<Object>()};
        for (const DraftComponent& component : object.components) {
            // Two components of one class count once; otherwise CompileCall would refuse the call
            // as ambiguous between a class and itself.
            if (std::ranges::count(classes, component.info) == 0) classes.push_back(component.info);
        }
        std::erase_if(classes,
                      [this](const ClassInfo* info) { return !className.empty() && !IsKindOf(*info, className); });
        return classes;
    }

    /// The method that takes the arguments as written, or else the event's own argument.
    const MethodInfo* MethodOf(const ClassInfo& info, const Type& event) const {
        // A method with the written number of arguments wins. Only a call without arguments falls
        // back to a method with one parameter, and that parameter must have the very Type object
        // of the event's element, as the addresses are compared.
        if (const MethodInfo* exact = info.FindMethod(method, arguments.size())) return exact;
        const MethodInfo* dynamic = arguments.empty() && event.element ? info.FindMethod(method, 1) : nullptr;
        return dynamic && &dynamic->parameters[0]() == &event.element() ? dynamic : nullptr;
    }

    /// Says why none of `objects` takes the call.
    [[noreturn]] void RefuseAt(const std::vector<const Draft*>& objects, const Place& place) const {
        // A method of the right name but another number of parameters is reported at once;
        // otherwise the names gathered on the way, base classes included, feed the suggestion.
        // `objects` must not be empty.
        Words names;
        for (const Draft* object : objects) {
            for (const ClassInfo* info : Receivers(*object)) {
                for (; info; info = info->base) {
                    for (const MethodInfo& other : info->methods) {
                        names.emplace_back(other.name);
                        if (other.name != method) continue;
                        Refuse(place, "{}.{} takes {} argument(s), not {}", info->name, method, other.parameters.size(),
                               arguments.size());
                    }
                }
            }
        }
        Refuse(place, "there is no method \"{}\" on {}{}{}", method, objects[0]->Path(),
               objects.size() > 1 ? " or above it" : "", Suggestion(method, names));
    }
};

}  // namespace

Value FieldCompiler::Compile(const Node& node, const Type& type, const NameKind& names) const {
    using Kind = Type::Kind;
    switch (type.kind) {
        case Kind::Bool: return node.AsBool();
        case Kind::Int: return node.AsInteger();
        case Kind::Float: return node.AsNumber();
        case Kind::String:
            // Only a text whose field says what kind of name it holds is looked up.
            if (user && !names.name.empty()) catalog.CheckName(names.name, node);
            return node.AsText();
        case Kind::Enum: return CompileEnum(node, type);
        case Kind::Vector:
            // A single number fills all dimensions: 2 becomes 2, 2, 2 where there are three. A
            // list keeps its own length, from two up to the type's dimensions.
            return ToArray(node.IsScalar() ? std::vector(type.dimensions, node.AsNumber())
                                           : node.AsNumbers(2, type.dimensions));
        case Kind::Color: return CompileColor(node);
        case Kind::Any: return node.ToValue();
        case Kind::Resource: return CompileResource(node, type.resourceKind);
        case Kind::Ref: return CompileReference(node, type.classInfo());
        case Kind::Record: return CompileRecord(node, type.classInfo());
        case Kind::Map: {
            Value::Members members;
            for (const Node& entry : node.Entries())
                members.emplace_back(entry.key, Compile(entry, type.element(), names));
            return members;
        }
        case Kind::List:
        case Kind::Event: break;
    }

    Value::Array elements;
    // A range in an element that is itself a list or a record belongs to that element.
    const bool isNested = type.kind == Kind::List && node.IsList() &&
                          (type.element().kind == Kind::List || type.element().kind == Kind::Record);
    for (const Node& item : isNested ? node.items : node.SpeltOut()) {
        if (type.kind == Kind::List) {
            elements.push_back(Compile(item, type.element(), names));
        } else if (item.IsList()) {
            // An alias to a list of calls, used as an element, puts a list within the list; its
            // calls are joined to the others in order.
            for (const Node& call : item.SpeltOut()) elements.push_back(CompileCall(call, type));
        } else if (!item.AsText().empty()) {
            // An empty or null element makes no call.
            elements.push_back(CompileCall(item, type));
        }
    }
    return elements;
}

// An empty name stays empty, meaning no resource. The result is the asset's own name rather than
// the text as written.
Value FieldCompiler::CompileResource(const Node& name, std::string_view kind) const {
    if (name.AsText().empty() || !user) return name.text;
    const Asset& asset = kind == Sprite::kKind ? ResolveSprite(name, at, catalog) : catalog.Require(kind, name);
    Catalog::Use(asset, *user, name.place);
    return asset.name;
}

Value FieldCompiler::CompileReference(const Node& path, const ClassInfo& wanted) const {
    if (path.AsText().empty()) return {};
    if (!at) Refuse(path.place, "only a template can refer to an object");
    // Any object fits a reference to Object itself; for other classes the object must have the
    // component.
    const auto fits = [&wanted](const Draft& object) { return &wanted == &ClassOf<Object>() || object.Has(wanted); };
    const Draft& target = paths->Resolve(path.text, *at, path.place, fits);
    if (!fits(target)) Refuse(path.place, "{} has no {}", target.Path(), wanted.name);
    return target.index;
}

// A map sets fields by name, and any other value but null goes to the class's main field. Fields
// that are not written stay out of the result, and the rules are checked last because they see the
// record as a whole.
Value FieldCompiler::CompileRecord(const Node& node, const ClassInfo& info) const {
    Value fields = Value::Members();
    const auto add = [&](const FieldInfo& field, const Node& value) {
        fields.Set(field.name, Compile(value, field.type(), field.names));
    };
    if (node.IsMap()) {
        for (const Node& entry : node.items) add(FieldOf(info, entry.key, entry.place), entry);
    } else if (!node.IsNull()) {
        add(MainFieldOf(info, node), node);
    }
    CheckFieldRules(info, fields, node.place);
    return fields;
}

Value FieldCompiler::CompileCall(const Node& node, const Type& event) const {
    if (!at) Refuse(node.place, "only a template can call an object");
    const Call call(node);

    std::vector<const Draft*> objects;
    if (call.path != "^") objects.push_back(&paths->Resolve(call.path, *at, node.place, {}));
    // With "^" the search starts at the object itself and climbs through its parents, so the
    // nearest one that takes the call wins.
    for (const Draft* above = at; above && call.path == "^"; above = above->parent) objects.push_back(above);

    for (const Draft* object : objects) {
        std::vector<const ClassInfo*> receivers = call.Receivers(*object);
        std::erase_if(receivers, [&](const ClassInfo* info) { return !call.MethodOf(*info, event); });
        if (receivers.empty()) continue;
        // Two classes on one object are a tie that the order of components must not settle, so the
        // class has to be written out.
        if (receivers.size() > 1) {
            Refuse(node.place, "both {0} and {1} have {2}; write {3}:{0}.{2}", receivers[0]->name, receivers[1]->name,
                   call.method, call.path);
        }

        // Not null, since the receivers without a matching method were erased above.
        const MethodInfo& method = *call.MethodOf(*receivers[0], event);
        Value::Array arguments;
        // When the event's own argument is to be passed, none were written and "args" stays empty.
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            arguments.push_back(Compile(call.arguments[i], method.parameters[i](), method.names));
        }
        return Value::Members{{"object", object->index},
                              {"class", receivers[0]->name},
                              {"method", call.method},
                              {"args", std::move(arguments)}};
    }
    call.RefuseAt(objects, node.place);
}

}  // namespace Quenby::Pack
