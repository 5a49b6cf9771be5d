/*
 * Turns a material resource into GLSL source and a set of named values, and lets callers read and
 * change those values. The constructor writes a uniform declaration for each parameter and texture
 * in the meta, stores its starting value through the same setters that callers use, and then seals
 * the shader as shared constant data. Getters and setters work on two lists in m_State, one for
 * numbers and one for textures, which Find searches by name.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"

namespace Quenby {
namespace {

Blend ReadBlend(const Value& name) {
    constexpr std::pair<std::string_view, Blend> kBlends[] = {{"alpha", Blend::Alpha},
                                                              {"additive", Blend::Additive},
                                                              {"multiply", Blend::Multiply},
                                                              {"screen", Blend::Screen},
                                                              {"opaque", Blend::Opaque}};
    if (name.IsNull()) return Blend::Alpha;
    for (const auto& [word, blend] : kBlends) {
        if (word == name.AsString()) return blend;
    }
    Fail("There is no blend mode \"{}\".", name.AsString());
}

Value::Members MembersOf(const Value& value) { return value.IsNull() ? Value::Members() : value.AsObject(); }

Shared<Texture> ReadTexture(const Value& spriteName) {
    const auto sprite = FromValue<Shared<Sprite>>(spriteName);
    return sprite ? sprite->GetTexture() : nullptr;
}

// Errs towards true, since it matches text and not meaning: "Sample(_MainTex, vUv)" counts as in
// place, while "Sample(_MainTex, vUv + d)" or a missing space after the comma counts as
// displacing.
bool Displaces(std::string_view body) {
    constexpr std::string_view kPicture = "_MainTex", kInPlace = "_MainTex, vUv)";
    for (auto at = body.find(kPicture); at != body.npos; at = body.find(kPicture, at + 1)) {
        if (!body.substr(at).starts_with(kInPlace)) return true;
    }
    return false;
}

template <class Parameters>
auto* Find(Parameters& parameters, std::string_view name) {
    const auto found = std::ranges::find_if(parameters, [name](const auto& entry) { return entry.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

// New names go to the end, and MaterialState compares its lists in order, so setting the same
// names in another order gives an unequal state.
template <class Parameter>
Parameter& FindOrAdd(std::vector<Parameter>& parameters, std::string_view name) {
    Parameter* found = Find(parameters, name);
    return found ? *found : parameters.emplace_back(Parameter{std::string(name)});
}

}  // namespace

Material::Material(ResourceSource source) : Resource(source.name) {
    const std::string body = source.readBytes();
    Shader shader{.name = source.name,
                  .blend = ReadBlend(source.meta["blend"]),
                  .usesTime = body.find("uTime") != body.npos,
                  .displaces = Displaces(body)};
    for (const auto& [name, value] : MembersOf(source.meta["parameters"])) {
        // A meta of {"_Radius": 100} gives "uniform float _Radius;" and is stored as (100, 0, 0,
        // 0).
        shader.source += fmt::format("uniform {} {};\n", value.IsNumber() ? "float" : "vec4", name);
        SetVector(name, value.IsNumber() ? Vec4(value.AsFloat(), 0, 0, 0) : FromValue<Vec4>(value));
    }
    for (const auto& [name, spriteName] : MembersOf(source.meta["textures"])) {
        shader.source += fmt::format("uniform sampler2D {};\n", name);
        SetTexture(name, ReadTexture(spriteName));
    }
    // Restarts the line count, so that compile messages give lines of the payload and not of the
    // declarations above it.
    shader.source += "#line 1\n" + body;
    m_State.shader = std::make_shared<Shader>(std::move(shader));
}

Material::Material(std::string name, MaterialState state) : Resource(std::move(name)), m_State(std::move(state)) {}

// The lists are copied but the shader pointer is shared, which keeps copies comparable: states are
// equal only with the same shader object.
Shared<Material> Material::Copy() const { return std::make_shared<Material>(Name(), m_State); }

// Goes by the stored values, so a name set by a caller counts even if the shader does not declare
// it.
bool Material::HasProperty(std::string_view name) const {
    return Find(m_State.numbers, name) || Find(m_State.pictures, name);
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto* number = Find(m_State.numbers, name);
    return number ? number->value : Vec4(0);
}

void Material::SetVector(std::string_view name, Vec4 value) { FindOrAdd(m_State.numbers, name).value = value; }

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Shared<Texture> Material::GetTexture(std::string_view name) const {
    const auto* picture = Find(m_State.pictures, name);
    return picture ? picture->texture : nullptr;
}

// A null texture keeps its entry, so HasProperty stays true.
void Material::SetTexture(std::string_view name, Shared<Texture> texture) {
    FindOrAdd(m_State.pictures, name).texture = std::move(texture);
}

}  // namespace Quenby
