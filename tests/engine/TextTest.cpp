/*
 * Checks text on its way from bytes to pixels: decoding UTF-8, reading markup into styled spans,
 * breaking lines, placing carets and drawing glyphs. The paragraphs in kParagraphs serve twice:
 * they are laid out at many widths and held against line-breaking rules, then drawn in an
 * offscreen window and compared pixel by pixel with an empty screenshot. Font::SetLanguage changes
 * state shared by layouts, so one made before the change counts as stale.
 */
#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "host/desktop/DesktopWindow.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using TextTest = WorldTest;
constexpr float kAnyHeight = TextLayout::kUnbounded;

TEST(Utf8Test, RoundTripsAndSurvivesMalformedBytes) {
    EXPECT_EQ(Utf8::Decode("aя門😀"), U"aя門😀");
    EXPECT_EQ(Utf8::Encode(U"aя門😀"), "aя門😀");
    // The string ends at byte 4 and its last character takes bytes 1 to 3, so one step back lands
    // on 1.
    EXPECT_EQ(Utf8::Previous("a門", 4), 1u);
    // Cut short, too long a form, a surrogate, and a stray continuation.
    EXPECT_EQ(Utf8::Decode("\xE9\x96x\xC0\x80\xED\xA0\x80\x80"), U"\uFFFDx\uFFFD\uFFFD\uFFFD");
}

TEST(RichTextTest, StylesNestAndOtherBracketsShow) {
    const auto spans = RichText::Parse("a<b><color=#f008>b<size=40>c</size></color></b><color=\"red\">d");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FALSE(spans[0].style.bold);
    EXPECT_TRUE(spans[2].style.bold);
    EXPECT_EQ(spans[2].style.size, 40);
    // The short form #f008 has one hex digit for each channel, so alpha is 8 of 15.
    EXPECT_EQ(spans[2].style.color, (Color{1, 0, 0, 8 / 15.f}));
    EXPECT_EQ(spans[3].style.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(spans[3].style.bold);

    // None of these is a complete tag with a known name, a usable value and something to close, so
    // they stay as plain text.
    for (const char* text : {"1 < 2 > 0", "<3", "</b>", "<color=#12>x", "<size=-4>", "<bold>", "<", "<>"}) {
        EXPECT_EQ(RichText::Strip(text), text);
    }
}

TEST(RichTextTest, CutsKeepMarkupBalanced) {
    const char* text = "a<b>门<color=red>cd</color></b>e";
    // The index is the number of visible characters kept. At 2 the colour tag is left out, because
    // nothing inside it survives; at 4 both open tags are closed again; 6 exceeds the five
    // characters there are and gives the whole text.
    const char* cuts[] = {"",   "a", "a<b>门</b>", "a<b>门<color=red>c</color></b>", "a<b>门<color=red>cd</color></b>",
                          text, text};
    EXPECT_EQ(RichText::VisibleLength(text), 5);
    for (int count = 0; count < std::ssize(cuts); ++count) EXPECT_EQ(RichText::Cut(text, count), cuts[count]);
}

struct Paragraph {
    const char* language;
    const char* text;
    // True where a line break swallows the space between two words; the wrapping test puts it back
    // when it joins the lines.
    bool keepsWords;
};
constexpr Paragraph kParagraphs[] = {
    {"zh-Hans", "她说：“走廊尽头的门，昨天还锁着……”可是今天，钥匙（红色的）不见了！✓", false},
    {"zh-Hant", "她說：「走廊盡頭的門，昨天還鎖著……」可是今天，鑰匙（紅色的）不見了！", false},
    {"ja", "彼女は言った。「廊下のドアは、ずっと閉まっていたのに……」テオ、ちょっと待って！", false},
    {"ko", "그녀가 말했다. 복도 끝의 문은 어제까지 잠겨 있었는데, 오늘은 열쇠가 사라졌다!", true},
    {"en", "She said, “The door at the end wasn’t open yesterday.” Where is the key?", true},
    {"de", "Sie sagte: „Die Tür am Ende war gestern zu.“ Wo ist bloß der Schlüssel?", true},
    {"fr", "Elle a dit : « La porte du fond était fermée hier. » Où est la clé, ma sœur ?", true},
    {"ru", "Она сказала: «Дверь в конце ещё вчера была заперта». Где же ключ?", true}};

TEST_F(TextTest, EveryLanguageWrapsByItsRulesWithNoMissingGlyph) {
    constexpr std::u32string_view kNeverFirst = U"，。、！：）」”っょ?!:.,»", kNeverLast = U"（「„«";

    for (const auto& [language, text, keepsWords] : kParagraphs) {
        Font::SetLanguage(language);
        for (float width = 180; width < 400; width += 7) {
            SCOPED_TRACE(fmt::format("{} at {}", language, width));
            const TextLayout layout(text, {}, {width, kAnyHeight});
            EXPECT_LE(layout.Size().x, width + 0.1f);
            std::string joined;
            for (int i = 0; i < layout.LineCount(); ++i) {
                const std::u32string line = Utf8::Decode(layout.LineText(i));
                EXPECT_EQ(kNeverFirst.find(line.front()), kNeverFirst.npos) << layout.LineText(i);
                EXPECT_EQ(kNeverLast.find(line.back()), kNeverLast.npos) << layout.LineText(i);
                // A word in katakana, such as a name, stays on one line.
                const auto isKatakana = [](char32_t c) { return c >= U'ァ' && c <= U'ヺ'; };
                if (i > 0) {
                    const char32_t before = Utf8::Decode(layout.LineText(i - 1)).back();
                    EXPECT_FALSE(isKatakana(before) && isKatakana(line.front())) << layout.LineText(i);
                }
                joined += (keepsWords && i > 0 ? " " : "") + layout.LineText(i);
            }
            EXPECT_EQ(joined, text);
        }
    }
    EXPECT_EQ(CountLines("glyph"), 0);
    // A private-use character that is missing twice in one text is reported once.
    TextLayout("\U0010FF00\U0010FF00", {});
    EXPECT_EQ(CountLines("U+10FF00"), 1);
}

TEST_F(TextTest, MeasuresFitsAndTruncates) {
    const char* text = "The quick brown fox";
    const TextLayout free(text, {.size = 40});
    EXPECT_EQ(free.Size().y, 50);
    EXPECT_EQ(TextLayout(text, {.size = 40}, free.Size()).LineCount(), 1);
    // A line is 50 high at size 40, and the final newline opens a fourth, empty line. With spacing
    // 2, three steps of 100 and the last line's 50 make 350.
    EXPECT_EQ(TextLayout("a\n\nb\n", {.size = 40, .lineSpacing = 2}).Size().y, 350);
    EXPECT_EQ(TextLayout("", {.size = 40}).Size(), Vec2(0, 50));
    // Even a box without width takes one character a line, so the layout still comes to an end.
    EXPECT_EQ(TextLayout("abc", {}, {0, 0}).LineCount(), 3);
    EXPECT_EQ(TextLayout(text, {.size = 40, .truncate = true}, {130, 110}).LineCount(), 2);

    const TextLayout shrunk("Schlüsselbund", {.size = 40, .shrinkToFit = true}, {150, 500});
    EXPECT_EQ(shrunk.LineCount(), 1);
    // One size larger no longer fits, so the text was not shrunk by a whole size more than it had
    // to be.
    EXPECT_GT(TextLayout("Schlüsselbund", {.size = shrunk.FontSize() + 1}).Size().x, 150);

    EXPECT_FALSE(free.IsStale());
    Font::SetLanguage("ja");
    EXPECT_TRUE(free.IsStale());
}

TEST_F(TextTest, CaretsAndPointsAgree) {
    const Rect box{{-60, -100}, {60, 100}};
    const TextLayout layout("one two 三四五六\n", {.alignment = {0.5f, 0.5f}}, box.Size());
    ASSERT_EQ(layout.LineCount(), 3);
    for (int index = 0; index <= 13; ++index) EXPECT_EQ(layout.CaretAt(layout.Caret(index, box).Center(), box), index);
    // Index 8 is the first of the four ideographs, which fill the second of three lines. Centred
    // and 112 wide together, they start 56 to the left of the middle.
    EXPECT_EQ(layout.Caret(8, box).Center(), Vec2(-56, 0));
}

TEST_F(TextTest, GlyphsLandOnTheWindowsPixelsAndOutlastAFullAtlas) {
    DrawList list;
    list.Reset(0.83f);
    list.SetTransform({.origin = {0.3f, 0.4f}});
    TextLayout("Sharp 文字", {}).Draw(list, kWorldRect, {.outlineColor = Color::Black()});
    ASSERT_EQ(list.Batches().size(), 1u);
    // Neither the scale nor the origin falls on whole pixels, yet the glyphs are expected to be
    // sampled without blending.
    EXPECT_EQ(list.Batches()[0].filter, DrawList::Filter::Nearest);

    list.Reset();
    constexpr int kGlyphs = 60;
    for (char32_t code = U'一'; code < U'一' + kGlyphs; ++code) {
        TextLayout(Utf8::Encode({&code, 1}), {.size = 250}).Draw(list, kWorldRect, {});
    }
    // Six points, two triangles, for a glyph: all 60 are still in the list, even though they are
    // far too large to be cheap to keep in an atlas.
    EXPECT_EQ(list.Points().size(), kGlyphs * 6u);
}

// Each paragraph is drawn in a band of its own, in its own language, and the bands are put together in one picture:
// set QUENBY_TEST_SHOTS to a folder to keep it as languages.png and look at it.
TEST_F(TextTest, EveryLanguagesParagraphIsDrawnLineByLineInsideItsBox) {
    constexpr float kWidth = 400, kBand = kScreenSize.y / std::size(kParagraphs);
    DesktopWindow window("Test", DesktopWindow::Mode::Offscreen);
    const Bitmap empty = window.Screenshot();
    Bitmap together(empty.width, empty.height);

    for (int band = 0; band < std::ssize(kParagraphs); ++band) {
        Font::SetLanguage(kParagraphs[band].language);
        SCOPED_TRACE(kParagraphs[band].language);
        Object& box = Object::Create("Paragraph");
        box.SetSize({kWidth, kBand - 8});
        box.SetAnchoredPosition({0, kWorldRect.max.y - (band + 0.5f) * kBand});
        Text& text = box.Add<Text>();
        text.SetFontSize(24);
        text.SetText(kParagraphs[band].text);
        ASSERT_FALSE(text.Overflows());
        Step();

        const Bitmap drawn = window.Screenshot();
        // A bitmap has its bottom row first.
        const int bottom = (std::ssize(kParagraphs) - 1 - band) * kBand, top = bottom + kBand;
        const int left = (drawn.width - kWidth) / 2, right = left + kWidth;
        int inked = 0, lines = 0;
        bool inLine = false;
        for (int y = top - 1; y >= bottom; --y) {
            bool rowInked = false;
            for (int x = 0; x < drawn.width; ++x) {
                together.At(x, y) = drawn.At(x, y);
                const Pixel a = drawn.At(x, y), b = empty.At(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                ++inked;
                rowInked = true;
                // Since right is the first column outside the box, one pixel of ink is allowed
                // beyond either edge.
                EXPECT_TRUE(x >= left - 1 && x <= right) << "ink at " << x << ", " << y;
            }
            // A line is counted where an inked row follows a clean one, so two lines that touched
            // would count as one and fail the check below.
            lines += rowInked && !inLine;
            inLine = rowInked;
        }
        EXPECT_GT(inked, 1000);
        EXPECT_EQ(lines, text.Lines().LineCount()) << "every line is drawn, and apart from the next";
        box.DestroyNow();
    }
    EXPECT_EQ(CountLines("glyph"), 0);
    if (const char* folder = std::getenv("QUENBY_TEST_SHOTS")) together.SavePng(std::string(folder) + "/languages.png");
}

}  // namespace
}  // namespace Quenby
