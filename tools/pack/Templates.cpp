/*
 * Turns one definition into the payload that gets packed: a flat list of objects, each with its
 * parent's index, its fields and any components. The definition is first expanded into a tree of
 * drafts, which art, placement and the tree rules then take in turn; only after that is the tree
 * flattened and compiled. Mistakes are gathered in the shared report.
 */
#include "pack/Templates.h"

#include "pack/Art.h"
#include "pack/Expander.h"
#include "pack/Fields.h"
#include "pack/Placement.h"
#include "pack/Rules.h"
#include "pack/TapTargets.h"

namespace Quenby::Pack {
namespace {

Value CompileComponent(const DraftComponent& component, const FieldCompiler& compiler, Report& report) {
    const ClassInfo& info = *component.info;
    Value fields = Value::Members();
    for (const Node& entry : component.fields.items) {
        compiler.at->Guard(report, entry.place, [&] {
            const FieldInfo& field = *info.FindField(entry.key);
            fields.Set(field.name, compiler.Compile(entry, field.type(), field.names));
        });
    }
    compiler.at->Guard(report, component.fields.place, [&] {
        if (!info.create || !ClassRegistry::Find(info.name))
            Fail("{} is only a base; name a class derived from it", info.name);
        // The counts differ when an entry left no field behind, and rules that weigh the fields
        // together would then judge an incomplete set.
        if (fields.AsObject().size() == component.fields.items.size())
            CheckFieldRules(info, fields, component.fields.place);
    });

    Value compiled;
    compiled.Set("class", info.name);
    compiled.Set("fields", std::move(fields));
    return compiled;
}

}  // namespace

Value CompileDefinition(const Definition& definition, const Library& library, const Catalog& catalog, Asset* user,
                        Report& report) {
    const std::unique_ptr<Draft> root = Expand(definition, library, report);
    AttachArt(*root, catalog, report);
    PlaceObjects(*root, catalog, report);
    CheckTreeRules(*root, report);

    const std::vector<Draft*> drafts = root->Subtree();
    // Numbered in a pass of its own, so `parent->index` below is right wherever the parent stands
    // in the list. A root with one child gives the parents -1 and 0.
    for (std::size_t index = 0; index < drafts.size(); ++index) drafts[index]->index = static_cast<int>(index);
    const Paths paths(*root);

    Value compiled;
    Value& objects = compiled.Set("objects", {});
    for (Draft* draft : drafts) {
        Value& object = objects.Append({});
        object.Set("parent", draft->parent ? draft->parent->index : -1);
        object.Set("fields", std::move(draft->objectFields));
        // Comes after the append, so `objects[i]` still belongs to `drafts[i]`, as CheckTapTargets
        // needs.
        if (draft->components.empty()) continue;
        Value& components = object.Set("components", {});
        for (const DraftComponent& component : draft->components) {
            components.Append(CompileComponent(component, {catalog, user, draft, &paths}, report));
        }
    }
    CheckTapTargets(drafts, objects, report);
    return compiled;
}

}  // namespace Quenby::Pack
