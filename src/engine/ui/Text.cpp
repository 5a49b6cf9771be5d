/*
 * Lays out, measures and draws a string inside its object's rectangle. The setters here pass
 * through Layout::Change, while measuring and drawing take a TextLayout from one of three caches
 * that compare their inputs on each request. A change therefore needs no explicit invalidation:
 * the next query sees it and rebuilds. Preferred sizes use a style with truncating and shrinking
 * off, whereas drawing uses the full style.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/text/Utf8.h"

namespace Quenby {

void Text::Describe(Class<Text, Graphic>& c) {
    c.Field("text", &Text::m_Text)
        .Field("font", &Text::m_Font)
        .Field("family", &Text::m_Family)
        .Field("fontSize", &Text::m_FontSize)
        .Field("bold", &Text::m_Bold)
        .Field("italic", &Text::m_Italic)
        .Field("alignment", &Text::m_Alignment)
        .Field("lineSpacing", &Text::m_LineSpacing)
        .Field("rich", &Text::m_RichText)
        .Field("wrap", &Text::m_Wrap)
        .Field("truncate", &Text::m_Truncate)
        .Field("shrink", &Text::m_ShrinkToFit)
        .Field("minFontSize", &Text::m_MinFontSize)
        .Field("outline", &Text::m_OutlineColor)
        .Field("outlineWidth", &Text::m_OutlineWidth)
        .Field("shadow", &Text::m_ShadowColor)
        .Field("shadowOffset", &Text::m_ShadowOffset)
        .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string text) { Layout::Change(*this, m_Text, std::move(text)); }
// The view must not point into m_Text, which each trial of the search replaces.
void Text::SetTextEllipsized(std::string_view text) {
    SetText(std::string(text));
    if (!Overflows()) return;
    // The longest beginning that fits with the mark: fitting only grows shorter as the beginning grows longer.
    constexpr std::string_view kEllipsis = "\u2026";
    // Trailing blanks go, so that the mark follows the last word directly.
    const auto cut = [&](int count) {
        std::string_view start = Utf8::Prefix(text, count);
        while (!start.empty() && (start.back() == ' ' || start.back() == '\n')) start.remove_suffix(1);
        return std::string(start) + std::string(kEllipsis);
    };
    // The whole text has just failed, and 0 is taken to fit untried, so the mark alone is the
    // least result. If 6 of 10 characters fit, the middles are 5, 7 and 6, ending with fits 6 and
    // fails 7.
    int fits = 0, fails = Utf8::Length(text);
    while (fails - fits > 1) {
        const int middle = (fits + fails) / 2;
        SetText(cut(middle));
        (Overflows() ? fails : fits) = middle;
    }
    // The last trial may have been one that failed, so the best cut is set again.
    SetText(cut(fits));
}

void Text::SetFontSize(float size) { Layout::Change(*this, m_FontSize, size); }
void Text::SetFont(Shared<Font> font) { Layout::Change(*this, m_Font, std::move(font)); }
void Text::SetRichText(bool rich) { Layout::Change(*this, m_RichText, rich); }
void Text::SetWrap(bool wrap) { Layout::Change(*this, m_Wrap, wrap); }

const TextLayout& Text::CachedLayout::For(const std::string& text, const TextStyle& style, Vec2 box) {
    // The text is compared last, only when everything else matches. The returned reference shows
    // new content once a later call brings different inputs.
    if (m_Layout.IsStale() || box != m_Box || style != m_Style || text != m_Text) {
        m_Layout = TextLayout(text, style, box);
        m_Text = text;
        m_Style = style;
        m_Box = box;
    }
    return m_Layout;
}

TextStyle Text::Style() const {
    // A font of its own wins. Without one, Sans leaves the font null and any other family takes
    // Font::Serif().
    return {.font = m_Font || m_Family == Font::Family::Sans ? m_Font : Font::Serif(),
            .size = m_FontSize,
            .bold = m_Bold,
            .italic = m_Italic,
            .richText = m_RichText,
            .alignment = FractionsOf(m_Alignment),
            .lineSpacing = m_LineSpacing,
            .wrap = m_Wrap,
            .truncate = m_Truncate,
            .shrinkToFit = m_ShrinkToFit,
            .minSize = m_MinFontSize};
}

TextStyle Text::MeasuringStyle() const {
    TextStyle style = Style();
    // A preferred size that was cut or shrunk to the present box would only confirm that box.
    style.truncate = style.shrinkToFit = false;
    return style;
}

// Both round up, so that a rectangle of the preferred size neither wraps nor shrinks the text for a rounding error.

float Text::PreferredWidth() const {
    return std::ceil(m_Unbroken.For(m_Text, MeasuringStyle(), Vec2(TextLayout::kUnbounded)).Size().x);
}

float Text::PreferredHeight() const {
    // The height depends on the present width, so the width has to be settled first.
    return std::ceil(m_AtWidth.For(m_Text, MeasuringStyle(), {GetObject().Size().x, TextLayout::kUnbounded}).Size().y);
}

const TextLayout& Text::Lines() const { return m_InBox.For(m_Text, Style(), GetObject().Size()); }

bool Text::Overflows() const {
    constexpr float kSlack = 0.5f;
    if (m_Text.empty()) return false;
    TextStyle uncut = Style();
    uncut.truncate = false;
    const Vec2 box = GetObject().Size();
    // A truncated layout has already been cut to the box and can't show the overflow, so an uncut
    // one is built for this call. Shrinking stays on in both cases. With the slack, a box 100 wide
    // accepts 100.4 and rejects 100.6.
    const Vec2 needed = m_Truncate ? TextLayout(m_Text, uncut, box).Size() : Lines().Size();
    return needed.x > box.x + kSlack || needed.y > box.y + kSlack;
}

LayoutSize Text::Measure(Axis axis) const {
    return {.preferred = axis == kAxisX ? PreferredWidth() : PreferredHeight()};
}

void Text::Draw(DrawList& list) {
    TextPaint paint{.color = DrawnColor(),
                    .outlineColor = m_OutlineColor,
                    .outlineWidth = m_OutlineWidth,
                    .shadowColor = m_ShadowColor,
                    .shadowOffset = m_ShadowOffset,
                    .material = GetMaterial().Get()};
    // Fully transparent text also skips its caret and highlight.
    if (paint.color.a <= 0) return;
    // An enabled Outline on the same object replaces this text's own outline colour and width.
    if (const Outline* outline = GetObject().TryGet<Outline>(); outline && outline->Enabled()) {
        paint.outlineColor = outline->GetColor();
        paint.outlineWidth = outline->Width();
    }
    const Rect box = GetObject().LocalRect();
    // Marks are drawn first, to lie behind the letters, and outside the empty test, so that an
    // empty field still shows its caret.
    DrawMarks(list, box);
    if (!m_Text.empty()) Lines().Draw(list, box, paint);
}

void Text::DrawMarks(DrawList& list, const Rect& box) const {
    constexpr Color kHighlight{0.45f, 0.65f, 1, 0.45f};
    constexpr Vec2 kHalfCaret{1, 0};
    // The end is exclusive: equal ends, as by default, highlight nothing.
    if (m_Marks.highlightEnd > m_Marks.highlightFirst) {
        const Rect span{Lines().Caret(m_Marks.highlightFirst, box).min, Lines().Caret(m_Marks.highlightEnd, box).max};
        list.AddQuad({}, span, kHighlight);
    }
    if (m_Marks.caret >= 0) {
        const Rect caret = Lines().Caret(m_Marks.caret, box);
        list.AddQuad({}, {caret.min - kHalfCaret, caret.max + kHalfCaret}, DrawnColor());
    }
}

}  // namespace Quenby
