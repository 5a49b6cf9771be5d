/*
 * Joins drawings to the tree of objects: each layer goes to an object that asks for it or bears
 * its name, and layers left over get new objects. AttachArt first hands out the layers of each
 * drawing and then sorts the whole tree, since the sorting reads the layers that objects have
 * taken. ResolveSprite later uses the same links from objects to drawings to turn a name into a
 * sprite.
 */
#include "pack/Art.h"

#include <algorithm>
#include <limits>

#include "engine/render/Sprite.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

// Greater than any real layer index, so an object with no layer at or below it comes after
// siblings of the same order that have one.
constexpr std::ptrdiff_t kNoLayer = std::numeric_limits<std::ptrdiff_t>::max();

const Layer& RequireLayer(const Drawing& drawing, const Node& name) {
    if (const Layer* layer = drawing.FindLayer(name.AsText())) return *layer;
    Words ids;
    for (const Layer& layer : drawing.layers) ids.push_back(layer.id);
    Refuse(name.place, "the drawing \"{}\" has no layer \"{}\"{}", drawing.name, name.text, Suggestion(name.text, ids));
}

void TakeLayer(Draft& draft, const Drawing& drawing, const Layer& layer) {
    draft.layer = &layer;
    // A layer without a picture still sets the object's place among its siblings, but needs no
    // Image.
    if (layer.picture.empty()) return;

    DraftComponent* image = draft.FindComponent("Image");
    // An Image or a sprite given by hand is kept; only what is missing is filled in, and a new
    // Image goes before the other components.
    if (!image)
        image = &*draft.components.emplace(draft.components.begin(), FindClass("Image"), "", Node::Map(draft.place));
    if (!image->fields.Find("sprite"))
        image->fields.Set("sprite", Node::Scalar(drawing.SpriteName(layer), draft.place));
}

/// Hands the layers of the drawing of `owner` to the objects below it, level by level, so that the shallowest object
/// of a layer's name takes it.
void HandOutLayers(Draft& owner, Report& report) {
    const Drawing& drawing = *owner.art;
    // spokenFor holds the layers that get no new object at the end, whether taken or removed.
    // takenByName holds only those matched through an object's name, so an explicit "layer" key
    // can use a layer again.
    std::set<const Layer*> spokenFor, takenByName;
    for (std::vector<Draft*> parents = {&owner}; !parents.empty();) {
        std::vector<Draft*> level;
        for (Draft* parent : parents) {
            // The list is emptied as it is read, so whatever AttachArt still finds in one had no
            // drawing to apply to.
            for (const Node& name : std::exchange(parent->removals, {})) {
                parent->Guard(report, name.place, [&] { spokenFor.insert(&RequireLayer(drawing, name)); });
            }
            for (const auto& child : parent->children) level.push_back(child.get());
        }

        std::map<const Layer*, const Draft*> takenHere;
        for (Draft* draft : level) {
            draft->Guard(report, draft->place, [&] {
                const Node* chosen = draft->keys.Find("layer");
                const Layer* layer = nullptr;
                if (chosen) {
                    if (chosen->text != "false") layer = &RequireLayer(drawing, *chosen);
                } else if (const Layer* named = drawing.FindLayer(draft->name); named && !draft->keys.Find("art")) {
                    // takenHere covers one level only: two objects of the same name at the same
                    // depth are refused, while a deeper one is passed over quietly because
                    // takenByName already has the layer.
                    if (takenHere.contains(named)) {
                        Refuse(draft->place, "{} takes the layer \"{}\" too; give one of them \"layer: false\"",
                               takenHere[named]->Path(), named->id);
                    }
                    if (takenByName.insert(named).second) takenHere[layer = named] = draft;
                }
                if (!layer) return;
                spokenFor.insert(layer);
                TakeLayer(*draft, drawing, *layer);
            });
        }
        // An object with a drawing of its own may take a layer here, but the objects below it
        // belong to that other drawing.
        std::erase_if(level, [](const Draft* draft) { return draft->keys.Find("art") != nullptr; });
        parents = std::move(level);
    }

    for (const Layer& layer : drawing.layers) {
        if (!layer.spare && !spokenFor.contains(&layer))
            TakeLayer(owner.AddChild(layer.id, owner.place), drawing, layer);
    }
}

/// Sorts the children at every depth. Returns where, in the drawing around it, the object's first layer stands.
std::ptrdiff_t Sort(Draft& draft, const Drawing* around, Report& report) {
    // Siblings compare by the given order first, which is 0 when absent, and then by layer. An
    // order of -1 thus goes before every sibling without one, whatever their layers.
    std::map<const Draft*, std::pair<double, std::ptrdiff_t>> ranks;
    std::ptrdiff_t first = kNoLayer;
    for (const auto& child : draft.children) {
        auto& [order, layer] = ranks[child.get()];
        if (const Node* given = child->keys.Find("order")) {
            child->Guard(report, given->place, [&] { order = given->AsNumber(); });
        }
        layer = Sort(*child, draft.art ? draft.art : around, report);
        // Layers below an object with its own drawing are indexes into that drawing and mean
        // nothing to the one around it, so they are not passed up.
        if (!draft.art) first = std::min(first, layer);
    }
    // The sort is stable, so children with equal ranks keep the order they had.
    std::ranges::stable_sort(draft.children, {}, [&ranks](const auto& child) { return ranks[child.get()]; });
    // An object's own layer outranks those below it; a plain group whose children hold layers 2
    // and 5 stands at 2. The subtraction is valid because a layer is only handed out by the
    // nearest drawing above, which is `around`, so that is not null here either.
    return draft.layer ? draft.layer - &around->layers[0] : first;
}

}  // namespace

void AttachArt(Draft& root, const Catalog& catalog, Report& report) {
    for (Draft* draft : root.Subtree()) {
        draft->Guard(report, draft->place, [&] {
            if (const Node* name = draft->keys.Find("art")) {
                draft->art = &catalog.RequireDrawing(*name);
                HandOutLayers(*draft, report);
            }
            // This relies on Subtree giving parents before children: a drawing must have dealt
            // with the removals below it before they are checked here.
            if (!draft->removals.empty()) {
                Refuse(draft->removals[0].place, "there is no \"{}\" to remove", draft->removals[0].text);
            }
        });
    }
    Sort(root, nullptr, report);
}

const Asset& ResolveSprite(const Node& name, const Draft* at, const Catalog& catalog) {
    Words known;
    for (const Draft* draft = at; draft; draft = draft->parent) {
        const Layer* layer = draft->art ? draft->art->FindLayer(name.AsText()) : nullptr;
        // A layer with no picture was never declared as a sprite, so the search goes on to the
        // drawings further out.
        const Asset* sprite = layer ? catalog.Find(Sprite::kKind, draft->art->SpriteName(*layer)) : nullptr;
        if (sprite) return *sprite;
    }
    if (const Asset* sprite = catalog.Find(Sprite::kKind, name.AsText())) return *sprite;

    // Reached only on failure: the layers of all enclosing drawings, nearest first, and then every
    // sprite name serve as suggestions.
    for (const Draft* draft = at; draft; draft = draft->parent) {
        if (!draft->art) continue;
        for (const Layer& layer : draft->art->layers) known.push_back(layer.id);
    }
    for (std::string& other : catalog.NamesOf(Sprite::kKind)) known.push_back(std::move(other));
    Refuse(name.place, "there is no sprite \"{}\"{}", name.text, Suggestion(name.text, known));
}

}  // namespace Quenby::Pack
