#pragma once

#include "pack/Drawing.h"
#include "pack/Node.h"

namespace Quenby::Pack {

/// A component as written, with its fields under their exact names.
struct DraftComponent {
    const ClassInfo* info;
    /// What tells it from others of its class on the object: "#2".
    std::string suffix;
    Node fields;
};

/// An object of a template while it is being compiled: first as written, then with its layer and its place.
struct Draft {
    std::string name;
    Place place;
    Draft* parent = nullptr;
    /// Whether it is a top-level template of some file: the root, or an included one.
    bool isTop = false;
    /// Its object keys, such as "box" and "active".
    Node keys;
    /// Those of the keys that came from a template which it uses.
    std::set<std::string> inheritedKeys;
    std::vector<DraftComponent> components;
    std::vector<std::unique_ptr<Draft>> children;
    /// Names marked "!remove" that were no child, and so must be layers.
    std::vector<Node> removals;

    const Drawing* art = nullptr;
    const Layer* layer = nullptr;
    /// The fields of the engine's Object that differ from their defaults.
    Value objectFields;
    /// Where it stands on the screen, y up, as if no scale or turn were set.
    Rect rect;
    /// Its position in the compiled list.
    int index = 0;

    Draft(std::string objectName, const Place& where, Draft* above = nullptr);

    Draft& AddChild(std::string childName, const Place& where);
    Draft* FindChild(std::string_view childName) const;
    /// Its first component that is of that class or derives from it.
    DraftComponent* FindComponent(std::string_view className);
    bool Has(const ClassInfo& info) const;
    std::string Path() const;
    /// Itself and everything below it, parents before children.
    std::vector<Draft*> Subtree();

    /// Runs one step of the work on this object, noting a mistake with the object's path.
    void Guard(Report& report, const Place& where, const std::function<void()>& work) const;
};

}  // namespace Quenby::Pack
