/*
 * Holds a picture's pixels and, for lazy textures, decodes them on first reading and drops them
 * again when idle. Pixels loads the bitmap, marks it as read and registers the texture with
 * DecodedPictures, whose sweep clears the mark and frees what stayed unmarked since the sweep
 * before. An empty m_Bitmap is what says that nothing is decoded. EditPixels cuts a texture off
 * from its source, which ends this cycle.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {

/// Lets go of the pixels of lazy textures that were not read between two sweeps.
class DecodedPictures : public Tracked {
public:
    DecodedPictures() { World::Current().AddSystem(Phase::Commit, {this, &DecodedPictures::SweepIfDue}); }

    void Add(const Texture& texture) {
        m_Textures.push_back(texture.weak_from_this());
        m_PixelsSinceSweep += texture.m_Bitmap.pixels.size();
    }

private:
    static constexpr double kSweepSeconds = 5;
    /// Decoding this much brings the next sweep forward.
    static constexpr std::size_t kSweepPixels = 2'000'000;

    void SweepIfDue() {
        // Two pictures of 1000 by 1000 pixels reach the limit of 2,000,000 and bring on a sweep
        // before the five seconds are up.
        if (Time::RealNow() < m_LastSweep + kSweepSeconds && m_PixelsSinceSweep < kSweepPixels) return;
        m_LastSweep = Time::RealNow();
        m_PixelsSinceSweep = 0;
        std::erase_if(m_Textures, [](const std::weak_ptr<const Texture>& entry) {
            const auto texture = entry.lock();
            // Without m_ReadBytes the pixels are the only copy, so they stay and just the entry
            // goes.
            if (!texture || !texture->m_ReadBytes) return true;
            // With sweeps at seconds 5 and 10, a picture read at second 1 is kept by the first,
            // which clears the mark, and freed by the second if not read in between.
            if (std::exchange(texture->m_WasRead, false)) return false;
            texture->m_Bitmap = {};
            return true;
        });
    }

    std::vector<std::weak_ptr<const Texture>> m_Textures;
    double m_LastSweep = Time::RealNow();
    std::size_t m_PixelsSinceSweep = 0;
};

Texture::Texture(Key, std::string name, int width, int height)
    : Resource(std::move(name)), m_Width(width), m_Height(height) {
    // Sides of at least 1 also mean that a decoded bitmap is not empty, which IsDecoded relies on.
    if (width < 1 || height < 1) Fail("The picture \"{}\" cannot be {} by {} pixels.", Name(), width, height);
}

Shared<Texture> Texture::Create(int width, int height, Color fill) {
    return Create(Bitmap(width, height, Pixel::From(fill)));
}

Shared<Texture> Texture::Create(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(Key{}, "", bitmap.width, bitmap.height);
    texture->m_Bitmap = std::move(bitmap);
    return texture;
}

Shared<Texture> Texture::Decode(std::string_view bytes) { return Create(Bitmap::Decode(bytes)); }

Shared<Texture> Texture::CreateLazy(std::string name, int width, int height, std::function<std::string()> readBytes) {
    auto texture = std::make_shared<Texture>(Key{}, std::move(name), width, height);
    texture->m_ReadBytes = std::move(readBytes);
    return texture;
}

Shared<Texture> Texture::CreateRenderTexture(int width, int height) {
    auto texture = std::make_shared<Texture>(Key{}, "", width, height);
    texture->m_IsRenderTexture = true;
    return texture;
}

Color Texture::GetPixel(int x, int y) const {
    return Pixels().At(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    Bitmap& bitmap = EditPixels();
    if (bitmap.Contains(x, y)) bitmap.At(x, y) = Pixel::From(color);
}

void Texture::Apply() { ++m_Revision; }

const Bitmap& Texture::Pixels() const {
    m_WasRead = true;
    if (!IsDecoded()) {
        m_Bitmap = Load();
        if (m_ReadBytes && World::Exists() && !World::Current().IsClosing()) PerWorld<DecodedPictures>().Add(*this);
    }
    return m_Bitmap;
}

Bitmap& Texture::EditPixels() {
    // Has to come first, as it may need m_ReadBytes to load.
    Pixels();
    // What is written could not be decoded again.
    m_ReadBytes = nullptr;
    return m_Bitmap;
}

// Neither stores a loaded bitmap nor marks it as read, so copying does not put off a release.
Bitmap Texture::CopyPixels() const { return IsDecoded() ? m_Bitmap : Load(); }

Bitmap Texture::Load() const {
    if (m_ReadBytes && !m_Broken) {
        try {
            Bitmap bitmap = Bitmap::Decode(m_ReadBytes());
            if (bitmap.width != m_Width || bitmap.height != m_Height) {
                Fail("It is {} by {} pixels instead of {} by {}.", bitmap.width, bitmap.height, m_Width, m_Height);
            }
            return bitmap;
        } catch (const Error& error) {
            // Keeps later calls from decoding and logging again; they get the blank bitmap below,
            // in the size that was promised.
            m_Broken = true;
            LogError("The picture \"{}\" cannot be shown. {}", Name(), error.what());
        }
    }
    return {m_Width, m_Height};
}

}  // namespace Quenby
