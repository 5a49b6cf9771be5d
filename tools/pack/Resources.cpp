/*
 * Turns the section entries for clips, materials and fonts into an asset's meta, and for a
 * material's shader also its payload. Clips go through the field compiler as one typed record,
 * whereas materials and fonts build their meta key by key and leave out what the entry does not
 * give. Each function works on the asset it is handed and leaves by an exception when the entry
 * does not hold.
 */
#include "pack/Resources.h"

#include <algorithm>

#include "engine/anim/Clip.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"
#include "pack/Fields.h"

namespace Quenby::Pack {
namespace {

/// The game looks for its font by this part of the name.
constexpr std::string_view kGameFontMark = "HanSans";

/// A clip's meta with the same keys and no sprites, which cannot be loaded here.
Value WithoutSprites(const Value& value, bool isSpriteTrack = false) {
    // Blanks strings only below an object named "sprite": {"sprite": {"Body": "x"}} becomes
    // {"sprite": {"Body": ""}}. An object with another key inside it switches the blanking off
    // again, and lists come back as they are.
    if (!value.IsObject()) return isSpriteTrack && value.IsString() ? Value("") : value;
    Value::Members members;
    for (const auto& [key, member] : value.AsObject()) {
        members.emplace_back(key, WithoutSprites(member, member.IsObject() ? key == "sprite" : isSpriteTrack));
    }
    return members;
}

void CopyChoice(const Node& entry, std::string_view key, const Words& choices, Value& meta) {
    const Node* choice = entry.Find(key);
    if (!choice) return;
    if (std::ranges::count(choices, choice->text) == 0) choice->RefuseShape("one of " + Joined(choices, ", "));
    meta.Set(key, choice->text);
}

}  // namespace

void CompileClip(const Node& entry, const Catalog& catalog, Asset& asset) {
    asset.meta = FieldCompiler{catalog, &asset}.Compile(entry, TypeOf<ClipData>());
    // The clip itself knows best what a sound time, ease or event is.
    const Clip clip(asset.name, FromValue<ClipData>(WithoutSprites(asset.meta)));
}

void CompileMaterial(const Node& entry, const Catalog& catalog, Asset& asset) {
    entry.AllowOnly({"shader", "parameters", "textures", "blend"});
    const FieldCompiler compiler{catalog, &asset};
    asset.meta = Value::Members();
    CopyChoice(entry, "blend", {"alpha", "additive", "multiply", "screen", "opaque"}, asset.meta);
    if (const Node* textures = entry.Find("textures")) {
        asset.meta.Set("textures", compiler.Compile(*textures, TypeOf<OrderedMap<std::string, Shared<Sprite>>>()));
    }
    if (const Node* parameters = entry.Find("parameters")) {
        Value& values = asset.meta.Set("parameters", Value::Members());
        for (const Node& value : parameters->Entries()) {
            // The type follows from how the value is written: text that starts with "#" is a
            // colour, a list a Vec4, and the rest a float.
            const bool isColor = value.text.starts_with('#');
            const Type& type = isColor ? TypeOf<Color>() : value.IsList() ? TypeOf<Vec4>() : TypeOf<float>();
            values.Set(value.key, compiler.Compile(value, type));
        }
    }
    if (const Node* shader = entry.Find("shader")) {
        // A brace marks shader source written in the entry itself. Text without one is a path,
        // taken from the folder of the source file that holds the entry.
        const bool isFile = shader->AsText().find('{') == std::string::npos;
        asset.payload = isFile ? ReadFile(Files::Join(Files::FolderOf(*entry.place.file), shader->text)) : shader->text;
    }
}

void CompileFont(const Node& entry, const Catalog& catalog, Asset& asset) {
    entry.AllowOnly({"family", "file"});
    asset.meta = Value::Members();
    CopyChoice(entry, "family", {"sans", "serif"}, asset.meta);
    if (const Node* file = entry.Find("file")) asset.meta.Set("file", file->AsText());

    const auto isGameFont = [](const std::string& name) { return name.find(kGameFontMark) != std::string::npos; };
    // This looks at the names of all assets of the kind, not just this one, so the catalog must
    // hold them before the first font is compiled.
    if (std::ranges::none_of(catalog.NamesOf(asset.kind), isGameFont)) {
        Refuse(entry.place, "one font must have \"{}\" in its name", kGameFontMark);
    }
}

}  // namespace Quenby::Pack
