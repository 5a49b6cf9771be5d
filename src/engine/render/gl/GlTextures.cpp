#include "engine/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Quenby {
namespace {

constexpr double kKeepSeconds = 60;
constexpr std::size_t kSpareBytes = 24 << 20;
/// Uploads go through a unit of their own, so that they never disturb a batch being set up.
constexpr int kUploadUnit = 15;

/// True when every pixel was opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scale = [alpha = pixel.a](int channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return opaque;
}

}  // namespace

GlTexture::GlTexture() { glGenTextures(1, &m_Texture); }

GlTexture::~GlTexture() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GlTexture::Upload(Bitmap bitmap) {
    m_Opaque = Premultiply(bitmap);
    m_HasMipmaps = false;
    Bind(kUploadUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void GlTexture::MakeTarget(int width, int height) {
    Upload(Bitmap(width, height, Pixel::From(Color::Black())));
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, current);
}

void GlTexture::Bind(int unit, bool withMipmaps) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    if (withMipmaps && !std::exchange(m_HasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture& GlTextures::Get(Texture& texture) {
    auto found = m_Entries.find(&texture);
    // A new texture may lie at the address of one that is gone.
    if (found != m_Entries.end() && found->second.source.expired()) m_Entries.erase(found);

    const auto [place, isNew] = m_Entries.try_emplace(&texture);
    Entry& entry = place->second;
    if (isNew) entry.source = texture.weak_from_this();
    if (texture.IsRenderTexture()) {
        if (isNew) entry.copy.MakeTarget(texture.Width(), texture.Height());
    } else if (isNew || entry.revision != texture.Revision()) {
        entry.copy.Upload(texture.CopyPixels());
        entry.revision = texture.Revision();
        entry.bytes = sizeof(Pixel) * texture.Width() * texture.Height();
    }
    entry.used = true;
    return entry.copy;
}

void GlTextures::EndFrame(double now) {
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.source.expired(); });

    std::vector<std::pair<double, const Texture*>> spare;
    for (auto& [texture, entry] : m_Entries) {
        if (std::exchange(entry.used, false)) {
            entry.lastUse = now;
        } else if (entry.bytes > 0) {
            spare.emplace_back(now - entry.lastUse, texture);
        }
    }
    std::ranges::sort(spare);
    std::size_t bytes = 0;
    for (const auto& [age, texture] : spare) {
        bytes += m_Entries.at(texture).bytes;
        if (bytes > kSpareBytes || age > kKeepSeconds) m_Entries.erase(texture);
    }
}

}  // namespace Quenby
