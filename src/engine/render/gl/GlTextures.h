#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace Quenby {

/// A texture in GL, with premultiplied alpha so that filtering leaves no dark fringe.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Upload(Bitmap bitmap);
    /// Makes it something to draw into, opaque black at first.
    void MakeTarget(int width, int height);

    void Bind(int unit, bool withMipmaps = false);
    unsigned Framebuffer() const { return m_Framebuffer; }
    bool IsOpaque() const { return m_Opaque; }

private:
    unsigned m_Texture = 0, m_Framebuffer = 0;
    bool m_Opaque = false, m_HasMipmaps = false;
};

/// GL's copies of the textures being drawn.
class GlTextures {
public:
    /// Decodes and uploads it if it is new or has changed.
    GlTexture& Get(Texture& texture);
    /// Lets go of the copies whose texture is gone or long unused, and of the oldest beyond the budget.
    void EndFrame(double now);

private:
    struct Entry {
        GlTexture copy;
        std::weak_ptr<Texture> source;
        int revision = 0;
        /// Zero for a render texture, which cannot be made again and so stays.
        std::size_t bytes = 0;
        bool used = false;
        double lastUse = 0;
    };

    std::unordered_map<const Texture*, Entry> m_Entries;
};

}  // namespace Quenby
