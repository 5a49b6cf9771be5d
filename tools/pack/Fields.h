#pragma once

#include "pack/Catalog.h"
#include "pack/Draft.h"
#include "pack/Paths.h"

namespace Quenby::Pack {

/// Turns YAML into the values that the engine reads, as a field's type asks, and checks all that they name.
struct FieldCompiler {
    const Catalog& catalog;
    /// The resource that is being compiled. Without one, names of resources and rows go unchecked.
    Asset* user = nullptr;
    /// The object whose fields these are, and its template; both nullptr outside a template.
    const Draft* at = nullptr;
    const Paths* paths = nullptr;

    Value Compile(const Node& node, const Type& type, const NameKind& names = {}) const;

private:
    Value CompileResource(const Node& name, std::string_view kind) const;
    Value CompileReference(const Node& path, const ClassInfo& wanted) const;
    Value CompileRecord(const Node& node, const ClassInfo& info) const;
    Value CompileCall(const Node& call, const Type& event) const;
};

}  // namespace Quenby::Pack
