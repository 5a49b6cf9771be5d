#pragma once

#include <optional>
#include <span>

#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace Quenby {

/// A text turned into glyphs on one endless line, with the places where it may be broken.
/// Lengths are in units, at the style's own size.
struct ShapedText {
    enum class Break : char { Never, Allowed, Required };

    struct Character {
        const Typeface* face = nullptr;
        float size = 0;
        std::optional<Color> color;
        /// For italics that the face does not have.
        bool slanted = false;
        Break breakAfter = Break::Never;
        /// From the start of the text to its left edge.
        float x = 0;
        float advance = 0;
    };

    struct Glyph {
        unsigned id;
        int character;
        /// From the left edge of its character.
        Vec2 offset;
    };

    ShapedText(std::string_view text, const TextStyle& style);

    int Length() const { return static_cast<int>(codes.size()); }
    /// The left edge of a character; for Length(), the end of the text.
    float X(int index) const { return index < Length() ? characters[index].x : width; }
    /// Whether a character may hang beyond the end of a line.
    bool IsSpace(int index) const;
    /// The glyphs of the characters from `first` up to `end`.
    std::span<const Glyph> GlyphsOf(int first, int end) const;

    std::u32string codes;
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    float width = 0;
};

}  // namespace Quenby
