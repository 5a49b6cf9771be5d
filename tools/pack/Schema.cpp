/*
 * Joins two sources of knowledge about classes: the schema text built into the tool, and the class
 * registry with its reflected fields. Lookups by name go through Classes, and FieldOf and
 * MainFieldOf then settle which field a piece of content means. DescribeClass prints the same
 * reflection data as text for a reader.
 */
#include "pack/Schema.h"

#include <map>

namespace Quenby::Pack {
namespace {

constexpr const char* kSchemaText =
#include "pack/schema.inc"
    ;

std::string Plain(std::string_view fieldName) {
    // "m_MoveSpeed" and "movespeed" both become "movespeed", which lets content leave out the
    // prefix and the capitals.
    return Lowered(fieldName.starts_with("m_") ? fieldName.substr(2) : fieldName);
}

std::string TypeName(const Type& type, const NameKind& names) {
    switch (type.kind) {
        case Type::Kind::Bool: return "bool";
        case Type::Kind::Int: return "int";
        case Type::Kind::Float: return "number";
        case Type::Kind::String: return std::string(names.name.empty() ? "text" : names.name);
        case Type::Kind::Vector: return fmt::format("vector{}", type.dimensions);
        case Type::Kind::Color: return "colour";
        case Type::Kind::Any: return "any";
        case Type::Kind::Resource: return std::string(type.resourceKind);
        case Type::Kind::Ref: return "->" + type.classInfo().name;
        case Type::Kind::List: return fmt::format("[{}]", TypeName(type.element(), names));
        case Type::Kind::Map: return fmt::format("{{KEY: {}}}", TypeName(type.element(), names));
        case Type::Kind::Record: return type.classInfo().name;
        case Type::Kind::Event: return type.element ? fmt::format("event({})", TypeName(type.element(), {})) : "event";
        // Enums go on below, where their values are joined as "A|B". One without listed values is
        // shown as "int".
        case Type::Kind::Enum: break;
    }
    Words values;
    for (const Enumerator& value : type.enumerators ? type.enumerators() : Enumerators()) {
        values.emplace_back(value.name);
    }
    return values.empty() ? "int" : Joined(values, "|");
}

/// Appends the class, and then each record that its fields use and `shown` does not hold yet.
void AppendClass(const ClassInfo& info, std::set<const ClassInfo*>& shown, std::string& text) {
    // Marking the class before its fields are followed ends the recursion for records that contain
    // themselves.
    if (!shown.insert(&info).second) return;
    for (const ClassInfo* level = &info; level; level = level->base) {
        text += fmt::format("{}{}\n", level == &info ? "" : "from ", level->name);
        for (const FieldInfo& field : level->fields) {
            text += fmt::format("  {}: {}\n", field.name, TypeName(field.type(), field.names));
        }
        for (const MethodInfo& method : level->methods) {
            Words parameters;
            for (const auto parameter : method.parameters) parameters.push_back(TypeName(parameter(), method.names));
            text += fmt::format("  {}({})\n", method.name, Joined(parameters, ", "));
        }
    }
    for (const FieldInfo* field : info.AllFields()) {
        const Type* type = &field->type();
        while (type->element) type = &type->element();
        if (type->kind == Type::Kind::Record) AppendClass(type->classInfo(), shown, text);
    }
}

/// The registered classes and their bases. Tests register more as they go, so it is brought up to date on each use.
const std::map<std::string, const ClassInfo*, std::less<>>& Classes() {
    // Each thread keeps its own map and count, so the map needs no lock. `known` is the number of
    // registry entries already taken in, which relies on new ones being added at the end.
    thread_local std::map<std::string, const ClassInfo*, std::less<>> classes;
    thread_local std::size_t known = 0;
    for (const ClassInfo* info : ClassRegistry::All().subspan(known)) {
        // Walking up the bases makes a base findable by name even if it was not registered itself.
        for (; info; info = info->base) classes[info->name] = info;
        ++known;
    }
    return classes;
}

}  // namespace

const Node& Schema(std::string_view section) {
    // Parsed at the first call and kept until the program ends, so callers may hold on to the
    // sections.
    static const Node schema = ParseYaml(kSchemaText, Place::In("tools/pack/schema.yaml"));
    return schema.Require(section);
}

const ClassInfo* FindClass(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

Words ClassNames() {
    Words names;
    for (const auto& [name, info] : Classes()) names.push_back(name);
    return names;
}

bool IsKindOf(const ClassInfo& info, std::string_view className) {
    return info.name == className || (info.base && IsKindOf(*info.base, className));
}

const FieldInfo& FieldOf(const ClassInfo& info, const std::string& name, const Place& place) {
    // An exact name wins before any loose match, so it cannot be ambiguous.
    if (const FieldInfo* exact = info.FindField(name)) return *exact;

    const FieldInfo* found = nullptr;
    Words names;
    for (const FieldInfo* field : info.AllFields()) {
        names.emplace_back(field->name);
        if (Plain(field->name) != Plain(name)) continue;
        // Two different fields that match loosely are refused rather than guessed at. The same
        // name at two levels of the class is no conflict; the later in AllFields is taken.
        if (found && found->name != field->name)
            Refuse(place, "\"{}\" could be {} or {}", name, found->name, field->name);
        found = field;
    }
    if (found) return *found;

    std::string help = Suggestion(name, names);
    // The second try adds the prefix, since a short name without it may be too far from the real
    // one to be suggested. If that fails too, all fields are listed.
    if (help.empty()) help = Suggestion("m_" + name, names);
    if (help.empty()) help = "; it has " + Joined(names, ", ");
    Refuse(place, "{} has no field \"{}\"{}", info.name, name, help);
}

const FieldInfo& MainFieldOf(const ClassInfo& info, const Node& value) {
    // The first entry that fits wins, so a derived class with its own main field must stand before
    // its base in the schema.
    for (const Node& entry : Schema("mainFields").Entries()) {
        if (IsKindOf(info, entry.key)) return FieldOf(info, entry.text, value.place);
    }
    // Counts only the fields the class declares itself: one own field is enough, whatever its
    // bases add.
    if (info.fields.size() != 1) value.RefuseShape(fmt::format("a map of {}'s fields", info.name));
    return info.fields.front();
}

std::string DescribeClass(const ClassInfo& info) {
    // A fresh set for each call, so that every description is complete on its own.
    std::set<const ClassInfo*> shown;
    std::string text;
    AppendClass(info, shown, text);
    return text;
}

}  // namespace Quenby::Pack
