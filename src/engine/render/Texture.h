#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/Resource.h"
#include "engine/render/Bitmap.h"

namespace Quenby {

/// A picture that can be drawn, read and written. Pixel (0, 0) is at the bottom left. It needs no GL context: the
/// renderer keeps its own copy, and takes a new one after each Apply.
class Texture : public Resource, public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    static Shared<Texture> Create(int width, int height, Color fill = Color::Clear());
    static Shared<Texture> Create(Bitmap bitmap);
    /// From the bytes of a PNG or JPEG; other bytes raise an Error.
    static Shared<Texture> Decode(std::string_view bytes);
    /// A picture that is decoded when first needed and let go when long unused. One that cannot be decoded is logged
    /// once and reads as clear.
    static Shared<Texture> CreateLazy(std::string name, int width, int height, std::function<std::string()> readBytes);
    /// A target for a camera or a Blit. Its pixels live in the renderer alone, and read as clear.
    static Shared<Texture> CreateRenderTexture(int width, int height);

    Texture(Key, std::string name, int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {m_Width, m_Height}; }

    /// A place outside the picture gives the nearest pixel inside.
    Color GetPixel(int x, int y) const;
    /// A place outside the picture is passed over.
    void SetPixel(int x, int y, Color color);
    /// Shows what was written. It is cheap: the upload waits for the next frame that is drawn.
    void Apply();

    /// All pixels at once, valid to the end of the frame.
    const Bitmap& Pixels() const;
    Bitmap& EditPixels();
    bool IsDecoded() const { return !m_Bitmap.pixels.empty(); }

    // For the renderer.

    bool IsRenderTexture() const { return m_IsRenderTexture; }
    int Revision() const { return m_Revision; }
    /// The pixels to keep or change; a lazy picture does not hold on to them.
    Bitmap CopyPixels() const;

private:
    friend class DecodedPictures;

    Bitmap Load() const;

    int m_Width, m_Height;
    mutable Bitmap m_Bitmap;
    std::function<std::string()> m_ReadBytes;
    mutable bool m_WasRead = false;
    mutable bool m_Broken = false;
    bool m_IsRenderTexture = false;
    int m_Revision = 0;
};

}  // namespace Quenby
