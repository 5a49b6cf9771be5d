#pragma once

#include <map>
#include <string>

#include "engine/render/Material.h"

namespace Quenby {

/// What a fragment shader has to do. On a software renderer, each thing left out is time saved on every pixel.
struct ShaderFeatures {
    bool textured = false, tinted = false, masked = false;
    /// Writes its alpha, as the shape of a mask.
    bool shapesMask = false;
    /// Writes a material's colour whatever its alpha.
    bool opaque = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// A linked pair of shaders.
class GlProgram {
public:
    /// Vertex attributes, and texture units. A material's own textures follow the last.
    enum Attribute { kWorld, kUv, kLocal, kColor };
    enum Unit { kMainUnit, kMaskUnit, kFirstMaterialUnit };

    /// `shader` may be nullptr. One that does not compile is logged, and the plain picture is drawn instead.
    GlProgram(const Shader* shader, ShaderFeatures features);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    /// Sets a float, vector or sampler of the program in use from as much of `value` as it takes.
    /// False when there is none of that name.
    bool Set(std::string_view name, Vec4 value);

private:
    struct Uniform {
        int location;
        unsigned type;
        Vec4 value{0};
    };

    unsigned m_Program = 0;
    std::map<std::string, Uniform, std::less<>> m_Uniforms;
};

/// Compiles each program once, when it is first needed.
class GlPrograms {
public:
    GlProgram& Get(const Shader* shader, ShaderFeatures features);

private:
    std::map<std::string, std::map<ShaderFeatures, GlProgram>, std::less<>> m_BySource;
};

}  // namespace Quenby
