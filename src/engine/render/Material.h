#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace Quenby {

enum class Blend { Alpha, Additive, Multiply, Screen, Opaque };

/// The part of a material that its copies share.
struct Shader {
    std::string name;
    /// The declarations of the parameters, then the body.
    std::string source;
    Blend blend = Blend::Alpha;
    bool usesTime = false;
    /// Whether it reads the main picture anywhere but at vUv.
    bool displaces = false;
};

/// A material as it stands at one moment.
struct MaterialState {
    struct Number {
        std::string name;
        Vec4 value{0};
        bool operator==(const Number&) const = default;
    };
    struct Picture {
        std::string name;
        Shared<Texture> texture;
        bool operator==(const Picture&) const = default;
    };

    std::shared_ptr<const Shader> shader;
    std::vector<Number> numbers;
    std::vector<Picture> pictures;

    bool operator==(const MaterialState&) const = default;
};

/// A fragment shader with named parameters. Its meta, in which every member may be left out, is
///
///     {"parameters": {"_Radius": 100, "_Center": [0, 0, 0, 0]},
///      "textures": {"_Noise": "a sprite's name", "_RendTex": ""},
///      "blend": "alpha" | "additive" | "multiply" | "screen" | "opaque"}
///
/// Each parameter is declared for the shader: a number as a float, a list as a vec4, a texture as a sampler2D (white
/// while it has none). The payload is GLSL ES 3 that defines `vec4 Shade()`, a colour with straight alpha:
///
///     vec4 Shade() {
///         float dark = smoothstep(_Radius - 2.0, _Radius, distance(vLocal, _Center.xy));
///         return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, dark);
///     }
///
/// It can use:
///
///     _MainTex             the picture being drawn; in a full-screen pass, the source
///     vec2 vUv             the place in that picture, 0 to 1, y up
///     vec4 vColor          the tint, inherited alpha included
///     vec2 vLocal, vWorld  the place in the object's own space and in the world, in units
///     float uTime          scaled seconds; a material that uses it is drawn again every frame
///     Sample(texture, uv)  a colour with straight alpha; places outside give the edge, so tile with fract(uv).
///                          For an opaque picture, such as the source of a pass, texture() is the same and cheaper.
class Material : public Resource, public Tracked {
public:
    static constexpr std::string_view kKind = "material";

    explicit Material(ResourceSource source);
    Material(std::string name, MaterialState state);

    /// The same shader with parameters of its own.
    Shared<Material> Copy() const;

    // A parameter that the shader does not have is kept, and changes no picture. One never set reads as zero.

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    Shared<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Shared<Texture> texture);

    const MaterialState& State() const { return m_State; }
    std::string Label() const override { return Name(); }

private:
    MaterialState m_State;
};

}  // namespace Quenby
