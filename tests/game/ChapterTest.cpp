// The play loop, on the test chapters and by pointer alone.

#include "core/save/GameDataManager.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/ChapterProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/MissionBase.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

// Every helper reads the save flags or the bag before it acts, so each one can be called again
// after a restart or an interruption and goes on from whatever has been done already.
class ChapterTest : public GameTest {
protected:
    static bool Holds(const std::string& item) { return GameBase::Bag()->HasItem(item); }

    // A tap on toWorkshop is sent only from another room, so callers need not know where the save
    // has put the player.
    void EnterWorkshop() {
        if (Pilot::Room() != "M1_2_Workshop") m_Pilot.TapAndSettle("toWorkshop");
    }

    // The two flags split the job where it can be cut short. With the key taken but the chest
    // still shut, the first tap is skipped and the key is used at once. With the chest open
    // nothing is tapped, as the key has been used up by then.
    void OpenChest() {
        if (!DataMgr::IsDo("Test_KeyTaken")) m_Pilot.TapAndSettle("key");
        if (DataMgr::IsDo("Test_ChestOpened")) return;
        m_Pilot.TapAndSettle("chest");
        m_Pilot.Use("Test_Key", "lid");
        m_Pilot.ReturnToRoom();
    }

    // Taking the cloth and rubbing with it have separate flags, because a cut between the two
    // leaves the cloth in the bag and the dust on the wall of the save.
    void WipeDust() {
        if (!DataMgr::IsDo("Test_ClothTaken")) m_Pilot.TapAndSettle("cloth");
        if (!DataMgr::IsDo("Test_Dusted")) m_Pilot.Rub("Test_Cloth", "dust");
    }

    /// From wherever the save stands.
    void MakeHammer() {
        EnterWorkshop();
        OpenChest();
        // The chest and the dust come before the box, since together they put the handle and the
        // box into the bag. The head is then taken from inside the box.
        WipeDust();
        if (!DataMgr::IsDo("Test_BoxEmptied")) {
            m_Pilot.Select("Test_Box");
            m_Pilot.TapAndSettle("inside");
            m_Pilot.ReturnToRoom();
        }
        // The bag is asked here instead of a flag, so a second call with the hammer in hand
        // combines nothing.
        if (!Holds("Test_Hammer")) m_Pilot.Combine("Test_Handle", {"Test_Head"});
    }

    // Counts by deleting: with two copies in the bag, two deletions succeed, the third fails and
    // the result is 2. The item is gone afterwards and a second call gives 0, so use it only once
    // a test no longer needs the item.
    static int CountOf(const std::string& item) {
        int count = 0;
        while (GameBase::Bag()->DeleteItem(item)) ++count;
        return count;
    }
};

TEST_F(ChapterTest, PlaysFromTheTitleThroughTheVideoIntoTheNextChapterAndBackForAReview) {
    Play();
    MakeHammer();
    for (const char* usedUp : {"Test_Key", "Test_Cloth", "Test_Box", "Test_Head", "Test_Handle"}) {
        EXPECT_FALSE(Holds(usedUp)) << usedUp;
    }

    m_Pilot.TapAndSettle("mapBoard");
    m_Pilot.PressButton("Window_Main.Btn_BuyMapFunc");
    // The tap only chooses the place; the move itself waits for Btn_Move.
    m_Pilot.Tap("Window_QuickMove/toHall");
    m_Pilot.PressButton("QuickMoveMap.Btn_Move");
    m_Pilot.Settle();
    ASSERT_EQ(Pilot::Room(), "M1_1_Hall");

    EnterWorkshop();
    m_Pilot.TapAndSettle("chalk");
    m_Pilot.Rub("Test_Chalk", "wall");
    EXPECT_TRUE(DataMgr::IsDo("Test_Drawn"));
    EXPECT_FALSE(Holds("Test_Chalk"));
    m_Pilot.Use("Test_Hammer", "bell");
    ASSERT_TRUE(Pilot::IsAtEndPage());
    m_Pilot.LeaveEndPage();
    m_Pilot.Settle();
    ASSERT_EQ(Pilot::Room(), "M2_1_Yard");
    // The flag is set once the opening film of the second chapter is over, so this also shows that
    // the film was not passed over on the way to the yard.
    EXPECT_TRUE(DataMgr::IsDo("M2_StartAnim"));
    EXPECT_FALSE(Holds("Test_Hammer"));

    // Boot stops at the title, where the review button is, while Play would go on into the
    // chapter.
    Boot();
    m_Pilot.PressButton("Window_Start.Btn_ReviewWindow");
    m_Pilot.Wait(1);
    m_Pilot.Tap(*Player::FindAll("Window_Review/Picture").front());
    m_Pilot.Wait(1);
    m_Pilot.PressButton("Window_Review.Btn_ReStartGame");
    m_Pilot.Wait(1);
    // The confirmation is answered only if it appears, and the loop below likewise does nothing
    // when there is no video to close.
    if (Pilot::ButtonFor("Window_CW.Btn_CWYes")) m_Pilot.PressButton("Window_CW.Btn_CWYes");
    m_Pilot.Wait(7);
    for (const Ref<Object>& close : Player::FindAll("AdClose")) m_Pilot.Tap(*close);
    m_Pilot.WaitUntil([] { return Pilot::Room() == "M1_1_Hall"; }, 10, "the review to begin");
    m_Pilot.Settle();
    MakeHammer();
    m_Pilot.Use("Test_Hammer", "bell");
    m_Pilot.LeaveEndPage();
    m_Pilot.WaitForTitle();
    // Finishing the first chapter again must end the review and leave the real progress at chapter
    // 2.
    EXPECT_FALSE(DataMgr::IsReView());
    EXPECT_EQ(DataMgr::NowChapter(), 2);
}

TEST_F(ChapterTest, ARestartResumesInTheSameRoomWithTheSameLook) {
    Play();
    EnterWorkshop();
    OpenChest();
    WipeDust();

    // A second Play starts the game again on the same save.
    Play();
    EXPECT_EQ(Pilot::Room(), "M1_2_Workshop");
    EXPECT_TRUE(Player::FindAll("key").empty());
    // The key is gone from the scene altogether, but the wiped dust is still found there with its
    // image switched off, hence the two different checks.
    EXPECT_FALSE(Player::Find("dust").Get<Image>()->Enabled());
    m_Pilot.TapAndSettle("chest");
    // The lid has to stand at 40 degrees; the same turn added a second time would give 80.
    EXPECT_NEAR(Player::Find("lid").Angle(), 40, 0.01f) << "the restored turn is applied once";
    EXPECT_EQ(CountOf("Test_Handle"), 1);
    EXPECT_EQ(CountOf("Test_Box"), 1);
}

TEST_F(ChapterTest, LeavingForTheTitleOrQuittingAtAnyMomentLosesNothingAndLeavesTouchFree) {
    struct Interrupted {};
    // Each round gets a little further than the last before it is cut off, so the cuts fall all over the chapter.
    for (const int step : {7, 23, 41}) {
        // The old world is dropped before its files are removed, and each step then begins without
        // the save of the one before.
        m_World.reset();
        Files::RemoveFolder(m_Folder / "files");
        Play();
        // The loop ends by itself: the allowance grows each round and the progress is kept, so at
        // some point MakeHammer finishes before the cut and reaches the break.
        for (int round = 1, frames = 0;; ++round, frames = 0) {
            m_AfterFrame = [&] {
                if (++frames > round * step) throw Interrupted{};
            };
            try {
                MakeHammer();
                break;
            } catch (const Interrupted&) {
            }
            // The hook has to go before the recovery below, which runs frames too and would
            // otherwise throw outside the try block.
            m_AfterFrame = {};
            // The cut may fall in the middle of a drag or a rub, with the pointer still down.
            m_Pilot.Release();
            // Rounds 4, 8 and so on restart the whole game; the others go back to the title within
            // the running one.
            round % 4 == 0 ? Boot() : GameManager::Instance().BackToStart();
            m_Pilot.StartGame();
            m_Pilot.Settle();
            ASSERT_TRUE(IsTouchFree()) << "round " << round;
            ASSERT_TRUE(PopMgr::Instance().ISInMainBg());
        }
        // The break skips the clearing inside the loop, and the hook refers to the loop's own
        // variables, so it is removed before another frame can run.
        m_AfterFrame = {};
        // One hammer and no parts means that no cut lost an item, granted one twice or combined
        // without using up the parts.
        EXPECT_EQ(CountOf("Test_Hammer"), 1);
        EXPECT_EQ(CountOf("Test_Handle") + CountOf("Test_Head"), 0);
    }
}

TEST_F(ChapterTest, LeavingForTheTitleDuringTheEndTheFilmOrTheNextOpeningLeavesTouchFree) {
    struct Interrupted {};
    Play();
    MakeHammer();
    // Each round rings the bell anew with 25 more frames than the last, so the cuts move from the
    // end page through the film into the next opening. The loop stops once the chapter counts as
    // finished, even if that round was cut.
    for (int round = 1, frames = 0; DataMgr::NowChapter() == 1; ++round, frames = 0) {
        // Stops the test if the chapter never completes.
        ASSERT_LT(round, 60);
        m_AfterFrame = [&] {
            if (++frames > round * 25) throw Interrupted{};
        };
        try {
            EnterWorkshop();
            m_Pilot.Use("Test_Hammer", "bell");
            m_Pilot.LeaveEndPage();
            m_Pilot.Settle();
        } catch (const Interrupted&) {
        }
        m_AfterFrame = {};
        m_Pilot.Release();
        // Nothing leads to the title from under a video, which covers everything; the game can only be quit there.
        const bool isVideoShowing = !Player::FindAll("PlaceholderAd").empty();
        // The condition groups as a whole before the question mark: every third round or a showing
        // video restarts the game, and anything else goes back to the title.
        round % 3 == 0 || isVideoShowing ? Boot() : GameManager::Instance().BackToStart();
        m_Pilot.StartGame();
        m_Pilot.Settle();
        ASSERT_TRUE(IsTouchFree()) << "round " << round;
        ASSERT_TRUE(PopMgr::Instance().ISInMainBg());
        // The story's end operations leave themselves undone as the chapter ends, so that an ending cut short can
        // be played again; this chapter's bell is a plain operation, which cannot say that.
        if (DataMgr::NowChapter() == 1) DataMgr::SaveDo("Test_Rung", "0");
    }
    EXPECT_EQ(Pilot::Room(), "M2_1_Yard");
    EXPECT_FALSE(Holds("Test_Hammer"));
}

TEST_F(ChapterTest, TheOpeningPagesBeginToTellByThemselvesAndATapGoesOn) {
    BeginAtChapter(2);
    m_Pilot.StartGame();
    // Puts a bar after each line on show, so that one line and two equal lines can be told apart.
    const auto lines = [] {
        std::string shown;
        for (const Ref<Text>& line : Player::Find("Window_Transitions/Lines").GetAllInChildren<Text>(false)) {
            shown += line->GetText() + "|";
        }
        return shown;
    };
    m_Pilot.Wait(4);
    EXPECT_EQ(lines(), "A page of the story.|") << "the first line came without a tap";
    m_Pilot.PressButton("Window_Transitions.Btn_Click");
    m_Pilot.Wait(3);
    EXPECT_EQ(lines(), "A page of the story.|A page of the story.|");
}

TEST_F(ChapterTest, AFilmCanBePausedAndSkippedAndTheEndPageBackedOutOf) {
    BeginAtChapter(2);
    m_Pilot.StartGame();
    // Turns the opening pages until the film's button appears, giving up after 40 rounds of half a
    // second.
    for (int taps = 0; taps < 40 && !Pilot::ButtonFor("SkipAnimMgr.Btn_ClickAnim"); ++taps) {
        if (const Ref<Object> page = Pilot::ButtonFor("Window_Transitions.Btn_Click")) m_Pilot.Tap(*page);
        m_Pilot.Wait(0.5f);
    }
    m_Pilot.PressButton("SkipAnimMgr.Btn_ClickAnim");
    // Long enough for a film that ran on behind the question to set its flag.
    m_Pilot.Wait(10);
    EXPECT_FALSE(DataMgr::IsDo("M2_StartAnim")) << "the film waits for the answer";
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    m_Pilot.Wait(1);
    EXPECT_TRUE(DataMgr::IsDo("M2_StartAnim"));
    m_Pilot.Settle();

    m_Pilot.TapAndSettle("gate");
    m_Pilot.PressButton("Window_Transitions.Btn_Cancle");
    m_Pilot.Settle();
    EXPECT_EQ(Pilot::Room(), "M2_1_Yard");
    EXPECT_EQ(DataMgr::NowChapter(), 2);
}

// Each case plays up to the gate and compares the buttons of the end page, then the two that are
// not reviews press on to see whether the chapter gets completed.
TEST_F(ChapterTest, TheEndPageOffersWhatFollowsAndOnlyLeavingForItCompletesTheChapter) {
    const struct {
        const char* name;
        int released;
        bool isReview;
        /// The button beside the one back into the chapter.
        const char* offered;
    } ends[] = {{"a video closed too soon", 4, false, "Next"},
                {"a review", 4, true, "Home"},
                {"the last released chapter", 2, false, "Final"}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        BeginAtChapter(2);
        // Written back so that a completion found below comes from this round.
        GameDataManager::SaveSetting("CompletedChapter2", "0");
        Play();
        // Both settings are made before the gate is tapped, because the end page picks its button
        // by them.
        ChapterProgress::SetReleasedCount(end.released);
        DataMgr::SetIsReView(end.isReview);
        m_Pilot.TapAndSettle("gate");
        ASSERT_TRUE(Pilot::IsAtEndPage());
        for (const char* button : {"Next", "Home", "Final"}) {
            EXPECT_EQ(Player::FindAll(fmt::format("Window_Transitions/{}", button)).empty(), button != end.offered)
                << button;
        }
        // A review has nothing to complete, so only its button is checked.
        if (end.isReview) continue;

        m_Pilot.PressButton("Window_Transitions.Btn_Next");
        m_Pilot.Wait(1);
        const bool isVideoShowing = !Player::FindAll("PlaceholderAd").empty();
        EXPECT_EQ(isVideoShowing, end.released == 4);
        // Closed after a single second, the video does not count: the chapter stays at 2,
        // uncompleted, with the end page still open. Without a video the chapter becomes 3 and a
        // notice is shown.
        if (isVideoShowing) m_Pilot.Tap("AdClose");
        m_Pilot.Wait(2);
        EXPECT_EQ(GameDataManager::HasComplete(2), !isVideoShowing);
        EXPECT_EQ(DataMgr::NowChapter(), isVideoShowing ? 2 : 3);
        EXPECT_EQ(Pilot::IsAtEndPage(), isVideoShowing);
        EXPECT_EQ(WindowManager::Instance().FindWindow(WindowName::Window_Notice) != nullptr, !isVideoShowing);
    }
    DataMgr::SetIsReView(false);
}

// One chat is started while another has just begun, and a third from inside a finish action. All
// three actions must run exactly once.
TEST_F(ChapterTest, NoChatDropsAnotherChatsFinishAction) {
    Play();
    std::string order;
    Window_Chat::StartChat("Test_Before", Unowned([&] {
                               order += "a";
                               Window_Chat::StartChat("Test_Enter", Unowned([&] { order += "c"; }));
                           }));
    Window_Chat::StartChat("Test_After", Unowned([&] { order += "b"; }));
    m_Pilot.Settle();
    // Only the set of actions matters, not their order, and a repeated one would still show as an
    // extra letter.
    std::ranges::sort(order);
    EXPECT_EQ(order, "abc");
}

TEST_F(ChapterTest, ADoubleTapOnTheMapPictureRunsItsActionOnce) {
    Play();
    int runs = 0;
    UIRoot::Instance().ShowMapImg("Still", Unowned([&] { ++runs; }));
    m_Pilot.Wait(0.6f);
    const Object& picture = UIRoot::Instance().m_MapImgAnimator->GetObject();
    // The place is worked out once, before the first tap, so the second tap lands on the same spot
    // while the picture is already closing.
    const Vec2 middle = picture.GetInChildren<Button>()->GetObject().ScreenCenter();
    m_Pilot.Tap(middle);
    m_Pilot.Step();
    m_Pilot.Tap(middle);
    m_Pilot.Wait(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(picture.ActiveSelf());
}

TEST_F(ChapterTest, ABagCloseUpThatWasDestroyedOpensAfresh) {
    Play();
    EnterWorkshop();
    Give("Test_Box");
    for (int round = 0; round < 2; ++round) {
        m_Pilot.Select("Test_Box");
        ASSERT_TRUE(PopMgr::Instance().OpenedBagPop) << "round " << round;
        EXPECT_TRUE(Player::CanTap(Player::Find("inside")));
        // Fetched before the closing, because OpenedBagPop is the way to reach it.
        Object& closeUp = PopMgr::Instance().OpenedBagPop->GetObject();
        PopMgr::Instance().CloseBagPop();
        // The first round destroys the close-up, so the second can pass only if a new one is made
        // for the same box.
        closeUp.Destroy();
        m_Pilot.Settle();
        ASSERT_TRUE(IsTouchFree());
    }
}

TEST_F(ChapterTest, AMonkeyRaisesNoErrorAndCannotLoseTheChapter) {
    Play();
    EnterWorkshop();
    // The bell is left out because ringing it with the hammer ends the chapter, and MakeHammer
    // below needs the first chapter still in progress.
    m_Pilot.Monkey(1500, 5, [](const Object& object) {
        return object.Name() != "bell" && object.Name() != "Reveal" && object.Path().find("Phone") == std::string::npos;
    });
    Play();
    // Whatever the random taps have done, the hammer can still be made from there, or is already
    // held, and there is just one.
    MakeHammer();
    EXPECT_EQ(CountOf("Test_Hammer"), 1);
}

}  // namespace
}  // namespace Quenby
