/*
 * Checks how pointer and key input reaches objects, and how Player finds, taps and drags them as a
 * user would. The handler components below write "name.event " into one journal, and a test
 * compares that text with the order it expects. TakeJournal empties the journal, so each check
 * covers what happened since the last one. Scenes are built from Node, which gives a ray nothing
 * to hit, and Box, which has an Image. Input pushed by the player or the test takes effect when a
 * frame is stepped.
 */
#include "UiScene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Quenby {
namespace {

using Kind = InputEvent::Kind;

struct Journal {
    std::string text;
};

std::string TakeJournal() { return std::exchange(PerWorld<Journal>().text, ""); }

// Base of the recording handlers. A test can set reactTo to the name of an event and have reaction
// run inside that handler, to destroy the object or throw in the middle of a dispatch.
struct Noting : Component {
    void Note(std::string_view what, const PointerEvent& event) {
        PerWorld<Journal>().text += fmt::format("{}.{} ", Name(), what);
        last = event;
        // Runs after the entry and the event are stored, since the reaction may destroy this
        // component or throw. With reactTo left empty nothing matches, so an unset reaction is not
        // called.
        if (what == reactTo) reaction();
    }

    PointerEvent last;
    std::string reactTo;
    std::function<void()> reaction;
};

struct Tapped : Noting, PointerClickHandler, PointerDownHandler, PointerUpHandler {
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
};

struct Hovered : Noting, PointerEnterHandler, PointerExitHandler, DropHandler {
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
    void OnDrop(const PointerEvent& event) override { Note("drop", event); }
};

struct Dragged : Noting, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(const PointerEvent& event) override {
        // Kept apart from `last`, which the first drag event overwrites.
        grabbedAt = event.position;
        Note("begin", event);
    }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

    Vec2 grabbedAt{0};
};

// Names of the hit objects from the topmost down, each followed by a space; an empty string means
// that nothing was hit.
std::string HitsAt(Vec2 point) {
    std::string names;
    for (const Ref<Object>& hit : EventSystem::RaycastAll(point)) names += hit->Name() + " ";
    return names;
}

// Catches the engine's Error alone. Another exception leaves the helper and fails the test.
std::string ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

using InputTest = UiScene;
using PlayerTest = UiScene;

TEST_F(InputTest, TheTopmostHitWinsAndBubblesToTheNearestEnabledHandler) {
    Box("under", nullptr).Add<Tapped>();
    Object& panel = Box("panel", nullptr);
    Object& button = Node("button", &panel);
    Box("icon", &button);
    panel.Add<Tapped>();
    Tapped& handler = button.Add<Tapped>();

    EXPECT_EQ(HitsAt(At(0, 0)), "icon panel under ");
    m_Player.Tap(At(0, 0));
    // The button has no image, so the ray meets its icon and the event climbs from there to the
    // button. It stops at that first handler, and the panel hears nothing.
    EXPECT_EQ(TakeJournal(), "button.down button.up button.click ");

    handler.SetEnabled(false);
    EXPECT_EQ(EventSystem::ClickTargetAt(At(0, 0)), &panel);
    // Send tries the given object and does not climb: with the button's handler disabled it
    // reports false, although the panel above has one.
    EXPECT_FALSE(EventSystem::Send(button, &PointerClickHandler::OnPointerClick, {}));
    EXPECT_TRUE(EventSystem::Send(*EventSystem::RaycastAll(At(0, 0))[2], &PointerClickHandler::OnPointerClick, {}));
    EXPECT_EQ(TakeJournal(), "under.click ");
}

// Each case makes one change to a parent or its image and asks whether a point near the corner of
// the box is still hit. Being invisible through alpha does not matter, while being disabled,
// inactive, flattened or cut off by a mask does.
TEST_F(InputTest, WhatDecidesWhetherAnImageIsHit) {
    using Change = void (*)(Object & parent, Image & image);
    const struct {
        const char* name;
        Change change;
        bool hit;
    } cases[] = {
        {"alpha 0", [](Object&, Image& image) { image.SetAlpha(0); }, true},
        {"group of alpha 0", [](Object& parent, Image&) { parent.Add<CanvasGroup>().SetAlpha(0); }, true},
        {"disabled", [](Object&, Image& image) { image.SetEnabled(false); }, false},
        {"no raycast target", [](Object&, Image& image) { image.SetRaycastTarget(false); }, false},
        {"inactive parent", [](Object& parent, Image&) { parent.SetActive(false); }, false},
        {"scale 0", [](Object& parent, Image&) { parent.SetScale(0); }, false},
        {"turned away", [](Object& parent, Image&) { parent.SetAngle(45); }, false},
        {"canvas on", [](Object& parent, Image&) { parent.Add<Canvas>(); }, true},
        {"canvas off", [](Object& parent, Image&) { parent.Add<Canvas>().SetEnabled(false); }, false},
        {"open group", [](Object& parent, Image&) { parent.Add<CanvasGroup>().SetBlocksRaycasts(false); }, false},
        {"outside a mask", [](Object& parent, Image&) { parent.Add<Mask>(); }, false},
        {"disabled mask", [](Object& parent, Image&) { parent.Add<Mask>().SetEnabled(false); }, true},
    };
    for (const auto& one : cases) {
        // The parent is smaller than the box, so (45, 45) lies outside it, which matters once it
        // becomes a mask. The point is 63.6 from the centre, so turning the parent by 45 degrees
        // carries the corner of the box away from it.
        Object& parent = Node("parent", nullptr, {0, 0}, {40, 40});
        Object& box = Box("box", &parent);
        one.change(parent, *box.Get<Image>());
        // Raycast looks for the topmost object and IsHit asks about one; with nothing else in the
        // scene they must agree.
        EXPECT_EQ(EventSystem::Raycast(At(45, 45)) == &box, one.hit) << one.name;
        EXPECT_EQ(EventSystem::IsHit(box, At(45, 45)), one.hit) << one.name;
        parent.DestroyNow();
    }
}

TEST_F(InputTest, PixelsDecideForAlphaTestedImagesAndPictureMasks) {
    Object& shape = Box("shape", nullptr, {0, 0}, {200, 200});
    Image& image = *shape.Get<Image>();
    // The picture is solid in one quarter. Drawn at 200 by 200, that quarter covers -100 to 0 both
    // ways. Until a threshold is set the empty rest is hit as well.
    image.SetSprite(PatchSprite({{0, 0}, {50, 50}}));
    EXPECT_EQ(HitsAt(At(-50, 50)), "shape ");
    image.SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(HitsAt(At(-50, 50)), "");
    EXPECT_EQ(HitsAt(At(-50, -50)), "shape ");
    // The padding widens the solid part by 12: x = 10 is within reach of its edge at 0, and 16 is
    // not. It also reaches past the image itself, whose edge is at -100.
    image.SetHitPadding(12);
    EXPECT_EQ(HitsAt(At(10, -50)), "shape ");
    EXPECT_EQ(HitsAt(At(-110, -50)), "shape ");
    EXPECT_EQ(HitsAt(At(16, -50)), "");

    // A picture mask cuts by pixels too. The child covers (50, 50), but the mask is empty there,
    // so neither is hit.
    shape.Add<Mask>().SetShape(MaskShape::Picture);
    Box("child", &shape, {0, 0}, {400, 400});
    EXPECT_EQ(HitsAt(At(-50, -50)), "child shape ");
    EXPECT_EQ(HitsAt(At(50, 50)), "");
}

TEST_F(InputTest, UpGoesToWhoeverTookDown) {
    Object& a = Box("a", nullptr);
    a.Add<Tapped>();
    Box("b", nullptr, {200, 0}).Add<Tapped>();

    // The release happens over "b", yet "a" took the press and gets the up. No click follows,
    // because the pointer did not come up on the object it went down on.
    m_Player.Drag(At(0, 0), At(200, 0));
    EXPECT_EQ(TakeJournal(), "a.down a.up ");

    m_Player.Press(At(0, 0));
    // Losing focus ends the press with an up and no click. The later release then has nothing left
    // to end.
    Input::Push({.kind = Kind::FocusLost});
    Step();
    EXPECT_FALSE(Input::PointerHeld());
    m_Player.Release();
    EXPECT_EQ(TakeJournal(), "a.down a.up ");

    m_Player.Press(At(0, 0));
    // An object switched off during a press is still told that it ended, so it cannot stay
    // pressed.
    a.SetActive(false);
    m_Player.Release();
    EXPECT_EQ(TakeJournal(), "a.down a.up ");
}

TEST_F(InputTest, EnterAndExitFireDuringAPress) {
    Object& row = Node("row", nullptr);
    row.Add<Hovered>();
    Box("a", &row).Add<Hovered>();
    Box("b", &row, {100, 0}).Add<Hovered>();

    m_Player.DragAlong({At(0, 0), At(100, 0), At(300, 0)});
    // Entering runs from the inner object outwards. Going from "a" to "b" stays within the row, so
    // the row is neither left nor entered again.
    EXPECT_EQ(TakeJournal(), "a.enter row.enter a.exit b.enter b.exit row.exit ");
}

TEST_F(InputTest, ADragStartsAfterTheThresholdKeepsItsTargetAndSendsOneEventAFrame) {
    Object& piece = Box("piece", nullptr);
    Dragged& drag = piece.Add<Dragged>();
    Box("knob", &piece).Add<Tapped>();
    Object& slot = Box("slot", nullptr, {200, 0});
    slot.Add<Hovered>();

    // Six units stay below the drag threshold, so this is still a click on the knob.
    m_Player.Drag(At(0, 0), At(6, 0));
    EXPECT_EQ(TakeJournal(), "knob.down knob.up knob.click ");

    m_Player.Press(At(0, 0));
    m_Player.Move(At(30, 0));
    // Starting the drag takes the press away from the knob: it gets its up at once and no click
    // later. The begin event reports where the press started, not where the threshold was crossed.
    EXPECT_EQ(TakeJournal(), "knob.down knob.up piece.begin piece.drag ");
    EXPECT_EQ(drag.grabbedAt, At(0, 0));

    // Three moves arrive before one frame, so they become one drag event whose delta is 200 - 30 =
    // 170. The four frames after it bring no movement and send nothing.
    for (const float x : {100.f, 150.f, 200.f}) Input::Push({.kind = Kind::PointerMove, .position = At(x, 0)});
    Step(5);
    EXPECT_EQ(TakeJournal(), "slot.enter piece.drag ");
    EXPECT_EQ(drag.last.delta, Vec2(170, 0));
    EXPECT_EQ(drag.last.hovered, &slot);

    m_Player.Release();
    // The drop comes before the end of the drag, so a piece can learn in its end handler whether a
    // slot took it.
    EXPECT_EQ(TakeJournal(), "slot.drop piece.end ");
}

TEST_F(InputTest, HandlersMayDestroyTheirObjectOrFail) {
    for (const char* moment : {"down", "up", "click", "begin", "drag", "end"}) {
        const Ref<Object> box = Box("box", nullptr);
        // One box carries both handlers: the tap below reaches down, up and click, the drag
        // reaches begin, drag and end. Whichever moment destroys the box, the rest of the gesture
        // must cope with its absence.
        for (Noting* handler : std::initializer_list<Noting*>{&box->Add<Tapped>(), &box->Add<Dragged>()}) {
            handler->reactTo = moment;
            handler->reaction = [box] { box->DestroyNow(); };
        }
        m_Player.Tap(At(0, 0));
        m_Player.Drag(At(0, 0), At(40, 0));
        EXPECT_FALSE(box) << moment;
    }

    TakeJournal();
    Tapped& failing = Box("box", nullptr).Add<Tapped>();
    failing.reactTo = "down";
    failing.reaction = [] { Fail("jammed"); };
    m_Player.Tap(At(0, 0));
    EXPECT_TRUE(TakeError("jammed"));
    // The exception is reported and does not break the press, so up and click still arrive.
    EXPECT_EQ(TakeJournal(), "box.down box.up box.click ");
}

// A frame stops taking events where a release would hide a press it has just shown. Here the three
// steps show both presses, then the pointer's release, then the key's, in the order they were
// pushed.
TEST_F(InputTest, PollingSeesATapThatCameWithinOneFrame) {
    Input::Push({.kind = Kind::KeyDown, .key = Key::Escape});
    Input::Push({.kind = Kind::PointerDown, .position = At(1, 2)});
    Input::Push({.kind = Kind::PointerUp, .position = At(3, 4)});
    Input::Push({.kind = Kind::KeyUp, .key = Key::Escape});

    Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && Input::KeyWentDown(Key::Escape));
    // The release at (3, 4) is still waiting, so the position is that of the press.
    EXPECT_EQ(Input::PointerPosition(), At(1, 2));
    Step();
    EXPECT_TRUE(Input::PointerWentUp() && Input::KeyHeld(Key::Escape));
    EXPECT_FALSE(Input::PointerWentDown() || Input::PointerHeld() || Input::KeyWentDown(Key::Escape));
    Step();
    EXPECT_TRUE(Input::KeyWentUp(Key::Escape));
    EXPECT_FALSE(Input::PointerWentUp() || Input::HasPending());
}

TEST_F(PlayerTest, FindsObjectsByTheEndOfTheirPath) {
    Object& hall = Node("hall", nullptr);
    Object& cellar = Node("cellar", nullptr);
    Object& hallKey = Node("key", &Node("drawer", &hall));
    Object& cellarKey = Node("key", &cellar);
    Node("key", &Node("crate", &cellar));

    // The parts must occur in this order, with gaps allowed, so the drawer may be left out. An
    // ending without a gap wins over one with a gap: "cellar/key" is not confused with
    // cellar/crate/key.
    EXPECT_EQ(&Player::Find("hall/key"), &hallKey);
    EXPECT_EQ(&Player::Find("cellar/key"), &cellarKey);
    EXPECT_EQ(ErrorOf([] { Player::Find("key"); }),
              "\"key\" matches 3 active objects: hall/drawer/key, cellar/key, cellar/crate/key.");
    EXPECT_EQ(ErrorOf([] { Player::Find("drawer/hall/key"); }), "\"drawer/hall/key\" matches no object.");
    hall.SetActive(false);
    EXPECT_EQ(ErrorOf([] { Player::Find("hall/key"); }),
              "\"hall/key\" matches only inactive objects: hall/drawer/key.");
}

TEST_F(PlayerTest, TapsWhatIsLeftOfAnObjectOrSaysWhyItCannot) {
    Object& room = Node("room", nullptr);
    Object& key = Box("key", &room);
    key.Add<Tapped>();
    Box("tag", &key, {0, 0}, {60, 60}).Add<Tapped>();
    Object& cloth = Box("cloth", nullptr, {10, 0});
    // The tag has its own handler and covers the middle of the key, and the cloth leaves a strip
    // of 10 at the left. The tap has to find that strip, as the centre would reach the wrong
    // object.
    const auto tapKey = [&] { m_Player.Tap(key); };

    tapKey();
    EXPECT_EQ(TakeJournal(), "key.down key.up key.click ");
    cloth.SetAnchoredPosition({0, 0});
    EXPECT_FALSE(Player::CanTap(key));
    EXPECT_EQ(ErrorOf(tapKey), "Cannot tap room/key: it is covered by cloth.");

    cloth.SetActive(false);
    tapKey();
    EXPECT_EQ(TakeJournal(), "key.down key.up key.click ");
    key.SetAnchoredPosition({900, 0});
    EXPECT_EQ(ErrorOf(tapKey), "Cannot tap room/key: it is off screen.");
    // The key is still off screen here, and later the canvas is still off. The message names the
    // outermost reason: inactive before touch switched off, and that before off screen.
    room.Add<Canvas>().SetEnabled(false);
    EXPECT_EQ(ErrorOf(tapKey), "Cannot tap room/key: touch is switched off on room.");
    room.SetActive(false);
    EXPECT_EQ(ErrorOf(tapKey), "Cannot tap room/key: room is inactive.");
    EXPECT_EQ(ErrorOf([&] { m_Player.WaitUntil([] { return false; }, 2, "the door"); }),
              "Waited 2 s in vain for the door.");
}

TEST_F(PlayerTest, FindsAThinShape) {
    Object& wire = Box("wire", nullptr);
    wire.Get<Image>()->SetSprite(PatchSprite({{23, 0}, {27, 100}}));
    wire.Get<Image>()->SetAlphaHitThreshold(0.5f);
    // The solid stripe is 4 wide and centred at 25 of 100, which is -25 from the middle of the
    // box. The box's own centre would miss it.
    EXPECT_NEAR(Player::PointOn(wire).x, At(-25, 0).x, 2);
}

TEST_F(PlayerTest, TheMonkeyRepeatsItselfAndKeepsToWhatItMayReach) {
    const auto play = [&](std::uint64_t seed) {
        // Each run needs a fresh world; objects left by the last one would change what the monkey
        // can choose.
        NewWorld();
        Box("hidden", nullptr).Add<Tapped>();
        Box("lid", nullptr).Add<Tapped>();
        Box("piece", nullptr, {200, 0}).Add<Dragged>();
        Box("quit", nullptr, {-200, 0}).Add<Tapped>();
        // The lid lies exactly over "hidden", which leaves the lid, the piece and "quit". The
        // filter passed to Monkey then rules out "quit".
        EXPECT_EQ(Player::Tappables().size(), 3u);
        EXPECT_EQ(m_Player.Monkey(30, seed, [](const Object& object) { return object.Name() != "quit"; }), 30);
        return TakeJournal();
    };
    const std::string journal = play(7);
    EXPECT_EQ(journal, play(7));
    EXPECT_NE(journal, play(8));
    EXPECT_NE(journal.find("lid.click"), std::string::npos);
    EXPECT_NE(journal.find("piece.end"), std::string::npos);
    EXPECT_EQ(journal.find("hidden"), std::string::npos);
    EXPECT_EQ(journal.find("quit"), std::string::npos);
}

}  // namespace
}  // namespace Quenby
