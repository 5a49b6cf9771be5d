/*
 * Decodes a text, picks a face for each visible character, has the faces shape runs of characters
 * into glyphs, and marks where a line may or must end. The steps build on each other:
 * ReadCharacters fills `codes` and `characters` index for index, ShapeRun adds glyphs and
 * advances, and only then can the left edges be summed. Invisible characters keep their index but
 * have no face.
 */
#include "engine/text/ShapedText.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/text/Typefaces.h"
#include "engine/text/Utf8.h"

namespace Quenby {
namespace {

using Break = ShapedText::Break;

bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

/// Katakana spells names and borrowed words, which read as one; the middle dot between two of them may break.
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F); }

/// Small kana and the long-vowel mark belong to the syllable before them.
bool ContinuesSyllable(char32_t c) {
    constexpr std::u32string_view kMarks = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    return kMarks.find(c) != kMarks.npos;
}

/// Controls, joiners, direction marks and variation selectors: they have no glyph and no width.
bool IsInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

void ReadCharacters(ShapedText& shaped, std::string_view text, const TextStyle& style) {
    const Shared<Font> font = style.font ? style.font : Font::Sans();
    const std::string& language = Font::Language();
    const bool widePunctuation = (language.starts_with("zh") || language.starts_with("ja")) &&
                                 std::ranges::any_of(Utf8::Decode(text), IsEastAsian);
    auto& typefaces = PerWorld<Typefaces>();

    for (const auto& span : style.richText ? RichText::Parse(text) : std::vector<RichText::Span>{{text}}) {
        const Typefaces::Request request{font.Get(), style.bold || span.style.bold, style.italic || span.style.italic,
                                         widePunctuation};
        for (char32_t code : Utf8::Decode(span.text)) {
            // Before the test for invisible characters, which would leave a tab without width.
            if (code == U'\t') code = U' ';
            const Typeface* face = IsInvisible(code) ? nullptr : &typefaces.Choose(code, request);
            shaped.codes += code;
            shaped.characters.push_back({.face = face,
                                         .size = span.style.size.value_or(style.size),
                                         .color = span.style.color,
                                         .slanted = request.italic && face && !face->IsItalic()});
        }
    }
}

void ShapeRun(ShapedText& shaped, int first, int end) {
    const Typeface& face = *shaped.characters[first].face;
    for (const ShapedGlyph& glyph : face.Shape(shaped.codes, first, end, Font::Language())) {
        ShapedText::Character& character = shaped.characters[glyph.character];
        // Shape answers in font sizes, hence the factor. The offset includes the advance gathered
        // so far, so the second glyph of a character stands after the first: with advances of 0.5
        // at size 20, it starts 10 further on.
        shaped.glyphs.push_back(
            {glyph.id, glyph.character, glyph.offset * character.size + Vec2(character.advance, 0)});
        character.advance += glyph.advance * character.size;
    }
}

void FindBreaks(ShapedText& shaped) {
    [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
    const std::u32string& codes = shaped.codes;
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), Font::Language().c_str(),
                         breaks.data());
    // The last character is left out, as a break after it is no break within the text; a final
    // newline is marked below, for the empty line that it opens.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        // Korean has spaces, and reads better with its words kept whole; so does a word in katakana, a name above all.
        const bool insideWord = ((IsHangul(codes[i + 1]) || ContinuesSyllable(codes[i + 1])) && codes[i] != U' ') ||
                                (IsKatakana(codes[i]) && IsKatakana(codes[i + 1]));
        if (breaks[i] == LINEBREAK_MUSTBREAK) shaped.characters[i].breakAfter = Break::Required;
        // A word kept whole gives up its allowed breaks, never a required one.
        if (breaks[i] == LINEBREAK_ALLOWBREAK && !insideWord) shaped.characters[i].breakAfter = Break::Allowed;
    }
    if (codes.ends_with(U'\n')) shaped.characters.back().breakAfter = Break::Required;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
    ReadCharacters(*this, text, style);
    // A run ends where the face or the size changes. Two words in one face with a newline between
    // them make three runs, the middle one without a face and so not shaped.
    for (int first = 0, end = 0; first < Length(); first = end) {
        const Character& start = characters[first];
        while (end < Length() && characters[end].face == start.face && characters[end].size == start.size) ++end;
        // Moves on even if the size is not a number, which is unequal to itself and would hold the
        // loop here.
        end = std::max(end, first + 1);
        if (start.face) ShapeRun(*this, first, end);
    }
    for (Character& character : characters) {
        character.x = width;
        width += character.advance;
    }
    if (!codes.empty()) FindBreaks(*this);
}

bool ShapedText::IsSpace(int index) const {
    // Newlines count too, through IsInvisible, so they fall into a line's trailing space.
    return codes[index] == U' ' || codes[index] == U'\u3000' || IsInvisible(codes[index]);
}

// A binary search, which needs the glyphs in order of character. For glyphs of characters 0, 0, 1
// and 2, the range from 1 up to 2 is the third alone.
std::span<const ShapedText::Glyph> ShapedText::GlyphsOf(int first, int end) const {
    return {std::ranges::lower_bound(glyphs, first, {}, &Glyph::character),
            std::ranges::lower_bound(glyphs, end, {}, &Glyph::character)};
}

}  // namespace Quenby
