#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace Quenby {

class DrawList;
class Material;

/// All that decides where the characters of a text go.
struct TextStyle {
    /// Empty for the sans family.
    Shared<Font> font;
    float size = 28;
    bool bold = false, italic = false;
    bool richText = true;
    /// Where the lines sit in the box, as fractions: (0, 1) is top left and (0.5, 0.5) the middle.
    Vec2 alignment{0, 1};
    /// Multiplies the distance between lines, which is TextLayout::kLineHeight times the size.
    float lineSpacing = 1;
    bool wrap = true;
    /// Leaves out the lines that do not fit the box's height, all but the first.
    bool truncate = false;
    /// Takes the largest whole size down to `minSize` at which the text fits the box without splitting a word.
    bool shrinkToFit = false;
    float minSize = 10;

    bool operator==(const TextStyle&) const = default;
};

/// How a laid-out text is coloured. An outline or shadow shows when its colour has any alpha.
struct TextPaint {
    /// Markup replaces it, but for its alpha, which fades everything.
    Color color = Color::White();
    Color outlineColor = Color::Clear();
    float outlineWidth = 1.5f;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{1, -1};
    const Material* material = nullptr;
};

/// A text shaped and broken into lines for a box. It needs no GL context and is cheap to copy; keep it for as long as
/// the text, the style and the box's size stay the same and it is not stale. Places are in units, y up.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    /// An empty text, and stale.
    TextLayout() = default;
    /// Leave the box out to measure a text on unbroken lines, and its height to measure it at a given width.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize = Vec2(kUnbounded));

    /// True once the language has changed.
    bool IsStale() const;
    /// The width of the longest line, and the height of all. An empty text has one empty line.
    Vec2 Size() const;
    int LineCount() const;
    /// The characters of a line without markup and trailing space.
    std::string LineText(int line) const;
    /// The size after shrinking to fit.
    float FontSize() const;

    // `box` is where the box lies in the caller's space. Carets count visible characters, not bytes.

    /// The caret before that character, as a rectangle of no width and the height of its line.
    Rect Caret(int index, const Rect& box) const;
    /// The caret nearest to a point.
    int CaretAt(Vec2 point, const Rect& box) const;
    void Draw(DrawList& list, const Rect& box, const TextPaint& paint) const;

private:
    struct Data;
    std::shared_ptr<const Data> m_Data;
};

}  // namespace Quenby
