#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Quenby {
namespace {

/// Small, since a page is uploaded whole whenever it gains a glyph.
constexpr int kPageSide = 512;
constexpr std::size_t kMostPages = 8;
/// Clear pixels around a glyph, so that its edge is soft when it is turned or scaled.
constexpr int kMargin = 1;

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.face);
    for (const int part : {static_cast<int>(key.glyph), key.look.size, key.look.shift, key.look.outline}) {
        hash = hash * 1'000'003 + part;
    }
    return hash;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Typeface& face, unsigned glyph, const GlyphLook& look) {
    const Key key{&face, glyph, look};
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) return found->second;
    const Entry entry = Add(face.Rasterize(glyph, look));
    return m_Entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphPicture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    if (bitmap.pixels.empty() || std::max(width, height) > kPageSide) return {};

    MakeRoom(width, height);
    Texture& page = *m_Pages.back();
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.width, &page.EditPixels().At(m_X + kMargin, m_Y + kMargin + y));
    }
    page.Apply();

    const Vec2 place(m_X, m_Y), size(width, height), corner = picture.corner - Vec2(kMargin);
    m_X += width;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return {&page, {corner, corner + size}, {place / page.Size(), (place + size) / page.Size()}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (m_X + width > kPageSide) {
        m_X = 0;
        m_Y += std::exchange(m_ShelfHeight, 0);
    }
    if (!m_Pages.empty() && m_Y + height <= kPageSide) return;

    if (m_Pages.size() == kMostPages) {
        // A draw list keeps the pages that it already uses.
        m_Pages.clear();
        m_Entries.clear();
    }
    m_Pages.push_back(Texture::Create(kPageSide, kPageSide));
    m_X = m_Y = m_ShelfHeight = 0;
}

}  // namespace Quenby
