/*
 * Turns a template into a tree of drafts by laying bodies over one another, the later ones
 * winning. Apply opens a scope for a body, lays the templates that it uses, then hands its entries
 * one by one to ApplyEntry, which sorts them into object keys, components, includes and children.
 * Children lead back to Apply, and includes to ApplyTop. The stack m_Open is shared by all of
 * this: it stops templates that contain themselves, and its top tells from which source names are
 * looked up.
 */
#include "pack/Expander.h"

#include <algorithm>

#include "pack/Parameters.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

const Words& ObjectKeys() {
    static const Words keys = {"name",   "tag",   "active", "box",   "rect",  "pos",      "size",   "stretch",
                               "anchor", "pivot", "origin", "scale", "angle", "rotation", "z",      "art",
                               "layer",  "hit",   "order",  "use",   "with",  "each",     "include"};
    return keys;
}

/// The entry of that name, if it is an object key; with a map for its value it is a child.
const Node* ObjectKey(const Node& body, std::string_view name) {
    const Node* entry = body.Find(name);
    return entry && !entry->IsMap() ? entry : nullptr;
}

/// Drops what an earlier layer said about an object's place, where `body` says it in another way.
void ForgetOverriddenPlace(Node& keys, const Node& body) {
    // Runs before the body's own entries are laid, so only what earlier layers said is dropped,
    // even under the same key.
    if (const Node* place = ObjectKey(body, "box") ? ObjectKey(body, "box") : ObjectKey(body, "rect")) {
        for (const char* key : {"box", "rect", "pos", "stretch"}) keys.Erase(key);
        // A corner alone keeps the size.
        if (place->items.size() != 2) keys.Erase("size");
    }
    if (ObjectKey(body, "stretch")) {
        for (const char* key : {"box", "rect"}) keys.Erase(key);
    }
    // Looked up only now, since the lines above may have erased it.
    const Node* stretch = keys.Find("stretch");
    // A stretch along "x" or "y" alone can live beside a size; any other gives way to it.
    if (ObjectKey(body, "size") && stretch && stretch->text != "x" && stretch->text != "y") keys.Erase("stretch");
}

/// Lays the bodies of templates over drafts, one after another.
class Expander {
public:
    Expander(const Library& library, Report& report) : m_Library(library), m_Report(report) {}

    void ApplyTop(Draft& draft, const Definition& definition, const Scope* outer) {
        draft.isTop = true;
        ApplyDefinition(draft, definition, Scope(outer, draft.name), definition.body->place);
        // An object named after a class gets that component even if no key wrote it, unless it has
        // one of that class or a derived one. Classes without `create` are passed over.
        if (const ClassInfo* own = FindClass(draft.name); own && own->create && !draft.Has(*own)) {
            std::set<const ClassInfo*> written;
            ComponentFor(draft, *own, "", draft.place, written);
        }
    }

private:
    // Whether the values under "with" are set outright, as for a child's body, or only serve as
    // defaults, as for a template's body.
    enum class With { Arguments, Defaults };

    void ApplyDefinition(Draft& draft, const Definition& definition, const Scope& scope, const Place& wantedAt) {
        // Only templates that are still open count, so using one twice side by side is fine, while
        // A using B using A is refused.
        if (std::ranges::count(m_Open, &definition) > 0)
            Refuse(wantedAt, "\"{}\" contains itself", definition.body->key);
        m_Open.push_back(&definition);
        draft.Guard(m_Report, wantedAt, [&] { Apply(draft, *definition.body, scope, With::Defaults); });
        m_Open.pop_back();
    }

    // Needs an open definition. Names within a used template are looked up from that template's
    // source, not from that of its user.
    const Source& CurrentSource() const { return *m_Open.back()->source; }

    void Apply(Draft& draft, const Node& body, const Scope& outer, With with) {
        // An empty body passes, and makes an object with nothing of its own.
        if (!body.IsMap() && !body.IsNull()) RefuseAsObject(draft, body);

        Scope scope(&outer);
        if (const Node* parameters = body.Find("with")) {
            // Arguments are filled in the scope that they are being added to, so one may speak of
            // those above it.
            for (const Node& entry : parameters->Entries()) {
                if (with == With::Defaults) {
                    scope.DefineDefault(entry);
                } else {
                    scope.Define(entry.key, scope.Fill(entry), true);
                }
            }
        }
        if (const Node* uses = ObjectKey(body, "use")) {
            // Templates are laid in the order in which they are named and before the body's
            // entries, so a later one overrides an earlier one and the body overrides them all.
            for (const Node& name : scope.Fill(*uses).SpeltOut()) {
                ApplyDefinition(draft, m_Library.Used(name, CurrentSource()), scope, name.place);
            }
            // Marks every key that is set by now; ApplyEntry takes the mark off those that the
            // body sets itself.
            for (const Node& entry : draft.keys.items) draft.inheritedKeys.insert(entry.key);
        }
        // Must stand between the templates and the body's entries: earlier there would be nothing
        // from them to forget, later it would erase the body's own keys.
        ForgetOverriddenPlace(draft.keys, body);

        std::set<const ClassInfo*> written;
        bool isSound = true;
        for (const Node& entry : body.items) {
            isSound &= m_Report.Guard(
                entry.place, [&] { ApplyEntry(draft, entry, scope, written); }, [&draft] { return draft.Path(); });
        }
        // Checked only when every entry went well, since a failed entry may be the one that uses
        // the parameter.
        if (isSound) scope.RefuseUnused();
    }

    /// A key that was taken for a child has no map: most likely it, or the key above it, is misspelt.
    [[noreturn]] static void RefuseAsObject(const Draft& draft, const Node& body) {
        // A misspelt class is taken for a child and its fields for children of that child, so a
        // plain value under it ends up here. The parent's name is therefore tried first, if it
        // begins with a capital and resembles a class.
        Words known = ClassNames();
        if (const std::string help = draft.parent ? Suggestion(draft.parent->name, known) : "";
            !help.empty() && std::isupper(static_cast<unsigned char>(draft.parent->name[0]))) {
            Refuse(draft.parent->place, "there is no class \"{}\"{}", draft.parent->name, help);
        }
        known.insert(known.end(), ObjectKeys().begin(), ObjectKeys().end());
        // Without a parent the name stands at the top of a file, where sections are the likelier
        // match.
        if (!draft.parent) known = SectionNames();
        Refuse(body.place, "\"{}\" is no class or object key, and an object needs a map{}", draft.name,
               Suggestion(draft.name, known));
    }

    void ApplyEntry(Draft& draft, const Node& entry, const Scope& scope, std::set<const ClassInfo*>& written) {
        const std::string key = scope.FillText(entry.key, entry.place);
        // These were dealt with before the entries: "with" and "use" in Apply, "each" in
        // ApplyChildren. A "use" that holds a map is a child and goes on.
        if (key == "with" || key == "each" || (key == "use" && !entry.IsMap())) return;
        // The slash makes it a child even where the name is also an object key or a class.
        if (key.starts_with('/')) return ApplyChildren(draft, key.substr(1), entry, scope);
        if (key == "include" && !entry.IsMap()) return Include(draft, entry, scope);

        if (!entry.IsMap() && std::ranges::count(ObjectKeys(), key) > 0) {
            if (entry.IsNull()) Refuse(entry.place, "\"{0}\" needs a value; a child of that name is \"/{0}\"", key);
            // With no such key set so far, the removal is taken to mean a child of that name.
            if (entry.IsRemoval() && !draft.keys.Find(key)) return ApplyChildren(draft, key, entry, scope);
            Node value = scope.Fill(entry);
            value.key = key;
            if (value.IsNull()) value.kind = Node::Kind::Removal;  // from a parameter that was left empty
            draft.keys.Overlay(std::move(value));
            // Written by this body now, so it no longer counts as inherited.
            draft.inheritedKeys.erase(key);
            return;
        }

        // "Image#2" splits into the class name "Image" and the suffix "#2"; without a "#" the
        // whole key is the class name. "self" stands for the class that the object is named after.
        const std::string className = key.substr(0, key.find('#'));
        const ClassInfo* info = FindClass(className == "self" ? draft.name : className);
        if (info) return ApplyComponent(draft, *info, key.substr(className.size()), scope.Fill(entry), written);
        if (className == "self") {
            Refuse(entry.place, "there is no class \"{}\"{}", draft.name, Suggestion(draft.name, ClassNames()));
        }
        if (entry.items.empty() && entry.text.empty() && !entry.IsRemoval()) RefuseMisspeltClass(key, entry.place);
        ApplyChildren(draft, key, entry, scope);
    }

    /// An empty child would swallow a misspelt class without a word.
    static void RefuseMisspeltClass(const std::string& key, const Place& place) {
        // Among shorter names, a single changed letter too easily makes another proper name.
        constexpr std::size_t kShortest = 5;
        if (key.size() < kShortest || !std::isupper(static_cast<unsigned char>(key[0]))) return;
        for (const std::string& name : ClassNames()) {
            // If "Button" is a class, "Buton" is one edit away and refused, while "Button2" begins
            // with the class name and passes as a child.
            if (key.starts_with(name) || name[0] != key[0] || EditDistance(key, name) > 1) continue;
            Refuse(place, "there is no class \"{0}\"; did you mean \"{1}\"? A child of that name is \"/{0}\"", key,
                   name);
        }
    }

    /// The component that a class's key speaks of: the one of that class, or one of a related class from an earlier
    /// layer, or a new one. `written` holds the classes that this layer has spoken of.
    static DraftComponent& ComponentFor(Draft& draft, const ClassInfo& info, const std::string& suffix,
                                        const Place& place, std::set<const ClassInfo*>& written) {
        DraftComponent* found = nullptr;
        for (DraftComponent& other : draft.components) {
            const bool isRelated = info.IsA(*other.info) || other.info->IsA(info);
            const bool isFree = !written.contains(other.info) || !other.info->create || !info.create;
            // The very class wins wherever it stands in the list; otherwise the first related one
            // is taken. One that this layer has spoken of already is not free if both classes can
            // be created, so writing a base and a derived class in one body gives two components.
            if (other.suffix == suffix && (other.info == &info || (!found && isRelated && isFree))) found = &other;
        }
        // Adding may move the whole list, so references to other components must not be kept
        // across this call.
        if (!found) found = &draft.components.emplace_back(&info, suffix, Node::Map(place));
        // The class is only ever narrowed: a derived class takes over a base component with its
        // fields, while naming the base leaves a derived component as it is.
        if (info.IsA(*found->info)) found->info = &info;
        written.insert(found->info);
        return *found;
    }

    void ApplyComponent(Draft& draft, const ClassInfo& info, const std::string& suffix, Node value,
                        std::set<const ClassInfo*>& written) {
        DraftComponent& component = ComponentFor(draft, info, suffix, value.place, written);
        component.fields.place = value.place;
        if (value.IsRemoval()) {
            // ComponentFor may have added it just now, so removing a component that was never
            // there changes nothing. Its index comes from its address, as it lies in the list
            // itself.
            draft.components.erase(draft.components.begin() + (&component - draft.components.data()));
        } else if (value.IsMap()) {
            for (Node& field : value.items) {
                // Guarded field by field, so that a misspelt one does not take the others with it.
                draft.Guard(m_Report, field.place, [&] {
                    // Looked up in the component's class, which may be derived from the one
                    // written. The exact name replaces the spelling used, so that layers meet on
                    // the same field.
                    field.key = FieldOf(*component.info, field.key, field.place).name;
                    component.fields.Overlay(field);
                });
            }
        } else if (!value.IsNull()) {
            // A plain value goes to the class's main field. An empty one just leaves the component
            // there.
            value.key = MainFieldOf(*component.info, value).name;
            component.fields.Overlay(std::move(value));
        }
    }

    void ApplyChildren(Draft& parent, const std::string& key, const Node& entry, const Scope& outer) {
        const std::vector<Spelling> spellings = SpellOut(key);
        for (std::size_t n = 0; n < spellings.size(); ++n) {
            const auto& [name, choices] = spellings[n];
            // A slash separates the names in an object's path, so it cannot be part of one.
            if (name.empty() || name.find('/') != std::string::npos) {
                Refuse(entry.place, "\"{}\" cannot be a name; nest the keys to reach further down", name);
            }
            Scope scope(&outer, name);
            for (std::size_t i = 0; i < choices.size(); ++i) {
                // The choices behind a spelling become the parameters "i", "j" and so on, in
                // order; "n" is the number of the repeat from 0, so 2 for the third.
                scope.Define(std::string(1, char('i' + i)), Node::Scalar(choices[i], entry.place));
            }
            if (!choices.empty()) scope.Define("n", Node::Scalar(std::to_string(n), entry.place));
            // The lists are filled in the outer scope, so they cannot speak of "i" or "n".
            if (const Node* lists = entry.Find("each")) DefineEach(scope, outer.Fill(*lists), n, spellings.size());
            // Apply refuses a body that is still a scalar, so parameters in it are filled in
            // first. A map is filled entry by entry in Apply instead.
            if (entry.IsScalar()) {
                ApplyChild(parent, name, outer.Fill(entry), scope);
            } else {
                ApplyChild(parent, name, entry, scope);
            }
        }
    }

    static void DefineEach(Scope& scope, const Node& lists, std::size_t n, std::size_t count) {
        for (const Node& list : lists.Entries()) {
            const std::vector<Node> values = list.SpeltOut();
            // Each list must have one value for every repeat: two values for three names are
            // refused, as values[n] would run past the end.
            if (values.size() != count)
                Refuse(list.place, "{} has {} values for {} repeats", list.key, values.size(), count);
            scope.Define(list.key, values[n]);
        }
    }

    void ApplyChild(Draft& parent, const std::string& name, const Node& body, const Scope& scope) {
        Draft* child = parent.FindChild(name);
        if (body.IsRemoval()) {
            if (!child) parent.removals.push_back(Node::Scalar(name, body.place));
            // Destroys the child with all below it. When there was none, the null pointer matches
            // nothing.
            std::erase_if(parent.children, [child](const auto& other) { return other.get() == child; });
            return;
        }
        // A child from an earlier layer is kept, and the body is laid over it.
        if (!child) child = &parent.AddChild(name, body.place);
        Apply(*child, body, scope, With::Arguments);
    }

    void Include(Draft& parent, const Node& patterns, const Scope& scope) {
        for (const Node& pattern : patterns.SpeltOut()) {
            const auto definitions = m_Library.Included(pattern.AsText(), CurrentSource());
            if (definitions.empty()) Refuse(pattern.place, "no template matches \"{}\"", pattern.text);
            for (const Definition* definition : definitions) {
                const Node& body = *definition->body;
                // Unlike a plain child, an included template is never laid over an existing one.
                // This also catches two patterns that match the same template.
                if (const Draft* twin = parent.FindChild(body.key)) {
                    Refuse(body.place, "\"{}\" is already a child here, from {}", body.key, twin->place.Text());
                }
                ApplyTop(parent.AddChild(body.key, body.place), *definition, &scope);
            }
        }
    }

    const Library& m_Library;
    Report& m_Report;
    /// The templates that are being applied, outermost first.
    std::vector<const Definition*> m_Open;
};

}  // namespace

// Each call makes its own Expander, so the stack of open templates starts out empty.
std::unique_ptr<Draft> Expand(const Definition& definition, const Library& library, Report& report) {
    auto root = std::make_unique<Draft>(definition.body->key, definition.body->place);
    Expander(library, report).ApplyTop(*root, definition, nullptr);
    return root;
}

}  // namespace Quenby::Pack
