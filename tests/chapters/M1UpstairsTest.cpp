/*
 * Plays upstairs rooms of chapter 1 as far as its ending, checking locks, one-time scares and
 * recovery from a quit. Tests seed the save, act through the pilot and read back keys, bag items
 * and lock fields. The two long ending tests also hang a function on m_AfterFrame, which runs as
 * the pilot steps, to watch or to interrupt the scene. Those functions capture locals by
 * reference, so the hook is emptied before the pilot steps on without those locals.
 */
#include <gtest/gtest.h>

#include "M1Test.h"
#include "chapters/m1/locks/ChemicalOperation.h"
#include "chapters/m1/locks/LockActivateGame.h"
#include "chapters/m1/operations/M1EndOp.h"
#include "chapters/m1/operations/UpstairsOperations.h"
#include "game/flow/GameManager.h"
#include "game/hud/Window_Main.h"
#include "game/story/Window_Chat.h"

namespace Quenby {
namespace {

class M1UpstairsTest : public M1Test {};

TEST_F(M1UpstairsTest, TheDoorplateCompletesSilentlyAfterAQuitAndNeverAgain) {
    BeginIn("M1_14_ToiletGatePanel", {"M1_14_PlateTop", "M1_14_PlateFoot"});
    EXPECT_TRUE(DataMgr::IsDo("M1_14_Plate"));

    Doorplate& plate = InChapter<Doorplate>();
    // Called by hand on a doorplate that is already done: it must not start its operation a second
    // time.
    plate.On_Complete();
    m_Pilot.Wait(0.5f);
    EXPECT_FALSE(plate.IsRunning());

    Taps({"artOpen"});
    EXPECT_EQ(Pilot::Room(), "M1_9_ArtClassRoomPanel");
}

TEST_F(M1UpstairsTest, TheLatchOpensOnlyAfterTheCombination) {
    BeginIn("M1_14_ToiletGatePanel", {});
    Taps({"box", "latch"});
    EXPECT_FALSE(Player::CanTap(Player::Find("LostBox/lighter")));

    // Each number is how many times that wheel is tapped, so wheel0 gets 15 taps. wheel1 is left
    // out because its starting position already fits.
    for (const auto& [wheel, digit] : {std::pair{"wheel0", 15}, {"wheel2", 6}, {"wheel3", 5}}) {
        for (int tap = 0; tap < digit; ++tap) Taps({wheel});
    }
    Taps({"latch", "lighter"});
    EXPECT_TRUE(GameBase::Bag()->HasItem("M1_Lighter"));
}

TEST_F(M1UpstairsTest, ADryTapStartsNothing) {
    BeginIn("M1_6_ToiletPanel", {});
    Taps({"basins", "Basin/tap"});
    m_Pilot.Wait(2);
    EXPECT_FALSE(DataMgr::IsDo("M1_6_Hot"));
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(M1UpstairsTest, TheLitPortraitStartlesOnceWhetherOrNotItWasSeenInTheDark) {
    for (const bool wasSeenDark : {false, true}) {
        BeginIn("M1_9_ArtClassRoomPanel", {"M1_9_Easel", "M1_9_Light"});
        DataMgr::SaveInt("M1_9_Turning", wasSeenDark);
        DataMgr::SaveInt("M1_9_Smiling", 0);
        const auto look = [this] {
            Taps({"pinned"});
            m_Pilot.Wait(1);
            m_Pilot.ReturnToRoom();
        };
        look();
        EXPECT_TRUE(GameBase::WasWatched("C1_9_Portrait"));

        // The record is cleared so that the second look has something to show: without this, the
        // key left by the first look would hide whether the scare ran again.
        DataMgr::SaveInt("WatchChatC1_9_Portrait", 0);
        look();
        EXPECT_FALSE(GameBase::WasWatched("C1_9_Portrait"));
    }
}

TEST_F(M1UpstairsTest, OnlyTheRightMixtureInAHotBeakerUsesTheBottlesUp) {
    BeginIn("M1_8_PhysicochemicalRoomPanel", {}, {"M1_Blue", "M1_Amber", "M1_Clear", "M1_Lighter"});
    ChemicalOperation& mix = InChapter<ChemicalOperation>();
    Taps({"bench"});
    m_Pilot.Use("M1_Amber", "beaker");
    DataMgr::SaveDo("M1_8_Gauze");
    m_Pilot.Use("M1_Lighter", "beaker");
    // The Amber poured before the beaker was hot has not been counted.
    EXPECT_EQ(mix.CurrentIndex, 0);

    // A full but wrong mixture in the hot beaker. Blue is poured twice and the lock takes input
    // again afterwards, so a pour does not use a bottle up.
    for (const char* bottle : {"M1_Amber", "M1_Blue", "M1_Clear", "M1_Blue"}) m_Pilot.Use(bottle, "beaker");
    EXPECT_TRUE(mix.AcceptsInput());
    m_Pilot.Solve(mix);
    EXPECT_TRUE(GameBase::Bag()->HasItem("M1_Ink"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("M1_Blue"));
}

TEST_F(M1UpstairsTest, ACandleLightsOnlyWhereItStandsNowAndStaysOnFreeCells) {
    using Mark = ActivationGrid::Mark;
    BeginIn("M1_10_HiddenRoomPanel", {"M1_10_Letter", "M1_10_Ring"});
    LockActivateGame& game = InChapter<LockActivateGame>();
    Taps({"floor"});
    Object& candle = game.m_Triggers[0]->GetObject();
    // Turns a cell into a drag: the distance from the candle's anchored position to the cell's
    // centre is added to the point where it is grabbed. This works while one canvas unit is one
    // screen unit.
    const auto dropAt = [&](ActivationGrid::Cell cell) {
        const Vec2 from = candle.ScreenCenter();
        m_Pilot.Drag(from, from + game.CenterOf(cell) - candle.AnchoredPosition());
    };

    dropAt({1, 1});
    EXPECT_EQ(game.m_KeyMap.At({0, 1}), Mark::LitKey);
    // A refused drop puts the candle back on its last good cell, {1, 1}, not where it stood at the
    // start. {-1, 1} lies outside the grid.
    for (const ActivationGrid::Cell refused : {ActivationGrid::Cell(2, 1), {-1, 1}}) {
        dropAt(refused);
        EXPECT_EQ(candle.AnchoredPosition(), game.CenterOf({1, 1}));
    }
    dropAt({4, 0});
    EXPECT_EQ(game.m_KeyMap.At({0, 1}), Mark::DarkKey);
    EXPECT_TRUE(game.m_KeyMap.IsFree({1, 1}));

    m_Pilot.Solve(game);
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M1_10_Knot"); }, "the knot");
    m_Pilot.Settle();
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(M1UpstairsTest, TheKnotIsFoundEvenIfTheGameWasQuitAsTheCandlesLit) {
    BeginIn("M1_10_HiddenRoomPanel", {"M1_10_Letter", "M1_10_Ring", "M1_10_Candles"});
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M1_10_Knot"); }, "the knot");
    EXPECT_TRUE(DataMgr::IsDo("M1_10_Blanket"));
}

TEST_F(M1UpstairsTest, ATieEndsInSensibilityAndLeavesTheKnotToBeBurntAgain) {
    BeginIn("M1_10_HiddenRoomPanel", {"M1_10_Blanket", "M1_10_Knot", "M1_10_Ready"}, {"M1_Lighter"});
    m_Pilot.Use("M1_Lighter", "knot");
    m_Pilot.SettleUntil(Pilot::IsAtEndPage, "the end page");
    EXPECT_TRUE(GameBase::WasWatched("C1_10_Sensibility"));
    EXPECT_FALSE(GameBase::WasWatched("C1_10_Sense"));
    EXPECT_EQ(InChapter<M1EndOp>().m_Value(), 0);
    EXPECT_TRUE(GameBase::Bag()->HasItem("M1_Lighter"));
}

TEST_F(M1UpstairsTest, LeavingAtAnyMomentOfTheEndingFreesTouchAndCancelsWhatItHadPending) {
    struct Interrupted {};
    BeginIn("M1_10_HiddenRoomPanel", {"M1_10_Blanket", "M1_10_Knot", "M1_10_Ready"}, {"M1_Lighter"});
    GameDataManager::SaveSense("P1_1", 2);
    bool wasEverBlocked = false;
    int round = 1;
    for (;; ++round) {
        // Round 1 is cut at frame 30, round 2 at frame 59, as the count must exceed 29 times the
        // round. The loop ends in the first round that reaches the end page uncut.
        int frames = 0;
        m_AfterFrame = [&] {
            wasEverBlocked = wasEverBlocked || !IsTouchFree();
            // Each round is cut off a little later, so the cuts fall all through the burning and its chats.
            if (++frames > round * 29) throw Interrupted{};
        };
        try {
            m_Pilot.Use("M1_Lighter", "knot");
            m_Pilot.SettleUntil(Pilot::IsAtEndPage, "the end page");
            break;
        } catch (const Interrupted&) {
        }
        // Emptied at once, or the steps below would throw again outside the try block.
        m_AfterFrame = {};
        m_Pilot.Release();
        GameManager::Instance().BackToStart();
        // Whatever the chapter had scheduled would fall due in here.
        m_Pilot.Wait(3);
        EXPECT_TRUE(IsTouchFree()) << "round " << round;
        EXPECT_FALSE(Window_Chat::isOpen()) << "round " << round;
        m_Pilot.StartGame();
        m_Pilot.Settle();
        // These two assert, since the next round can only begin from this room with touch free.
        ASSERT_TRUE(IsTouchFree()) << "round " << round;
        ASSERT_EQ(Pilot::Room(), "M1_10_HiddenRoomPanel") << "round " << round;
    }
    m_AfterFrame = {};
    // At least three rounds were cut off, and touch was blocked at some point; otherwise the
    // checks in the loop would have proved little.
    EXPECT_GT(round, 3);
    EXPECT_TRUE(wasEverBlocked);
    EXPECT_TRUE(GameBase::WasWatched("C1_10_Sense"));
}

TEST_F(M1UpstairsTest, TheCandlesGiveTouchBackAndTheEndingBeforeItsChatsWaitForATap) {
    // The pilot taps a line on only when it can reach it, so an ending that kept the UI blocked would stall here.
    int reachableFrames = 0;
    const auto countReachableLines = [&reachableFrames] {
        if (!Window_Chat::isOpen()) return;
        if (Pilot::ButtonFor("Window_Chat.Btn_ContentClick")) ++reachableFrames;
    };
    BeginIn("M1_10_HiddenRoomPanel", {"M1_10_Letter", "M1_10_Ring"}, {"M1_Lighter"});
    LockActivateGame& game = InChapter<LockActivateGame>();
    Taps({"floor"});
    m_AfterFrame = countReachableLines;
    m_Pilot.Solve(game);
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M1_10_Knot"); }, "the knot");
    m_Pilot.Settle();
    EXPECT_TRUE(IsTouchFree());

    // The phone's end operation uncovers the knot; a restart shows that.
    DataMgr::SaveDo("M1_10_Ready");
    Play();
    m_AfterFrame = countReachableLines;
    m_Pilot.Use("M1_Lighter", "knot");
    m_Pilot.SettleUntil(Pilot::IsAtEndPage, "the end page");
    m_AfterFrame = {};
    EXPECT_GT(reachableFrames, 0);
    EXPECT_TRUE(GameBase::WasWatched("C1_10_Sensibility"));
}

}  // namespace
}  // namespace Quenby
