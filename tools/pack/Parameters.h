#pragma once

#include "pack/Node.h"

namespace Quenby::Pack {

/// The `$parameters` that hold at one place in a template: its own, then those of the scopes around it.
class Scope {
public:
    /// The first scope of an object.
    Scope(const Scope* outer, std::string objectName) : m_Outer(outer), m_ObjectName(std::move(objectName)) {}
    /// A further scope of the same object.
    explicit Scope(const Scope* outer) : m_Outer(outer) {}

    /// `mustBeUsed` is for a parameter that an author wrote for a template, and may have misspelt.
    void Define(std::string name, Node value, bool mustBeUsed = false);
    /// Gives way to a parameter of that name which this very object was given.
    void DefineDefault(const Node& entry);
    void RefuseUnused() const;

    /// A copy with the parameters in its texts and keys filled in.
    Node Fill(const Node& node) const;
    std::string FillText(const std::string& text, const Place& place) const;
    /// Refuses a name that is not defined.
    Node Lookup(std::string_view name, const Place& place) const;

private:
    struct Parameter {
        Node value;
        mutable bool isUnused;
    };

    const Node* FindOwn(std::string_view name) const;

    const Scope* m_Outer;
    std::optional<std::string> m_ObjectName;
    std::vector<Parameter> m_Parameters;
};

}  // namespace Quenby::Pack
