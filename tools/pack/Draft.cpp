/*
 * Builds and searches the tree of drafts. Each draft owns its children and points back at its
 * parent, so paths are made by climbing and subtrees by descending. A pointer to a component holds
 * only until the component list next grows or shrinks.
 */
#include "pack/Draft.h"

#include <algorithm>

#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

void Gather(Draft& draft, std::vector<Draft*>& all) {
    all.push_back(&draft);
    for (const auto& child : draft.children) Gather(*child, all);
}

}  // namespace

Draft::Draft(std::string objectName, const Place& where, Draft* above)
    : name(std::move(objectName)), place(where), parent(above), keys(Node::Map(where)) {}

Draft& Draft::AddChild(std::string childName, const Place& where) {
    return *children.emplace_back(std::make_unique<Draft>(std::move(childName), where, this));
}

// Looks at direct children only, by exact name.
Draft* Draft::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Draft::name);
    return found == children.end() ? nullptr : found->get();
}

DraftComponent* Draft::FindComponent(std::string_view className) {
    const auto found = std::ranges::find_if(components, [&](const auto& c) { return IsKindOf(*c.info, className); });
    return found == components.end() ? nullptr : &*found;
}

bool Draft::Has(const ClassInfo& info) const {
    return std::ranges::any_of(components, [&info](const auto& component) { return component.info->IsA(info); });
}

std::string Draft::Path() const { return parent ? parent->Path() + "/" + name : name; }

// The list is a snapshot of pointers into the tree: children added later are missing from it, and
// removing a child leaves its pointer dangling.
std::vector<Draft*> Draft::Subtree() {
    std::vector<Draft*> all;
    Gather(*this, all);
    return all;
}

void Draft::Guard(Report& report, const Place& where, const std::function<void()>& work) const {
    report.Guard(where, work, [this] { return Path(); });
}

}  // namespace Quenby::Pack
