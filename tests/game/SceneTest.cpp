// The small pieces that rooms are built of: checked taps, completeness tips, bulk changes to images, the room stack,
// the chatting and tipping spots and the lens.

#include "core/localization/LanguageManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/MissionBase.h"
#include "game/operations/UIDETB.h"
#include "game/scene/DragBase.h"
#include "game/scene/Interactions.h"
#include "game/scene/PanelMgr.h"
#include "game/scene/PopBase.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "support/GameTest.h"

namespace Quenby {

/// A lock with no puzzle, opened by the test.
class SceneTestLock : public LockPop {
public:
    // Adds no fields of its own; the ones that scenes set come from LockPop.
    static void Describe(Class<SceneTestLock, LockPop>& c) {}
};

/// Shows the painting of a drawing.
class UIDETBProbe : public UIDETB {
public:
    static void Describe(Class<UIDETBProbe, UIDETB>& c) {}

    using UIDETB::DrawCircle;
    using UIDETB::DrawDiamond;

    int PaintedPixels() const {
        // Its own copy of the picture is made at the first touch.
        if (!m_nowTex) return 0;
        // Counts pixels that are not fully transparent, so painting the same spot twice does not
        // raise the number.
        return static_cast<int>(std::ranges::count_if(m_nowTex->Pixels().pixels, [](const Pixel& p) { return p.a > 0; }));
    }
};

namespace {

class SceneTest : public GameTest {
protected:
    SceneTest() { Play(); }

    static Text& TopTip() { return *Player::Find("TopTip/Words").Get<Text>(); }
    /// What a tap shows: the chat that started, or else the top tip; empty when nothing.
    static std::string Answer() {
        // The chat wins when both show. A test that expects a tip alongside a chat has to read the
        // tip itself.
        if (Window_Chat::isOpen()) return "chat";
        return TopTip().Enabled() ? TopTip().GetText() : "";
    }
    /// Also for a chat that was started only if unwatched.
    static bool ChatShows() {
        // Looks at whether the window's object is really active, not only at whether the window
        // exists.
        const Ref<Window_Chat> chat = WindowManager::Instance().FindWindow<Window_Chat>(WindowName::Window_Chat);
        return chat && chat->GetObject().ActiveInHierarchy();
    }
    /// Drops the chat and the tip that a case left.
    void Quieten() {
        // Abandoning does not mark the chat as watched, so later cases can still use it as a new
        // one.
        Window_Chat::Abandon();
        TopTip().SetEnabled(false);
        Step();
    }
    static MPanelBase& Room(const std::string& name) {
        return *Pilot::Chapter()->GetPanelByName(name).As<MPanelBase>();
    }
};

struct CheckCase {
    const char* what;
    const char* fields;
    const char* answer;
    // Whether MyEvent runs. It follows the conditions alone: a spot that passes them runs it even
    // when it has no chat or tip to show.
    bool runsEvent;
};

TEST_F(SceneTest, ACheckedSpotAnswersByItsKeysItemsAndWatchedChats) {
    DataMgr::SaveDo("Done");
    // The key of a watched chat is "WatchChat" followed by its id. Test_After therefore counts as
    // watched in the cases below, and Test_Before does not.
    DataMgr::SaveDo("WatchChatTest_After");
    Give("Test_Key");
    // The first two cases differ only in IsSave: with it a watched chat gives way to the tip,
    // without it the chat plays again. Precondition and ItemName take a single name or a list, and
    // one missing entry of a list is enough to refuse.
    const CheckCase cases[] = {
        {"nothing asked, saved chat watched", "FirstChatId: Test_After, NextTopTipId: Test_Tip, IsSave: true", "A tip.",
         true},
        {"nothing asked, chat watched, unsaved", "FirstChatId: Test_After, NextTopTipId: Test_Tip", "chat", true},
        {"nothing asked, new chat", "FirstChatId: Test_Before, NextTopTipId: Test_Tip, IsSave: true", "chat", true},
        {"no chat and no tip", "IsSave: true", "", true},
        {"keys and items held", "Precondition: Done, ItemName: Test_Key, NextTopTipId: Test_Tip", "A tip.", true},
        {"a key undone", "Precondition: [Done, Undone], NextTopTipId: Test_Tip, FalseTopTipId: Test_OtherTip",
         "Another tip.", false},
        {"an item missing", "ItemName: [Test_Key, Test_Coin], FalseChatId: Test_Before", "chat", false},
    };
    for (const CheckCase& check : cases) {
        SCOPED_TRACE(check.what);
        Object& spot = Place(fmt::format("spot:\n  size: [120, 120]\n  Image: {{color: ffffff}}\n  ButtonCheck: {{{}}}\n",
                                         check.fields));
        bool ran = false;
        spot.Get<ButtonCheck>()->MyEvent.AddListener(Unowned([&ran] { ran = true; }));
        m_Pilot.Tap(spot);
        Step();
        EXPECT_EQ(Answer(), check.answer);
        EXPECT_EQ(ran, check.runsEvent);
        // A chat left open would become the next case's answer, because Answer looks for a chat
        // first.
        Quieten();
        spot.Destroy();
        Step();
    }
    EXPECT_FALSE(DataMgr::IsDo("WatchChatTest_Before")) << "abandoned chats are not watched";
}

TEST_F(SceneTest, CompletenessCountsTheKeysThatAreNamedAndLogsTheEmptyOne) {
    CompleteClickTip tip;
    // An empty list counts as not complete, although no key in it is undone.
    EXPECT_FALSE(tip.IsComplete(true)) << "nothing listed";
    tip.m_TipID = "Test_Tip";
    // The empty name is logged and then passed over: it neither completes the list nor holds it
    // back. With A saved the result still waits for B.
    tip.m_OperationName = {"A", "", "B"};
    DataMgr::SaveDo("A");
    EXPECT_FALSE(tip.IsComplete(true));
    EXPECT_TRUE(TakeError("m_OperationName is miss"));
    DataMgr::SaveDo("B");
    EXPECT_TRUE(tip.IsComplete(true));
    EXPECT_TRUE(TakeError("m_OperationName is miss"));
    EXPECT_EQ(Answer(), "A tip.");
}

TEST_F(SceneTest, AMissingImageIsLoggedWithItsHolderAndTheOthersStillChange) {
    Object& holder = Place(R"(holder:
  GameBase:
  a: {size: [10, 10], Image: {color: ffffff}}
  b: {size: [10, 10], Image: {color: ffffff}})");
    GameBase& base = *holder.Get<GameBase>();
    const Ref<Image> a = holder.Find("a")->Get<Image>(), b = holder.Find("b")->Get<Image>();
    // The null sits between two images, so b shows that the loop goes on after it. The alphas are
    // 0 at once, with no frame stepped.
    base.HideImages({a, nullptr, b}, true);
    EXPECT_TRUE(TakeError("HideImages Image is NULL--->holder"));
    EXPECT_EQ(CountLines("HideImages Image is NULL"), 1);
    EXPECT_EQ(a->Alpha(), 0);
    EXPECT_EQ(b->Alpha(), 0);

    base.ShowImages({a, nullptr, b});
    EXPECT_TRUE(TakeError("ShowImages Image is NULL--->holder"));
    // Showing fades in, so the alphas are read only after a little more than a second.
    Wait(1.1f);
    EXPECT_EQ(a->Alpha(), 1);
    EXPECT_EQ(b->Alpha(), 1);

    base.ActiveObject({nullptr}, false);
    // The end of the message repeats the state that was asked for, here false.
    EXPECT_TRUE(TakeError("ActiveObject is NULL --->holder  --->Type :False"));
    base.RemoveAllChild(*holder.Find("a"));
    // With no argument it clears the holder's own children, while the call above clears those of
    // the object passed in. The count is taken after a step.
    base.RemoveAllChild();
    Step();
    EXPECT_TRUE(holder.Children().empty());
}

TEST_F(SceneTest, ADoorWhoseKeysAreAllDoneStaysShut) {
    MPanelBase& workshop = Room("M1_2_Workshop");
    // These keys work as a lock, not as a requirement: once A and B are both saved, the door
    // answers with text 535 and stays shut.
    workshop.m_Precondition = {"A", "B"};
    DataMgr::SaveDo("A");
    DataMgr::SaveDo("B");
    workshop.Btn_Open();
    EXPECT_FALSE(workshop.IsOpen);
    EXPECT_EQ(Answer(), LanguageManager::GetText("535"));

    // A single unsaved key is enough for the door to open: A is done, C is not.
    workshop.m_Precondition = {"A", "C"};
    workshop.Btn_Open();
    EXPECT_TRUE(workshop.IsOpen);
}

TEST_F(SceneTest, ReopeningTheOpenRoomEntersItAgainOnlyWhenItOpensDark) {
    PanelMgr& rooms = PanelMgr::Instance();
    MPanelBase& hall = Room("M1_1_Hall");
    // A second panel is opened so that the hall is asked for while another one is on the stack
    // with it.
    PanelBase& main = *Place("MainPanel: {PanelBase: }").Get<PanelBase>();
    rooms.OpenPanel(main);
    // The log keeps the lines of earlier entries, so only the difference from the count taken
    // before means anything.
    const auto entries = [this] { return CountLines("进入了 : M1_1_Hall"); };
    const int before = entries();
    EXPECT_EQ(rooms.OpenPanelByName("M1_1_Hall"), &hall);
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(hall.IsOpen && rooms.PanelIsOpen("M1_1_Hall"));

    // With the first flag set, asking for the open room enters it again, which adds exactly one
    // line. The main panel must survive that, both open and on the stack.
    hall.m_IsDrakOpenClose[0] = true;
    rooms.OpenPanelByName("M1_1_Hall");
    EXPECT_EQ(entries(), before + 1);
    EXPECT_TRUE(hall.IsOpen);
    EXPECT_TRUE(main.IsOpen && rooms.m_PanelStacks.Contains(&main));
    m_Pilot.Settle();
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(SceneTest, AStackWithNothingToGoBackToOnlyWarns) {
    PanelMgr& rooms = PanelMgr::Instance();
    // With no previous name and only one panel on the stack there is nowhere to go back to. That
    // gives one warning, and the hall stays open.
    rooms.m_PreviousPanelName.clear();
    ASSERT_EQ(rooms.m_PanelStacks.Count(), 1);
    rooms.OpenPreviousPanel();
    EXPECT_EQ(CountLines("===没有上一个场景=="), 1);
    EXPECT_TRUE(Room("M1_1_Hall").IsOpen);

    rooms.CloseAllPanel();
    // Closes once more on a stack that is already empty, which must leave it empty.
    rooms.ClosePanel();
    EXPECT_TRUE(rooms.m_PanelStacks.empty());
}

TEST_F(SceneTest, ARoomWhoseChatWasWatchedIsCompletedOnEntryWithOrWithoutItsMapPicture) {
    // Saved before the room is entered, so entering finds the chat already watched, completes the
    // room with the value "1" and opens no chat.
    DataMgr::SaveDo("WatchChatTest_Enter");
    MPanelBase& workshop = Room("M1_2_Workshop");
    const Object& picture = UIRoot::Instance().m_MapImgAnimator->GetObject();
    const auto enter = [&](const std::string& name) {
        Pilot::Chapter()->OpenPanelByName(name);
        // Opening may take a while because of the map picture, so the room gets up to two seconds.
        EXPECT_TRUE(StepUntil([&] { return Room(name).IsOpen; }, 2));
    };

    enter("M1_2_Workshop");
    // The first entry shows the map picture. The settling further down lets it finish before the
    // next room is opened.
    EXPECT_TRUE(picture.ActiveSelf()) << "first entry";
    EXPECT_EQ(workshop.m_Value(), "1");
    EXPECT_FALSE(Window_Chat::isOpen());
    m_Pilot.Settle();

    enter("M1_1_Hall");
    m_Pilot.Settle();
    enter("M1_2_Workshop");
    // On the second entry there is no picture to wait for, so the game's touch blocker is already
    // off, before any settling.
    EXPECT_FALSE(UIRoot::Instance().m_GameTouchGo->ActiveSelf()) << "at once";
    EXPECT_FALSE(picture.ActiveSelf());
    m_Pilot.Settle();
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(SceneTest, ATipChatPlaysOnceThenOnlyTipsAndSavesTheTipOnce) {
    Object& spot = Place(R"(spot:
  size: [120, 120]
  Image: {color: ffffff}
  ComponentTipChat: {FirstChatId: Test_After, IsSave: true, IsSaveTip: true, NextTopTipId: Test_Tip})");
    m_Pilot.Tap(spot);
    Step();
    EXPECT_TRUE(Window_Chat::isOpen());
    // Read directly, because Answer would report only the chat.
    EXPECT_EQ(TopTip().GetText(), "A tip.") << "with the chat";
    // The key of a tip is "Watch" followed by its id, without the "Chat" that a chat's key has.
    EXPECT_TRUE(DataMgr::IsDo("WatchTest_Tip"));
    // Settling lets the chat play out before Quieten drops what is left. The second tap then
    // brings the tip alone.
    m_Pilot.Settle();
    Quieten();

    m_Pilot.Tap(spot);
    Step();
    EXPECT_EQ(Answer(), "A tip.");

    Object& mute = Place(R"(mute:
  size: [120, 120]
  Image: {color: ffffff}
  ComponentTipChat: {FirstChatId: Test_Before, IsSave: true})");
    m_Pilot.Tap(mute);
    Step();
    EXPECT_TRUE(Window_Chat::isOpen());
    // With no tip to follow, the spot has nothing more to say once its chat has started, so its
    // image stops taking taps.
    EXPECT_FALSE(mute.Get<Image>()->RaycastTarget());
    m_Pilot.Settle();
}

TEST_F(SceneTest, ALockChatPlaysInTheFrameAfterItsLockOpensAndNotForAnOpenLock) {
    // The class has to be registered before a scene text can name it.
    ClassRegistry::Add<SceneTestLock>();
    Object& placed = Place(R"(puzzle:
  size: [0, 0]
  lock: {SceneTestLock: {OpreationName: Test_Lock}}
  watcher: {ComponentLockChat: {Lock: lock, ParagraphId: Test_After}})");
    LockPop& lock = *placed.Find("lock")->Get<LockPop>();
    // Three frames with a shut lock must not start the chat.
    Step(3);
    EXPECT_FALSE(ChatShows());
    // Setting the flag by hand stands for solving the puzzle. The watcher notices it in the next
    // frame.
    lock.m_LockOpend = true;
    Step();
    EXPECT_TRUE(ChatShows());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("WatchChatTest_After"));

    Object& again = Place(R"(again:
  size: [0, 0]
  lock: {SceneTestLock: {OpreationName: Test_Lock}}
  watcher: {active: false, ComponentLockChat: {Lock: lock, ParagraphId: Test_Before}})");
    // The watcher starts inactive, so the lock is already open when it wakes. Its chat is one that
    // was not watched yet, so silence cannot come from having seen it.
    again.Find("lock")->Get<LockPop>()->m_LockOpend = true;
    again.Find("watcher")->SetActive(true);
    Step(3);
    EXPECT_FALSE(ChatShows());
}

TEST_F(SceneTest, TheLensMovesAQuarterOfTheSizeDifferenceEachWayAndThePictureAgainstIt) {
    Object& placed = Place(R"(glass:
  size: [400, 400]
  lens:
    size: [100, 100]
    Image: {color: ffffff}
    MagnifierBase: {MaskTrans: mask, BigPicTrans: picture, PixelRate: [2, 2]}
  mask:
    size: [100, 100]
    picture: {size: [200, 200]})");
    const MagnifierBase& lens = *placed.Find("lens")->Get<MagnifierBase>();
    // The picture is 200 wide and the mask 100, so (200 - 100) / 4 = 25 each way. The 400 of the
    // surrounding glass plays no part; with the lens's 100 it would give 75.
    EXPECT_EQ(lens.m_Max, Vec2(25));
    EXPECT_EQ(lens.m_Min, Vec2(-25));
}

TEST_F(SceneTest, ABrushOf80PaintsACircleOfRadius40AndASquareOf81WhileDragging) {
    ClassRegistry::Add<UIDETBProbe>();
    UIDETBProbe& drawing = *Place(R"(drawing:
  size: [200, 160]
  Image: test_patch
  UIDETBProbe: {OperationName: Op, DrawType: Draw, BrushScale: 80})")
                                .Get<UIDETBProbe>();
    EXPECT_EQ(drawing.PaintedPixels(), 0);
    int inside = 0;
    for (int i = -40; i <= 40; ++i) {
        // The comparison is strict: a pixel exactly 40 away, such as (40, 0), stays unpainted.
        for (int j = -40; j <= 40; ++j) inside += i * i + j * j < 40 * 40;
    }
    drawing.DrawCircle({0, 0});
    EXPECT_EQ(drawing.PaintedPixels(), inside);
    drawing.DrawDiamond({0, 0});
    // The square runs from -40 to 40, which is 81 pixels a side and 6561 in all. It covers the
    // earlier circle completely, so nothing has to be added for that.
    EXPECT_EQ(drawing.PaintedPixels(), 81 * 81);
}

/// On the chapter that has three pictures of its own.
class FrameTest : public GameTest {
protected:
    FrameTest() {
        // The chapter has to be chosen before play starts.
        BeginAtChapter(4);
        Play();
    }
};

TEST_F(FrameTest, FramesPlayForwardOrToAndFroForTheirPassesThenEnd) {
    struct Case {
        const char* fields;
        std::vector<std::string> frames;
        float seconds;
    };
    // Forward shows three frames in each of two passes, 6 x 0.1 = 0.6 seconds. To and fro, the
    // second pass goes back without repeating the last picture, so 3 + 2 frames take 0.5. No
    // passes end at once and show nothing.
    const Case cases[] = {
        {"PlayType: Forward, RepeatTime: 2", {"T4_key", "T4_coin", "T4_paper", "T4_key", "T4_coin", "T4_paper"}, 0.6f},
        {"PlayType: PingPong, RepeatTime: 2", {"T4_key", "T4_coin", "T4_paper", "T4_coin", "T4_key"}, 0.5f},
        {"PlayType: Forward, RepeatTime: 0", {}, 0},
    };
    for (const Case& play : cases) {
        SCOPED_TRACE(play.fields);
        Object& film = Place(fmt::format(R"(film:
  size: [50, 50]
  Image: {{color: ffffff}}
  PlayFrameBySprites: {{SpriteList: [T4_key, T4_coin, T4_paper], PlaySpd: 0.1, EndType: Disable, {}}})",
                                         play.fields));
        std::vector<std::string> shown;
        float seconds = 0;
        const Image& image = *film.Get<Image>();
        // The film disables itself at its end, which stops the loop; the two seconds are a limit
        // for one that never ends.
        for (; film.ActiveSelf() && seconds < 2; seconds += kFrame) {
            const Shared<Sprite>& sprite = image.GetSprite();
            // Records a name only when it changes. A picture held twice in a row would be missed
            // here, but the time check below would catch it.
            if (sprite && (shown.empty() || shown.back() != sprite->Name())) shown.push_back(sprite->Name());
            Step();
        }
        EXPECT_EQ(shown, play.frames);
        EXPECT_NEAR(seconds, play.seconds, 0.05f);
        film.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Quenby
