/*
 * Records every asset, drawing and table row with the place that declared it, answers lookups by
 * name, and sorts the assets into bundles. Lookups see only what has been declared so far, so the
 * declarations have to come first. Use notes which asset needs which, and Bundles follows those
 * notes to copy assets into bundles that could not otherwise reach them, so it has to come last.
 */
#include "pack/Catalog.h"

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

constexpr std::string_view kFontBundle = "font";

// Lowering the name makes asset lookups ignore case: "Door" and "door" of one kind are the same
// asset, and the second is refused.
std::string KeyOf(std::string_view kind, std::string_view name) { return fmt::format("{}:{}", kind, Lowered(name)); }

// A sprite of folder "m1" goes to "m1_textures", and one of the common folder to "textures". Fonts
// share one bundle whatever their folder, and only common sounds have a bundle of their own; those
// of "m1" go to "m1_others".
std::string BundleOf(std::string_view kind, const std::string& folder) {
    const bool isCommon = folder == kCommonFolder;
    if (kind == Font::kKind) return std::string(kFontBundle);
    if (kind == AudioClip::kKind && isCommon) return "sounds";
    const std::string part = kind == Sprite::kKind ? "textures" : kind == Template::kKind ? "prefabs" : "others";
    return isCommon ? part : folder + "_" + part;
}

/// Copies into a bundle what `user` needs from bundles that may not be open yet: the built-in one is used before any
/// other is, and nothing waits for the fonts.
void Borrow(const Asset& user, const std::string& bundle, std::vector<const Asset*>& contents) {
    for (const Asset* used : user.uses) {
        const bool isAtHand =
            used->bundle == kBuiltinBundle || (bundle != kBuiltinBundle && used->bundle != kFontBundle);
        // An asset is added before its own uses are followed, so this check also ends the
        // recursion when assets use each other in a circle.
        if (isAtHand || std::ranges::count(contents, used) > 0) continue;
        contents.push_back(used);
        Borrow(*used, bundle, contents);
    }
}

}  // namespace

Asset& Catalog::Declare(std::string_view kind, const std::string& name, const Source& source, const Place& place) {
    const std::string bundle = source.IsBuiltin() ? std::string(kBuiltinBundle) : BundleOf(kind, source.Folder());
    const auto [entry, isNew] =
        m_Assets.emplace(KeyOf(kind, name), Asset{std::string(kind), name, place, source.Folder(), bundle});
    // emplace leaves the first entry as it was, so the message can tell where that one was
    // declared.
    if (!isNew) Refuse(place, "the {} \"{}\" is already declared at {}", kind, name, entry->second.place.Text());
    return entry->second;
}

void Catalog::DeclareDrawing(Drawing drawing, const Source& source) {
    // The drawing is copied in rather than moved, because the refusal and the loop below still
    // read it.
    const auto [entry, isNew] = m_Drawings.emplace(drawing.name, drawing);
    if (!isNew) Refuse(drawing.place, "the drawing \"{}\" is already at {}", drawing.name, entry->second.place.Text());

    for (const Layer& layer : drawing.layers) {
        if (layer.picture.empty()) continue;
        Asset& sprite = Declare(Sprite::kKind, drawing.SpriteName(layer), source, drawing.place);
        sprite.payloadFile = drawing.folder + "/" + layer.picture;
        // The size is cut to whole numbers: a box 12.7 wide and 8 high gives 12 and 8.
        sprite.meta.Set("size", Value::Array{int(layer.box.z), int(layer.box.w)});
        if (layer.border != Vec4(0)) sprite.meta.Set("border", ToValue(layer.border));
    }
}

void Catalog::DeclareRow(const std::string& table, const std::string& key, const Place& place) {
    // Keys need only be unique within their table and, unlike asset names, are compared with case.
    const auto [entry, isNew] = m_Rows[table].emplace(key, place);
    if (!isNew) Refuse(place, "{} already has \"{}\", from {}", table, key, entry->second.Text());
}

const Asset* Catalog::Find(std::string_view kind, std::string_view name) const {
    const auto found = m_Assets.find(KeyOf(kind, name));
    return found == m_Assets.end() ? nullptr : &found->second;
}

Words Catalog::NamesOf(std::string_view kind) const {
    Words names;
    for (const auto& [key, asset] : m_Assets) {
        if (asset.kind == kind) names.push_back(asset.name);
    }
    return names;
}

const Asset& Catalog::Require(std::string_view kind, const Node& name) const {
    const Asset* asset = Find(kind, name.AsText());
    if (!asset) Refuse(name.place, "there is no {} \"{}\"{}", kind, name.text, Suggestion(name.text, NamesOf(kind)));
    return *asset;
}

void Catalog::Use(const Asset& asset, Asset& user, const Place& place) {
    // An asset of "m1" may use those of "m1" and of the common folder, but not of "m2". A common
    // asset may use only common ones.
    if (asset.folder != kCommonFolder && asset.folder != user.folder) {
        Refuse(place, "the {} \"{}\" belongs to {}, which is not loaded with {}; move it to common", asset.kind,
               asset.name, asset.folder, user.folder);
    }
    // The address is kept, so a declared asset must stay where it is for as long as the catalog is
    // used.
    user.uses.push_back(&asset);
}

const Drawing& Catalog::RequireDrawing(const Node& name) const {
    std::string wanted = name.AsText();
    // Both "door" and "door.svg" find the drawing "door".
    if (wanted.ends_with(".svg")) wanted.erase(wanted.rfind('.'));
    if (const auto found = m_Drawings.find(wanted); found != m_Drawings.end()) return found->second;

    Words names;
    for (const auto& [known, drawing] : m_Drawings) names.push_back(known);
    Refuse(name.place, "there is no drawing \"{}\"{}", wanted, Suggestion(wanted, names));
}

void Catalog::CheckName(std::string_view kind, const Node& name) const {
    // An empty name means that nothing is referred to, so it passes whatever the kind.
    if (name.AsText().empty()) return;
    const Node* rule = Schema("names").Find(kind);
    if (!rule) Refuse(name.place, "tools/pack/schema.yaml does not say where a name of the kind \"{}\" is found", kind);
    if (const Node* resource = rule->Find("resource")) {
        Require(resource->text, name);
        return;
    }

    std::vector<const std::map<std::string, Place>*> tables;
    for (const Node& table : rule->Require("tables").AsList()) {
        // A table that has no rows yet is left out, so a name that could only be there is refused
        // as unknown.
        if (const auto rows = m_Rows.find(table.text); rows != m_Rows.end()) tables.push_back(&rows->second);
    }
    const Node* separator = rule->Find("separator");
    // With a separator the name is a list, and each part must be found by itself, in any one of
    // the tables. Only the first character of the separator counts.
    for (const std::string& part : separator ? Split(name.text, separator->text[0]) : Words{name.text}) {
        if (std::ranges::any_of(tables, [&part](const auto* rows) { return rows->contains(part); })) continue;
        Words known;
        for (const auto* rows : tables) {
            for (const auto& [key, place] : *rows) known.push_back(key);
        }
        Refuse(name.place, "there is no {} \"{}\"{}", kind, part, Suggestion(part, known));
    }
}

std::map<std::string, std::vector<const Asset*>> Catalog::Bundles(const std::set<std::string>& folders) const {
    std::map<std::string, std::vector<const Asset*>> bundles = {{std::string(kBuiltinBundle), {}},
                                                                {std::string(kTableBundle), {}}};
    for (const std::string& folder : folders) {
        // Every folder gets its bundles even if no asset falls into them, so they appear in the
        // result as empty lists. The empty kind stands for whatever BundleOf puts under "others".
        for (const auto kind : {Sprite::kKind, Template::kKind, AudioClip::kKind, Font::kKind, std::string_view()}) {
            bundles.try_emplace(BundleOf(kind, folder));
        }
    }
    for (const auto& [key, asset] : m_Assets) bundles[asset.bundle].push_back(&asset);
    // Borrowing waits until every asset is in its own bundle. Otherwise a font used by another
    // font could be borrowed into the font bundle and then added again in its own turn.
    for (const auto& [key, asset] : m_Assets) Borrow(asset, asset.bundle, bundles[asset.bundle]);
    return bundles;
}

}  // namespace Quenby::Pack
