#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace Quenby {

/// The pictures of the glyphs drawn so far, on shelves in a few textures. When those are full it starts afresh.
class GlyphAtlas {
public:
    /// The largest glyph size that it takes, in pixels.
    static constexpr float kLargestSize = 256;

    struct Entry {
        /// nullptr when nothing shows.
        Texture* page = nullptr;
        /// In pixels from the pen.
        Rect rect;
        Rect uv;
    };

    /// Valid until the next call.
    const Entry& Get(const Typeface& face, unsigned glyph, const GlyphLook& look);

private:
    struct Key {
        const Typeface* face;
        unsigned glyph;
        GlyphLook look;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Entry Add(const GlyphPicture& picture);
    void MakeRoom(int width, int height);

    std::unordered_map<Key, Entry, Hash> m_Entries;
    std::vector<Shared<Texture>> m_Pages;
    int m_X = 0, m_Y = 0, m_ShelfHeight = 0;
};

}  // namespace Quenby
