#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Quenby {

/// A text set in its object's rectangle. It can be measured straight after any change.
class Text : public Graphic {
public:
    static void Describe(Class<Text, Graphic>& c);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// Sets as much of a plain text as fits its rectangle, ended with "…" where it had to be cut.
    void SetTextEllipsized(std::string_view text);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    /// Without a font, the family decides.
    const Shared<Font>& GetFont() const { return m_Font; }
    void SetFont(Shared<Font> font);
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { m_Alignment = alignment; }
    bool IsRichText() const { return m_RichText; }
    void SetRichText(bool rich);
    bool Wraps() const { return m_Wrap; }
    void SetWrap(bool wrap);
    bool ShrinksToFit() const { return m_ShrinkToFit; }
    void SetShrinkToFit(bool shrink) { m_ShrinkToFit = shrink; }

    /// The width of its longest line when nothing is wrapped.
    float PreferredWidth() const;
    /// The height that it needs at its present width.
    float PreferredHeight() const;
    /// True when, even after shrinking, it does not fit its rectangle.
    bool Overflows() const;
    /// The lines as they are drawn.
    const TextLayout& Lines() const;

    /// What an input field adds to the picture, counted in characters.
    struct Marks {
        /// -1 for none.
        int caret = -1;
        int highlightFirst = 0, highlightEnd = 0;
    };
    void SetMarks(Marks marks) { m_Marks = marks; }

    LayoutSize Measure(Axis axis) const override;
    void Draw(DrawList& list) override;

private:
    /// A layout that is made again only when what it was made from has changed.
    class CachedLayout {
    public:
        const TextLayout& For(const std::string& text, const TextStyle& style, Vec2 box);

    private:
        std::string m_Text;
        TextStyle m_Style;
        Vec2 m_Box{0};
        TextLayout m_Layout;
    };

    TextStyle Style() const;
    TextStyle MeasuringStyle() const;
    void DrawMarks(DrawList& list, const Rect& box) const;

    std::string m_Text;
    Shared<Font> m_Font;
    Font::Family m_Family = Font::Family::Sans;
    float m_FontSize = 28;
    bool m_Bold = false, m_Italic = false;
    Alignment m_Alignment = Alignment::MiddleCenter;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    bool m_Wrap = true;
    bool m_Truncate = false;
    bool m_ShrinkToFit = false;
    float m_MinFontSize = 12;
    Color m_OutlineColor = Color::Clear();
    float m_OutlineWidth = 1.5f;
    Color m_ShadowColor = Color::Clear();
    Vec2 m_ShadowOffset{1, -1};

    Marks m_Marks;
    mutable CachedLayout m_Unbroken, m_AtWidth, m_InBox;
};

inline Enumerators EnumeratorsOf(Font::Family) { return {{"Sans", 0}, {"Serif", 1}}; }

}  // namespace Quenby
