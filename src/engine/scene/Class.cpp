/*
 * Looks up fields and methods by name along a chain of base classes, and reaches them in an object
 * known only by its address. FindField, FindMethod and AllFields give pointers into the ClassInfo
 * lists; Locate and Invoke take such members and move the address to the part that owns them. A
 * registry finds classes by name.
 */
#include "engine/scene/Class.h"

#include <unordered_map>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

/// Climbs from `info` to the class whose `list` holds `member`, and gives the address of that part of `self`.
template <class Member>
void* PartThatOwns(const ClassInfo& info, void* self, std::vector<Member> ClassInfo::*list, const Member& member) {
    for (const ClassInfo* owner = &info; owner; owner = owner->base) {
        const std::vector<Member>& members = owner->*list;
        // Members are told apart by address, not name, so a copy of a FieldInfo or MethodInfo is
        // not found. std::less orders even pointers into unrelated arrays, which plain < does not
        // promise.
        if (std::less_equal{}(members.data(), &member) && std::less{}(&member, members.data() + members.size())) {
            return self;
        }
        // A base part may lie at another offset in the object, so the address is converted at each
        // step up.
        if (owner->base) self = owner->toBase(self);
    }
    Fail("{} has no member {}", info.name, member.name);
}

struct Registry {
    std::vector<const ClassInfo*> inOrder;
    std::unordered_map<std::string_view, const ClassInfo*> byName;
};

Registry& TheRegistry() {
    // Built on first use, so Add also works during static initialisation.
    static Registry registry;
    return registry;
}

}  // namespace

bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return base ? base->FindField(fieldName) : nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName, std::size_t parameterCount) const {
    for (const MethodInfo& method : methods) {
        // Parameter types are not compared: the first match in the nearest class wins. A base
        // method with another parameter count is still found.
        if (method.name == methodName && method.parameters.size() == parameterCount) return &method;
    }
    return base ? base->FindMethod(methodName, parameterCount) : nullptr;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
    std::vector<const FieldInfo*> all = base ? base->AllFields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& field : fields) all.push_back(&field);
    return all;
}

void* ClassInfo::Locate(void* self, const FieldInfo& field) const {
    return field.locate(PartThatOwns(*this, self, &ClassInfo::fields, field), field.member);
}

void ClassInfo::Invoke(void* self, const MethodInfo& method, void* const* arguments) const {
    method.invoke(PartThatOwns(*this, self, &ClassInfo::methods, method), method.member, arguments);
}

void ClassRegistry::Add(const ClassInfo& info) {
    Registry& registry = TheRegistry();
    // Nothing is copied, so `info` and the text of its name must outlive the registry. Adding the
    // same one again changes nothing.
    const auto [entry, isNew] = registry.byName.try_emplace(info.name, &info);
    if (isNew) registry.inOrder.push_back(&info);
    if (entry->second != &info) Fail("Two component classes are named {}", info.name);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : entry->second;
}

// A later Add may move the list and leave this span dangling.
std::span<const ClassInfo* const> ClassRegistry::All() { return TheRegistry().inOrder; }

}  // namespace Quenby
