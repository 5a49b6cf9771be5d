#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace Quenby {

/// Pixels as GL takes them, with premultiplied alpha so that filtering leaves no dark fringe. Made on any thread.
struct GlPixels {
    explicit GlPixels(Bitmap bitmap);

    Bitmap bitmap;
    bool opaque;
};

/// A texture in GL.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Upload(GlPixels pixels);
    void Upload(Bitmap bitmap) { Upload(GlPixels(std::move(bitmap))); }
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
    /// Decodes on two threads those of these pictures that Get would decode one after another, and uploads them:
    /// a room that has just opened then waits about as long as its largest picture takes, rather than all of them.
    void Prefetch(std::span<Texture* const> textures);
    /// Whether GL holds the picture as it is now.
    bool IsCurrent(const Texture& texture) const;
    /// Counts a copy as used in this frame: it is on show, though the frame did not draw over it.
    void Touch(const Texture& texture);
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
        /// Decoded ahead of its frame, and not drawn in it yet.
        bool unproven = false;
        double lastUse = 0;
    };

    Entry& Put(Texture& texture, GlPixels pixels);

    std::unordered_map<const Texture*, Entry> m_Entries;
};

}  // namespace Quenby
