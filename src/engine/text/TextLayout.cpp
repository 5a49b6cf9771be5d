/*
 * Breaks a shaped text into lines that suit a box, measures it, finds carets in it and draws it.
 * The text is shaped once, at the style's size; FitLines may then break it again at smaller scales
 * without shaping anew, so positions must be multiplied by the paragraph's scale. RectOf places a
 * line in a box, and drawing and both caret functions go through it, so that they agree. Each
 * layer is drawn through a GlyphPen, which takes glyph pictures from the world's atlas.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/base/List.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Utf8.h"

namespace Quenby {
namespace {

/// From the top of a line to its baseline, in font sizes. It centres both capitals and Chinese characters.
constexpr float kAscent = 1;
/// Lets a text fit a box that was made from its own measure.
constexpr float kSlack = 0.05f;

struct Line {
    /// Its characters; those from `visibleEnd` on are trailing space.
    int first = 0, visibleEnd = 0, end = 0;
    float width = 0, height = 0;
    /// Down from the top of the text.
    float top = 0;

    float Bottom() const { return top + height; }
};

/// A shaped text broken into lines, at `scale` times its size.
struct Paragraph {
    // Has at least one line: BreakLines adds one even for an empty text, and FitLines stops before
    // the last. Size and the caret functions rely on it.
    List<Line> lines;
    float scale = 1;
    bool splitsWord = false;

    Vec2 Size() const { return {std::ranges::max(lines, {}, &Line::width).width, lines.back().Bottom()}; }
    bool Fits(Vec2 box) const { return !splitsWord && glm::all(glm::lessThanEqual(Size(), box + kSlack)); }
};

/// Where the line that starts at `first` ends.
int FindLineEnd(const ShapedText& text, int first, float width, bool& splitsWord) {
    int lastChance = first;
    for (int i = first; i < text.Length(); ++i) {
        // The first character is taken however wide it is, or a narrow box would make no progress;
        // spaces never overflow. With four characters of 30 in a width of 100, the third a space,
        // the fourth reaches 120 and the line ends after the space.
        if (i > first && !text.IsSpace(i) && text.X(i + 1) - text.X(first) > width) {
            splitsWord |= lastChance == first;
            return lastChance == first ? i : lastChance;
        }
        if (text.characters[i].breakAfter == ShapedText::Break::Required) return i + 1;
        if (text.characters[i].breakAfter == ShapedText::Break::Allowed) lastChance = i + 1;
    }
    return text.Length();
}

Paragraph BreakLines(const ShapedText& text, const TextStyle& style, float width, float scale) {
    Paragraph paragraph{.scale = scale};
    // The box is brought to the shaped text's units: a width of 200 at scale 0.5 leaves room for
    // about 400.
    const float room = style.wrap ? (width + kSlack) / scale : TextLayout::kUnbounded;
    Line line;
    for (bool more = true; more;) {
        line.first = line.end;
        line.visibleEnd = line.end = FindLineEnd(text, line.first, room, paragraph.splitsWord);
        while (line.visibleEnd > line.first && text.IsSpace(line.visibleEnd - 1)) --line.visibleEnd;

        const bool isEmpty = line.first == line.end;
        float size = isEmpty ? style.size : 0;
        for (int i = line.first; i < line.end; ++i) size = std::max(size, text.characters[i].size);
        // `line` still holds the height of the line before, so this comes before the new height;
        // both are 0 at first.
        line.top += line.height * style.lineSpacing;
        line.height = size * scale * TextLayout::kLineHeight;
        line.width = (text.X(line.visibleEnd) - text.X(line.first)) * scale;
        paragraph.lines.push_back(line);
        // A required break after the last character opens one more, empty line; being empty, it
        // ends the loop.
        more =
            line.end < text.Length() || (!isEmpty && text.characters.back().breakAfter == ShapedText::Break::Required);
    }
    return paragraph;
}

Paragraph FitLines(const ShapedText& text, const TextStyle& style, Vec2 box) {
    Paragraph paragraph = BreakLines(text, style, box.x, 1);
    // Tries whole sizes downwards: 24.5 goes on with 24, then 23. If none fits, the smallest tried
    // stays.
    for (float size = std::ceil(style.size) - 1;
         style.shrinkToFit && size >= std::max(style.minSize, 1.f) && !paragraph.Fits(box); --size) {
        paragraph = BreakLines(text, style, box.x, size / style.size);
    }
    while (style.truncate && paragraph.lines.Count() > 1 && paragraph.lines.back().Bottom() > box.y + kSlack) {
        paragraph.lines.pop_back();
    }
    return paragraph;
}

/// Adds glyphs at the window's resolution. Upright text at its own size lands on whole pixels.
class GlyphPen {
public:
    GlyphPen(DrawList& list, const Material* material) : m_List(list), m_Material(material) {
        const Affine& transform = list.Transform();
        m_Snaps = glm::distance(transform.xAxis, {1, 0}) + glm::distance(transform.yAxis, {0, 1}) < kUnscaled;
        // Sizes come in steps, so that a text that grows is not rasterized anew for every frame.
        const float scale = std::max({glm::length(transform.xAxis), glm::length(transform.yAxis), kSmallestScale});
        // Rounds up to a third of a doubling: scales of 1.1 and 1.2 both use 1.26. The small
        // deduction keeps a scale of just over 1 at step 0.
        const float step = std::ceil(std::log2(scale) * kStepsPerDoubling - kUnscaled);
        m_PixelsPerUnit = list.PixelsPerUnit() * (m_Snaps ? 1 : std::exp2(step / kStepsPerDoubling));
    }

    Vec2 Snap(Vec2 place) const {
        if (!m_Snaps) return place;
        const Vec2 pixel = WorldToScreen(m_List.Transform().Point(place)) * m_PixelsPerUnit;
        return place + (glm::floor(pixel + 0.5f) - pixel) / m_PixelsPerUnit;
    }

    /// `place` counts from the snapped `origin`; `outline` is in units.
    void Add(const ShapedText& text, const ShapedText::Glyph& glyph, float size, Vec2 origin, Vec2 place, Color color,
             float outline) {
        const ShapedText::Character& character = text.characters[glyph.character];
        // Holds the picture within the atlas limit: at size 400 the density is at most 0.64, and
        // dividing by it below brings the quad back to full size.
        const float density = std::min(m_PixelsPerUnit, GlyphAtlas::kLargestSize / size);
        // Letters are set to a third of a pixel, or their spacing looks uneven; wide characters have no need of it.
        const float grain = character.advance < character.size * kWideCharacter ? 3 : 1;
        // A narrow letter at 7.4 pixels goes to 7 1/3. The 7 places the quad, and the third goes
        // into the look as a shift, so position asks for at most three pictures of a glyph.
        const Vec2 pixel(std::floor(place.x * density * grain + 0.5f) / grain, std::floor(place.y * density + 0.5f));
        const GlyphLook look{ToFixed(size * density), ToFixed(glm::fract(pixel.x)), ToFixed(outline * density),
                             character.slanted};

        const GlyphAtlas::Entry& entry = m_Atlas.Get(*character.face, glyph.id, look);
        if (!entry.page) return;
        const Vec2 pen = glm::floor(pixel);
        m_List.AddQuad({entry.page, m_Material},
                       {origin + (pen + entry.rect.min) / density, origin + (pen + entry.rect.max) / density}, color,
                       entry.uv);
    }

private:
    static constexpr float kUnscaled = 0.0001f, kSmallestScale = 0.25f, kStepsPerDoubling = 3, kWideCharacter = 0.9f;

    // Whole 64ths, so that nearly equal looks share one atlas entry.
    static int ToFixed(float pixels) { return static_cast<int>(pixels * 64 + 0.5f); }

    DrawList& m_List;
    const Material* m_Material;
    GlyphAtlas& m_Atlas = PerWorld<GlyphAtlas>();
    bool m_Snaps;
    float m_PixelsPerUnit;
};

}  // namespace

struct TextLayout::Data {
    /// The shadow, the outline or the characters themselves.
    struct Layer {
        Color color;
        Vec2 offset{0};
        float outline = 0;
        bool takesMarkupColors = false;
    };

    Data(std::string_view source, const TextStyle& style, Vec2 box)
        : text(source, style), paragraph(FitLines(text, style, box)), alignment(style.alignment), size(style.size) {}

    Rect RectOf(const Line& line, const Rect& box) const {
        // Heights grow upwards here. An alignment of 1 puts the text at the top of the box and 0
        // at the bottom: 40 of text in a box from 0 to 100, at 0.5, has its top at 70.
        const float textTop = box.max.y - (box.Size().y - paragraph.lines.back().Bottom()) * (1 - alignment.y);
        const float left = box.min.x + (box.Size().x - line.width) * alignment.x;
        return {{left, textTop - line.Bottom()}, {left + line.width, textTop - line.top}};
    }

    /// From the start of a line to the left edge of one of its characters.
    float OffsetIn(const Line& line, int index) const { return (text.X(index) - text.X(line.first)) * paragraph.scale; }

    void Draw(DrawList& list, GlyphPen& pen, const Rect& box, const Layer& layer) const {
        for (const Line& line : paragraph.lines) {
            const Rect rect = RectOf(line, box);
            if (!list.IsInSight({rect.min - line.height, rect.max + line.height})) continue;
            // Dividing by kLineHeight gives back the line's largest font size, which sets the
            // baseline. Snapping the origin once moves the line as a whole and keeps its spacing.
            const Vec2 origin =
                pen.Snap(Vec2(rect.min.x, rect.max.y - line.height / kLineHeight * kAscent) + layer.offset);
            for (const ShapedText::Glyph& glyph : text.GlyphsOf(line.first, line.visibleEnd)) {
                const ShapedText::Character& character = text.characters[glyph.character];
                Color color = layer.takesMarkupColors ? character.color.value_or(layer.color) : layer.color;
                // Markup alpha counts in every layer, so the shadow and outline of a faded letter
                // fade with it.
                color.a = layer.color.a * (character.color ? character.color->a : 1);
                const Vec2 place = Vec2(OffsetIn(line, glyph.character), 0) + glyph.offset * paragraph.scale;
                pen.Add(text, glyph, character.size * paragraph.scale, origin, place, color, layer.outline);
            }
        }
    }

    // Declared before `paragraph`, whose initializer reads it.
    ShapedText text;
    Paragraph paragraph;
    Vec2 alignment;
    float size;
    std::string language = Font::Language();
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize)
    : m_Data(std::make_shared<Data>(text, style, boxSize)) {}

bool TextLayout::IsStale() const { return !m_Data || m_Data->language != Font::Language(); }

Vec2 TextLayout::Size() const { return m_Data ? m_Data->paragraph.Size() : Vec2(0); }

int TextLayout::LineCount() const { return m_Data ? m_Data->paragraph.lines.Count() : 0; }

std::string TextLayout::LineText(int line) const {
    if (!m_Data) FailIndex(line, 0);
    const Line& found = m_Data->paragraph.lines[line];
    return Utf8::Encode(std::u32string_view(m_Data->text.codes).substr(found.first, found.visibleEnd - found.first));
}

float TextLayout::FontSize() const { return m_Data ? m_Data->size * m_Data->paragraph.scale : 0; }

Rect TextLayout::Caret(int index, const Rect& box) const {
    if (!m_Data) return {};
    const List<Line>& lines = m_Data->paragraph.lines;
    index = std::clamp(index, 0, lines.back().end);
    // The last line that starts at or before the index. With starts 0 and 5, index 5 belongs to
    // the second line, not the end of the first.
    const Line& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &Line::first));
    Rect caret = m_Data->RectOf(line, box);
    caret.max.x = caret.min.x += m_Data->OffsetIn(line, index);
    return caret;
}

int TextLayout::CaretAt(Vec2 point, const Rect& box) const {
    if (!m_Data) return 0;
    const List<Line>& lines = m_Data->paragraph.lines;
    const Line* line = &lines.front();
    while (line != &lines.back() && point.y < m_Data->RectOf(*line, box).min.y) ++line;

    const float x = point.x - m_Data->RectOf(*line, box).min.x;
    // The end of any other line is the start of the next, as Caret sees it, so a point past its
    // right edge gets the place before its last character.
    const int last = line == &lines.back() ? line->end : line->end - 1;
    // Passes a character once the point is beyond its middle: for one from 0 to 20, 9 stays before
    // it and 11 goes after.
    int index = line->first;
    while (index < last && x > (m_Data->OffsetIn(*line, index) + m_Data->OffsetIn(*line, index + 1)) / 2) ++index;
    return index;
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextPaint& paint) const {
    if (!m_Data || paint.color.a <= 0) return;
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.color.a); };
    const float outline = paint.outlineColor.a > 0 ? paint.outlineWidth : 0;
    // Back to front. The shadow takes the outline's width too, to match the outlined letters it
    // lies under.
    const Data::Layer layers[] = {{.color = faded(paint.shadowColor), .offset = paint.shadowOffset, .outline = outline},
                                  {.color = faded(paint.outlineColor), .outline = outline},
                                  {.color = paint.color, .takesMarkupColors = true}};
    GlyphPen pen(list, paint.material);
    for (const Data::Layer& layer : layers) {
        if (layer.color.a > 0) m_Data->Draw(list, pen, box, layer);
    }
}

}  // namespace Quenby
