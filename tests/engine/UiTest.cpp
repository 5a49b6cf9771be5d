/*
 * Builds small scenes of boxes, plays a user through m_Player, and checks what widgets draw, where
 * layouts put things and which callbacks run. Drawing is judged by its area and bounds, which
 * Drawn adds up from the triangles. Input goes to screen points that At works out from the middle
 * of the view. Layout results are mostly read after a Step, while text measures and RebuildNow
 * give theirs at once.
 */
#include "UiScene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Quenby {
namespace {

using Kind = InputEvent::Kind;
using UiTest = UiScene;
using LayoutTest = UiScene;

constexpr const char* kLongLine = "The tram left an hour ago, and nobody at the stop remembers seeing her get on.";

/// The area of all the triangles that an object draws, and the rectangle around them.
std::pair<float, Rect> Drawn(const Object& object) {
    DrawList list;
    DrawTree(object, list);
    const auto points = list.Points();
    float area = 0;
    // Starts inside out, so that the first point replaces both corners. An object that draws
    // nothing keeps these bounds and has an area of 0.
    Rect bounds{Vec2(1e6), Vec2(-1e6)};
    for (std::size_t i = 0; i < points.size(); i += 3) {
        const Vec2 a = points[i + 1].world - points[i].world;
        const Vec2 b = points[i + 2].world - points[i].world;
        // Half the cross product of two sides is the triangle's area. The absolute value makes the
        // winding irrelevant, and triangles that overlap are counted twice.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    for (const auto& point : points) bounds = {glm::min(bounds.min, point.world), glm::max(bounds.max, point.world)};
    return {area, bounds};
}

TEST_F(UiTest, AnImageDrawsThePartThatIsFilled) {
    // The box spans -50 to 50, and an amount of 1.5 counts as 1. A radial fill starts at the top
    // and runs clockwise: 0.375 is 135 degrees, the right half without the wedge below its lower
    // corner, 5000 - 1250 = 3750. Reversed, a quarter covers the upper left.
    const struct {
        FillMethod method;
        bool reversed;
        float amount, area;
        Rect bounds;
    } cases[] = {
        {FillMethod::Horizontal, false, 0.25f, 2500, {{-50, -50}, {-25, 50}}},
        {FillMethod::Horizontal, false, 1.5f, 10000, {{-50, -50}, {50, 50}}},
        {FillMethod::Vertical, true, 0.25f, 2500, {{-50, 25}, {50, 50}}},
        {FillMethod::Radial, false, 0.375f, 3750, {{0, -50}, {50, 50}}},
        {FillMethod::Radial, true, 0.25f, 2500, {{-50, 0}, {0, 50}}},
    };
    Object& box = Box("box", nullptr);
    Image& image = *box.Get<Image>();
    image.SetType(ImageType::Filled);
    for (const auto& one : cases) {
        image.SetFillMethod(one.method, one.reversed);
        image.SetFillAmount(one.amount);
        const auto [area, bounds] = Drawn(box);
        EXPECT_NEAR(area, one.area, 1);
        EXPECT_LT(glm::distance(bounds.min, one.bounds.min) + glm::distance(bounds.max, one.bounds.max), 0.01f);
    }
    image.SetAlpha(0);
    EXPECT_EQ(Drawn(box).first, 0);
}

TEST_F(UiTest, ASlicedImageKeepsItsBordersAndAnotherItsAspect) {
    Object& box = Box("box", nullptr, {0, 0}, {400, 30});
    Image& image = *box.Get<Image>();
    image.SetSprite(Sprite::Create(PatchSprite({{0, 0}, {20, 100}})->GetTexture(), {20, 20, 20, 20}));
    image.SetType(ImageType::Sliced);
    EXPECT_NEAR(Drawn(box).first, 400 * 30, 1);
    // The left edge is at -200, so these two points lie 15 and 30 inside it. The opaque strip of
    // 20 keeps its width and misses the second; stretched with the picture it would be 80 wide and
    // cover both.
    EXPECT_EQ(image.PictureAlphaAt({-185, 5}), 1);
    EXPECT_EQ(image.PictureAlphaAt({-170, 5}), 0);

    image.SetType(ImageType::Simple);
    image.SetPreserveAspect(true);
    EXPECT_NEAR(Drawn(box).first, 30 * 30, 1);
    image.SetNativeSize();
    EXPECT_EQ(box.Size(), Vec2(100, 100));
}

TEST_F(UiTest, TextIsMeasuredStraightAfterItIsSet) {
    Text& text = Node("text", nullptr, {0, 0}, {300, 80}).Add<Text>();
    text.SetText("Hello");
    const Vec2 oneLine{text.PreferredWidth(), text.PreferredHeight()};
    EXPECT_GT(oneLine.x, 30);
    EXPECT_FALSE(text.Overflows());
    text.SetText("<color=red>Hello</color>");
    EXPECT_EQ(text.PreferredWidth(), oneLine.x);

    text.SetText(kLongLine);
    EXPECT_GT(text.PreferredWidth(), 600);
    EXPECT_GE(text.PreferredHeight(), 3 * oneLine.y - 1);
    EXPECT_TRUE(text.Overflows());
    text.SetShrinkToFit(true);
    EXPECT_FALSE(text.Overflows());
    EXPECT_LT(text.Lines().FontSize(), text.FontSize());
}

TEST_F(UiTest, AnEllipsizedTextKeepsAsMuchAsFitsAndMarksTheCut) {
    Text& text = Node("text", nullptr, {0, 0}, {300, 80}).Add<Text>();
    text.SetTextEllipsized("Hello");
    EXPECT_EQ(text.GetText(), "Hello");

    text.SetTextEllipsized(kLongLine);
    const std::string& cut = text.GetText();
    EXPECT_FALSE(text.Overflows()) << cut;
    ASSERT_TRUE(cut.ends_with("\u2026"));
    const std::string kept = cut.substr(0, cut.size() - std::string_view("\u2026").size());
    EXPECT_TRUE(std::string_view(kLongLine).starts_with(kept));
    // One word more would not have fitted.
    const std::size_t next = std::string_view(kLongLine).find(' ', kept.size() + 1);
    text.SetText(std::string(kLongLine).substr(0, next) + "\u2026");
    EXPECT_TRUE(text.Overflows());
}

TEST_F(UiTest, AButtonClicksOnlyWhileItMayAndTintsWithoutChangingItsColour) {
    int clicks = 0;
    const Action count = Unowned([&] { ++clicks; });
    Object& panel = Box("panel", nullptr);
    // The panel's button counts into the same variable, so a total of 1 shows that a click on the
    // inner button does not reach its parent as well, and neither does a tap while the inner one
    // is not interactable.
    panel.Add<Button>().onClick.AddListener(count);
    Object& box = Box("button", &panel);
    Image& image = *box.Get<Image>();
    Button& button = box.Add<Button>();
    button.onClick.AddListener(count);

    m_Player.Press(At(0, 0));
    EXPECT_LT(image.DrawnColor().r, 1);
    EXPECT_EQ(image.GetColor(), Color::White());
    m_Player.Move(At(200, 0));
    EXPECT_EQ(image.DrawnColor(), Color::White());
    m_Player.Move(At(0, 0));
    m_Player.Release();
    EXPECT_EQ(image.DrawnColor(), Color::White());
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    m_Player.Tap(box);
    button.SetInteractable(true);
    panel.Add<CanvasGroup>().SetInteractable(false);
    m_Player.Tap(box);
    EXPECT_EQ(clicks, 1);
}

class InputFieldTest : public UiScene {
protected:
    InputFieldTest() {
        m_Field.SetTextComponent(m_Label);
        m_Field.SetPlaceholder(m_Placeholder);
        // A change adds the text and a bar, the end of editing adds "end" and the text, so one
        // string shows both the number and the order of the events.
        m_Field.onValueChanged.AddListener(Unowned([this](const std::string& text) { m_Events += text + "|"; }));
        m_Field.onEndEdit.AddListener(Unowned([this](const std::string& text) { m_Events += "end " + text; }));
        Input::TextHooks().start = [this](Rect) { m_Typing = true; };
        Input::TextHooks().stop = [this] { m_Typing = false; };
    }

    Object& m_Box = Box("field", nullptr, {0, 0}, {220, 60});
    InputField& m_Field = m_Box.Add<InputField>();
    Text& m_Label = Node("label", &m_Box, {0, 0}, {200, 60}).Add<Text>();
    Text& m_Placeholder = Node("placeholder", &m_Box).Add<Text>();
    std::string m_Events;
    bool m_Typing = false;
};

TEST_F(InputFieldTest, EditsByCharacterAndEndsBeforeTheNextButtonIsClicked) {
    Object& submit = Box("submit", nullptr, {0, -200});
    submit.Add<Button>().onClick.AddListener(Unowned([this] { m_Events += ", submit"; }));

    m_Player.Tap(m_Box);
    EXPECT_TRUE(m_Typing && m_Placeholder.Enabled());
    m_Player.Type("é李b");
    m_Player.Key(Key::Left);
    m_Player.Key(Key::Backspace);
    m_Player.Key(Key::Delete);
    m_Player.Key(Key::Delete);
    m_Player.Tap(submit);
    // The caret goes to the left of b; Backspace takes 李, the first Delete takes b, and the second
    // finds nothing and reports nothing. Editing ends before the other button's click is handled.
    EXPECT_EQ(m_Events, "é|é李|é李b|éb|é|end é, submit");
    EXPECT_FALSE(m_Typing || m_Placeholder.Enabled());
}

TEST_F(InputFieldTest, ACompositionShowsWithoutBeingPartOfTheText) {
    m_Player.Tap(m_Box);
    m_Player.Type("a");
    Input::Push({.kind = Kind::Composition, .text = "li"});
    // While a composition is open this key does not edit the text, so the "a" stays. What is typed
    // next takes the place of "li", and the newline ends the edit.
    m_Player.Key(Key::Backspace);
    EXPECT_EQ(m_Label.GetText(), "ali");
    EXPECT_EQ(m_Field.GetText(), "a");

    m_Player.Type("李\n");
    EXPECT_EQ(m_Label.GetText(), "a李");
    EXPECT_EQ(m_Events, "a|a李|end a李");
}

TEST_F(InputFieldTest, APasteIsCleanedLimitedAndScrolledIntoSight) {
    Input::TextHooks().readClipboard = [] { return "<b>0123456789\r\nabcdefghijklmnop"; };
    m_Field.SetCharacterLimit(20);
    m_Field.SetText("old");
    m_Player.Tap(m_Box);
    m_Player.Key(Key::SelectAll);
    m_Player.Key(Key::Paste);
    m_Player.Type("x");
    // The line break is dropped and the bold tag stays as plain characters: 3 of them, ten digits
    // and seven letters reach the limit of 20. The x then finds no room.
    EXPECT_EQ(m_Field.GetText(), "<b>0123456789abcdefg");
    EXPECT_TRUE(m_Label.GetText().ends_with("abcdefg"));
    EXPECT_FALSE(m_Label.Overflows());

    m_Box.SetActive(false);
    EXPECT_FALSE(m_Typing);
    EXPECT_TRUE(m_Label.GetText().starts_with("<b>012"));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAndLeavesAStillSceneAlone) {
    Object& column = Node("column", nullptr);
    VerticalLayout& layout = column.Add<VerticalLayout>();
    layout.SetSpacing(10);
    layout.SetPadding({4, 5, 0, 15});
    column.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Object& a = Node("a", &column, {0, 0}, {20, 40});
    Object& b = Node("b", &column, {0, 0}, {20, 60});
    Object& c = Node("c", &column, {0, 0}, {20, 20});
    Step();
    // Padding goes left, top, right, bottom. The height is 5 + 40 + 10 + 60 + 10 + 20 + 15 = 160.
    // The centre of c lies 4 + 10 = 14 from the left and 5 + 40 + 10 + 60 + 10 + 10 = 135 from the
    // top.
    EXPECT_EQ(column.Size().y, 160);
    EXPECT_EQ(c.AnchoredPosition(), Vec2(14, -135));

    b.SetActive(false);
    a.SetSize({20, 50});
    Step();
    EXPECT_EQ(column.Size().y, 100);
    EXPECT_EQ(c.AnchoredPosition().y, -75);

    a.Add<LayoutElement>().SetIgnoreLayout(true);
    a.SetAnchoredPosition({300, 300});
    Layout::RebuildNow(c);
    EXPECT_EQ(c.AnchoredPosition().y, -15);
    EXPECT_EQ(a.AnchoredPosition(), Vec2(300, 300));

    // Moving a child by hand does not make the column lay out again, so the position must survive
    // the next frames.
    c.SetAnchoredPosition({7, 7});
    Step(2);
    EXPECT_EQ(c.AnchoredPosition(), Vec2(7, 7));
}

TEST_F(LayoutTest, ABubbleWrapsItsTextAndPushesTheNextOneDownInOneFrame) {
    Object& chat = Node("chat", nullptr);
    chat.Add<VerticalLayout>();
    Object& bubble = Node("bubble", &chat);
    Object& next = Node("next", &chat);
    HorizontalLayout& layout = bubble.Add<HorizontalLayout>();
    layout.SetControlsSize(true, true);
    layout.SetPadding(Vec4(10));
    ContentSizeFitter& fitter = bubble.Add<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Text& text = Node("text", &bubble).Add<Text>();
    Step();

    text.SetText("See you there");
    Step();
    EXPECT_EQ(bubble.Size().x, text.PreferredWidth() + 20);
    EXPECT_EQ(text.Lines().LineCount(), 1);

    text.SetText(kLongLine);
    fitter.SetHorizontalFit(FitMode::Unconstrained);
    bubble.SetSize({320, bubble.Size().y});
    Step();
    // Width is settled first: 320 less a padding of 10 on either side leaves 300. The text wraps
    // to that, its height sets the bubble's, and the next node's centre then lies 50, half its own
    // height, below the bubble, all within one Step.
    EXPECT_NEAR(text.GetObject().Size().x, 300, 0.01f);
    EXPECT_GT(text.Lines().LineCount(), 2);
    EXPECT_EQ(bubble.Size().y, text.PreferredHeight() + 20);
    EXPECT_EQ(next.AnchoredPosition().y, -bubble.Size().y - 50);
}

TEST_F(LayoutTest, ARowAlignsOrSharesItsSpareRoom) {
    Object& row = Node("row", nullptr, {0, 0}, {400, 200});
    HorizontalLayout& layout = row.Add<HorizontalLayout>();
    layout.SetChildAlignment(Alignment::LowerCenter);
    Object& a = Node("a", &row);
    Node("b", &row);
    Step();
    // Two boxes of 100 side by side span -100 to 100, so the middle of a is at -50. The row's
    // lower edge is at -100, and half the box's height above it is -50 again.
    EXPECT_EQ(a.LocalPosition(), Vec2(-50, -50));

    layout.SetControlsSize(true, false);
    layout.SetExpands(true, false);
    a.Add<LayoutElement>().SetPreferredWidth(100);
    Step();
    // Here a asks for 100 and b for nothing, which leaves 300 of the 400. Shared equally, that
    // gives a 100 + 150 = 250; the height is not controlled and stays 100.
    EXPECT_EQ(a.Size(), Vec2(250, 100));
}

TEST_F(LayoutTest, AGridFillsRowByRow) {
    Object& grid = Node("grid", nullptr, {0, 0}, {170, 10});
    GridLayout& layout = grid.Add<GridLayout>();
    layout.SetCellSize({50, 30});
    layout.SetSpacing({10, 5});
    grid.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) Node("cell", &grid);
    Step();
    // Three columns fill the width exactly, 150 and two gaps of 10. Seven cells then need three
    // rows, 90 and two gaps of 5. Child 5 is the third in the second row: 120 + 25 = 145 across
    // and 35 + 15 = 50 down.
    EXPECT_EQ(grid.Size().y, 100);
    EXPECT_EQ(grid.Child(5).AnchoredPosition(), Vec2(145, -50));
    EXPECT_EQ(grid.Child(5).Size(), Vec2(50, 30));
}

/// Ten rows of 100 behind a window of 400.
class ScrollTest : public UiScene {
protected:
    ScrollTest() {
        m_Window.Add<Mask>();
        // With anchors and pivot at the top edge, the content's anchored y is the distance
        // scrolled: 0 at the top and 1000 - 400 = 600 at the bottom.
        m_Content.SetAnchors({0.5f, 1}, {0.5f, 1});
        m_Content.SetPivot({0.5f, 1});
        m_Content.Add<VerticalLayout>();
        m_Content.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) {
            Box("row", &m_Content).Add<Button>().onClick.AddListener(Unowned([this] { ++m_Clicks; }));
        }
        m_View.SetContent(m_Content);
        Step();
    }

    float Scrolled() const { return m_Content.AnchoredPosition().y; }

    Object& m_Window = Box("window", nullptr, {0, 0}, {100, 400});
    Object& m_Content = Node("content", &m_Window);
    ScrollView& m_View = m_Window.Add<ScrollView>();
    int m_Clicks = 0;
};

TEST_F(ScrollTest, ADragOrTheWheelScrollsAndClicksNoRow) {
    Vec2 reported{0};
    m_View.onValueChanged.AddListener(Unowned([&](Vec2 position) { reported = position; }));
    EXPECT_FALSE(Player::CanTap(m_Content.Child(6)));

    // The drag goes 300 up and 30 sideways, and the content follows on the vertical axis alone;
    // 300 of 600 is reported as 0.5. Row 6 spans 600 to 700 of the content, below the window until
    // now.
    m_Player.Drag(At(0, -150), At(30, 150));
    Wait(1);
    EXPECT_EQ(m_Content.AnchoredPosition(), Vec2(0, 300));
    EXPECT_EQ(reported.y, 0.5f);
    EXPECT_EQ(m_Clicks, 0);
    m_Player.Tap(m_Content.Child(6));
    EXPECT_EQ(m_Clicks, 1);

    m_Player.Wheel(At(0, 0), -1);
    EXPECT_GT(Scrolled(), 300);
    m_Player.Wheel(At(0, 0), 50);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, AFlingGlidesAndTheEndsSpringBackOrHold) {
    m_Player.Press(At(0, -100));
    // The pointer travels 80 in all, so whatever the content moves beyond that is the glide after
    // the release.
    for (int i = 1; i <= 8; ++i) m_Player.Move(At(0, -100 + 10 * i));
    m_Player.Release();
    Wait(5);
    const float rest = Scrolled();
    EXPECT_GT(rest, 150);
    Step();
    EXPECT_EQ(Scrolled(), rest);

    m_View.SetVerticalNormalizedPosition(1);
    m_Player.Drag(At(0, 100), At(0, -100));
    // Pulled 200 past the top, the content follows part of the way and springs back afterwards.
    // Once clamped, it does not move at all.
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -200);
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    m_View.SetMovement(ScrollMovement::Clamped);
    m_Player.Press(At(0, 100));
    m_Player.Move(At(0, -100));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, TheBottomIncludesARowJustAddedAndShortContentRestsAtTheTop) {
    Box("row", &m_Content);
    m_View.SetVerticalNormalizedPosition(0);
    // Eleven rows make 1100, less the window's 400. The new row must count although no Step has
    // come between.
    EXPECT_EQ(Scrolled(), 700);

    while (m_Content.ChildCount() > 2) m_Content.Child(0).DestroyNow();
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(m_View.VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace Quenby
