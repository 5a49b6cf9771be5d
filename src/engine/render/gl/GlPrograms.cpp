/*
 * Builds the GLSL programs for drawing: a header of defines set to 0 or 1, a fixed vertex shader,
 * and a fragment shader of prelude, optional material source and shared main. GlPrograms::Get
 * finds a program by source text and features, and links it on first request. Colours are written
 * with premultiplied alpha. Set acts on the program in use, so Use must come first.
 */
#include "engine/render/gl/GlPrograms.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"

namespace Quenby {
namespace {

// Without a material the tint is premultiplied here, as the textures are: (1, 0, 0, 0.5) becomes
// (0.5, 0, 0, 0.5). A material gets it unchanged, because the fragment main multiplies by alpha
// after Shade.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aWorld;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
uniform vec4 uProjection;
out vec2 vUv, vLocal, vWorld;
out vec4 vColor;

void main() {
    vUv = aUv;
    vLocal = aLocal;
    vWorld = aWorld;
#if MATERIAL
    vColor = aColor;
#else
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#endif
    gl_Position = vec4(aWorld * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// Sample gives straight colour back from a premultiplied picture; the 0.001 keeps a clear pixel
// from dividing by zero. The define of vColor must stay below its declaration, or it would rewrite
// that too.
constexpr const char* kPrelude = R"(
precision highp float;
precision highp sampler2D;
in vec2 vUv, vLocal, vWorld;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D _MainTex, uMask;
uniform vec4 uMaskPlace;
uniform float uTime;

vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 color = texture(picture, uv);
    return vec4(color.rgb / max(color.a, 0.001), color.a);
}

#if !TINTED
#define vColor vec4(1.0)
#endif
)";

// Clamping before the multiplication keeps every channel within alpha: 1.5 at alpha 0.5 ends as
// 0.5, not 0.75. SHAPES_MASK comes last, so that the alpha it copies into red, where masks are
// read, is already cut by an enclosing mask.
constexpr const char* kFragmentMain = R"(
void main() {
#if MATERIAL && OPAQUE
    vec4 color = vec4(Shade().rgb, 1.0);
#elif MATERIAL
    vec4 color = clamp(Shade(), 0.0, 1.0);
    color.rgb *= color.a;
#elif TEXTURED
    vec4 color = texture(_MainTex, vUv) * vColor;
#else
    vec4 color = vColor;
#endif
#if MASKED
    color *= texture(uMask, vWorld * uMaskPlace.xy + uMaskPlace.zw).r;
#endif
#if SHAPES_MASK
    color = color.aaaa;
#endif
    oColor = color;
}
)";

constexpr int kLongestMessage = 1024;

/// Returns what the compiler objects to, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char message[kLongestMessage] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes with the program.
    glDeleteShader(shader);
    return message;
}

GLuint Link(const Shader* shader, ShaderFeatures features) {
    const std::string header = fmt::format(
        "#version 300 es\n#define MATERIAL {:d}\n#define TEXTURED {:d}\n#define TINTED {:d}\n#define MASKED {:d}\n"
        "#define SHAPES_MASK {:d}\n#define OPAQUE {:d}\n",
        shader != nullptr, features.textured, features.tinted, features.masked, features.shapesMask, features.opaque);
    const GLuint program = glCreateProgram();
    std::string problems = Attach(program, GL_VERTEX_SHADER, header + kVertexShader);
    problems += Attach(program, GL_FRAGMENT_SHADER, header + kPrelude + (shader ? shader->source : "") + kFragmentMain);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char message[kLongestMessage] = "";
    if (problems.empty()) glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    if (!shader) Fail("The graphics driver refuses the basic shader: {}{}", problems, message);
    LogError("The material \"{}\" does not compile: {}{}", shader->name, problems, message);
    // The retry has MATERIAL at 0 and no shader, so a second failure ends at Fail instead of
    // retrying again.
    return Link(nullptr, features);
}

}  // namespace

GlProgram::GlProgram(const Shader* shader, ShaderFeatures features) : m_Program(Link(shader, features)) {
    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestMessage];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, i, sizeof name, nullptr, &size, &type, name);
        m_Uniforms[name] = {glGetUniformLocation(m_Program, name), type};
    }
    Use();
    // A sampler keeps its unit, so once is enough. Without MASKED there is no such uniform, and
    // the false is ignored.
    Set("uMask", Vec4(static_cast<float>(kMaskUnit)));
}

GlProgram::~GlProgram() { glDeleteProgram(m_Program); }

void GlProgram::Use() const { glUseProgram(m_Program); }

bool GlProgram::Set(std::string_view name, Vec4 value) {
    const auto found = m_Uniforms.find(name);
    if (found == m_Uniforms.end()) return false;
    Uniform& uniform = found->second;
    // Skips the GL call when nothing changes. The cache starts at zero, as uniforms do after
    // linking, so it is right from the first call.
    if (std::exchange(uniform.value, value) == value) return true;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
        case GL_SAMPLER_2D: glUniform1i(uniform.location, static_cast<int>(value.x)); break;
    }
    return true;
}

// Map nodes do not move, so the reference stays good as later programs are added. A newly linked
// program is left in use, but a found one is not, so callers cannot rely on either.
GlProgram& GlPrograms::Get(const Shader* shader, ShaderFeatures features) {
    const std::string_view source = shader ? std::string_view(shader->source) : "";
    auto found = m_BySource.find(source);
    if (found == m_BySource.end()) found = m_BySource.try_emplace(std::string(source)).first;
    return found->second.try_emplace(features, shader, features).first->second;
}

}  // namespace Quenby
