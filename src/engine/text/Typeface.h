#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Quenby {

/// A glyph placed by shaping, in ems.
struct ShapedGlyph {
    unsigned id;
    /// The index of the first character that it stands for.
    int character;
    Vec2 offset;
    float advance;
};

/// How a glyph is turned into pixels. Lengths are in 64ths of a pixel.
struct GlyphLook {
    int size = 0;
    int shift = 0;
    /// How far the shape is grown on every side.
    int outline = 0;
    bool slanted = false;

    bool operator==(const GlyphLook&) const = default;
};

/// A glyph in white, with its coverage for alpha. It has no pixels when nothing shows.
struct GlyphPicture {
    Bitmap bitmap;
    /// The bottom left corner, in pixels from the pen.
    Vec2 corner{0};
};

/// One face of a font file, for shaping and drawing.
class Typeface {
public:
    /// The file is mapped, so only the parts in use take memory. Both give nullptr for what is not a font.
    static std::shared_ptr<Typeface> OpenFile(const std::string& path, int index);
    static std::shared_ptr<Typeface> OpenBytes(std::string_view bytes);

    struct Handles;
    explicit Typeface(std::unique_ptr<Handles> handles);
    ~Typeface();

    bool Has(char32_t character) const;
    bool IsItalic() const;
    /// Shapes the characters from `first` up to `end`, left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int end, const std::string& language) const;
    GlyphPicture Rasterize(unsigned glyph, const GlyphLook& look) const;

private:
    std::unique_ptr<Handles> m_Handles;
};

}  // namespace Quenby
