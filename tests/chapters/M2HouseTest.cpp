/*
 * Plays the rooms of the house in chapter 2 and counts how often their operations, remarks and
 * tips come. Completions listens to an operation's completion event, while CountTips reads the tip
 * line after each frame; both hand back a shared counter that starts at zero, so they are called
 * before the taps they are to count. Tests seed M2_1_CutPlayed so that the chapter opens past its
 * cut. A plain Tap with a short Wait looks into the middle of a sequence, and Settle lets it end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ChapterTest.h"
#include "chapters/m2/house/BikeBell.h"
#include "chapters/m2/house/HouseOperations.h"
#include "chapters/m2/house/HousePops.h"
#include "chapters/m2/house/HouseRooms.h"
#include "core/localization/LanguageManager.h"
#include "drive/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

class M2HouseTest : public ChapterTest {
protected:
    M2HouseTest() : ChapterTest(2) {}

    /// Counts the completions of an operation from now on.
    static std::shared_ptr<int> Completions(OperationBase& operation) {
        auto count = std::make_shared<int>(0);
        // The listener keeps its own share of the counter, so the number outlives this call and
        // stays valid as long as either side holds it.
        operation.m_CompleteCall.m_CallBackEvent.AddListener({&operation, [count] { ++*count; }});
        return count;
    }

    static bool IsUITouchBlocked() { return UIRoot::Instance().m_UITouchGo->ActiveSelf(); }

    /// How often each tip shows from now on, counted as it appears. A tip shown again while it shows is not counted.
    std::shared_ptr<std::map<std::string, int>> CountTips() {
        auto shown = std::make_shared<std::map<std::string, int>>();
        // Takes over the hook, so a test cannot have another one beside it. last holds the text of
        // the previous frame: Dry, Dry, nothing, Dry counts as 2.
        m_AfterFrame = [shown, last = std::make_shared<std::string>()] {
            std::string now;
            for (const Ref<Object>& words : Player::FindAll("TopTip/Words")) {
                // A text that is switched off may still hold old words, so Enabled is asked first.
                if (words->Get<Text>()->Enabled()) now = words->Get<Text>()->GetText();
            }
            if (!now.empty() && now != *last) ++(*shown)[now];
            *last = now;
        };
        return shown;
    }
    static std::string Tip(const std::string& id) { return LanguageManager::GetText(id); }
};

TEST_F(M2HouseTest, TheWallOfBoxesGivesWayOnceAfterTheThirdBox) {
    BeginIn("M2_11_StorageRoom1", {"M2_1_CutPlayed", "M2_11_StorageRoom1"});
    M2_11_StorageRoom1& room = InChapter<M2_11_StorageRoom1>();
    const auto givenWay = Completions(*room.m_BoxOp);
    Taps({"box1", "box2"});
    EXPECT_EQ(*givenWay, 0);
    Taps({"box3"});
    EXPECT_EQ(*givenWay, 1);
    EXPECT_TRUE(DataMgr::IsDo("M2_11_Boxes"));
    // Any later check, as from a box's event that comes late, leaves it alone.
    room.DOCompleteBoxOp();
    room.DOCompleteBoxOp();
    m_Pilot.Settle();
    EXPECT_EQ(*givenWay, 1);
    Taps({"doorway"});
    EXPECT_EQ(Pilot::Room(), "M2_12_StorageRoom2");
}

TEST_F(M2HouseTest, TheWallOfBoxesGivesWayOnEntryIfTheGameWasQuitJustAfterTheThirdBox) {
    BeginIn("M2_9_LivingRoom1", {"M2_1_CutPlayed", "M2_9_LivingRoom1", "M2_9_Door", "M2_11_StorageRoom1", "M2_11_Box1",
                                 "M2_11_Box2", "M2_11_Box3"});
    // Opening the chapter in another room leaves the wall standing; it gives way on entering the
    // storage room.
    EXPECT_FALSE(DataMgr::IsDo("M2_11_Boxes"));
    Taps({"doorway"});
    EXPECT_TRUE(DataMgr::IsDo("M2_11_Boxes"));
    Taps({"doorway"});
    EXPECT_EQ(Pilot::Room(), "M2_12_StorageRoom2");
}

TEST_F(M2HouseTest, TheVoiceInTheDuctSpeaksOnceWhenTheDuctIsLeftSearched) {
    BeginIn("M2_12_StorageRoom2", {"M2_1_CutPlayed", "M2_12_StorageRoom2"}, {"M2_Screwdriver"});
    PopVentilatingDuct& duct = InChapter<PopVentilatingDuct>();
    const auto spoken = Completions(*duct.m_EndOp);
    Taps({"duct"});
    m_Pilot.Use("M2_Screwdriver", "grille");
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_EQ(*spoken, 0) << "the piece is still in the duct";
    Taps({"duct", "Duct/piece"});
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_EQ(*spoken, 1);
    EXPECT_TRUE(GameBase::WasWatched("C2_12_Voice"));
    // Closing it again, or closing it with the chapter, says nothing more.
    Taps({"duct"});
    m_Pilot.CloseTop();
    // Already closed by CloseTop, so this direct call must not complete the operation again.
    duct.Close();
    m_Pilot.Settle();
    EXPECT_EQ(*spoken, 1);
}

TEST_F(M2HouseTest, TheBikeBellCopesWithATuneThatWasNeverDrawn) {
    // Solved before the chapter was opened, the music box draws no tune.
    BeginIn("M2_11_StorageRoom1", {"M2_1_CutPlayed", "M2_11_StorageRoom1", "M2_12_Music"});
    ASSERT_TRUE(InChapter<BikeBell>().m_Parent->m_Key.empty());
    Taps({"bicycle", "ring"});
    // With an empty tune the ring must neither hold touch nor count as heard; the wait gives
    // either time to show.
    m_Pilot.Wait(2);
    EXPECT_FALSE(IsUITouchBlocked());
    EXPECT_FALSE(GameBase::WasWatched("C2_11_Bell"));
}

TEST_F(M2HouseTest, TheBikeBellRingsTheMusicBoxesTuneAndFreesTouchWhenStoppedMidway) {
    BeginIn("M2_11_StorageRoom1", {"M2_1_CutPlayed", "M2_11_StorageRoom1"});
    BikeBell& bell = InChapter<BikeBell>();
    ASSERT_EQ(bell.m_Parent->m_Key.Count(), 4);

    Taps({"bicycle"});
    m_Pilot.Tap("ring");
    // One and a half intervals into a tune of four notes, so it is cut midway.
    m_Pilot.Wait(bell.m_SoundInterval * 1.5f);
    EXPECT_TRUE(IsUITouchBlocked()) << "touch is held while the tune rings";
    bell.SetEnabled(false);
    EXPECT_FALSE(IsUITouchBlocked());
    m_Pilot.Wait(5);
    EXPECT_FALSE(IsUITouchBlocked()) << "the stopped tune does not release touch a second time, late";
    EXPECT_FALSE(GameBase::WasWatched("C2_11_Bell"));

    bell.SetEnabled(true);
    Taps({"ring"});
    m_Pilot.SettleUntil([] { return GameBase::WasWatched("C2_11_Bell"); }, "the remark on the tune");
    EXPECT_FALSE(IsUITouchBlocked());
}

TEST_F(M2HouseTest, TheDollsJoinHandsOnlyOnceNobodyIsInTheRoom) {
    BeginIn("M2_9_LivingRoom1", {"M2_1_CutPlayed", "M2_9_LivingRoom1"}, {"M2_Doll"});
    Taps({"dolls"});
    m_Pilot.Use("M2_Doll", "gap");
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(DataMgr::IsDo("M2_9_DollSet"));
    // ReturnToRoom closes the close-up but leaves the player in the living room, so the dolls
    // still wait. Going out and coming back completes them.
    EXPECT_FALSE(DataMgr::IsDo("M2_9_Dolls"));
    Taps({"ToLounge", "ToDining"});
    EXPECT_TRUE(DataMgr::IsDo("M2_9_Dolls"));
    Taps({"dolls", "cellarKey"});
    EXPECT_TRUE(DataMgr::IsDo("M2_9_CellarKey"));
}

TEST_F(M2HouseTest, TheStarterCanBePulledDryAgainAndAgainAndStartsTheEngineOnceThereIsPetrol) {
    BeginIn("M2_14_Basement2", {"M2_1_CutPlayed", "M2_14_Basement2", "M2_14_Cord"});
    const M2_14_Basement2& room = InChapter<M2_14_Basement2>();
    const auto tips = CountTips();
    Taps({"generator", "starter"});
    // Lets the first tip go. One still showing at the second pull would not be counted again.
    m_Pilot.Wait(4);
    Taps({"starter"});
    EXPECT_EQ((*tips)[Tip("M2_14_Dry")], 2) << "each pull without petrol says so";
    EXPECT_FALSE(DataMgr::IsDo("M2_14_Running"));
    EXPECT_FALSE(room.m_Audio->Enabled());

    DataMgr::SaveDo("M2_14_Petrol");
    m_Pilot.Tap("starter");
    m_Pilot.Wait(1);
    // The key is saved before the sequence ends, while touch is still held.
    EXPECT_TRUE(DataMgr::IsDo("M2_14_Running"));
    EXPECT_TRUE(IsUITouchBlocked()) << "the engine is still catching";
    m_Pilot.Settle();
    EXPECT_FALSE(IsUITouchBlocked());
    EXPECT_TRUE(room.m_Audio->Enabled() && room.m_Audio->IsPlaying());
    EXPECT_EQ((*tips)[Tip("M2_14_Dry")], 2);

    // The hum is back when the room is entered again.
    Play();
    // The room is looked up again because the reference above belongs to the chapter before Play.
    EXPECT_TRUE(InChapter<M2_14_Basement2>().m_Audio->Enabled());
}

TEST_F(M2HouseTest, TheMainSwitchThrownTooEarlySparksSpeaksOnceAndThenOnlyTips) {
    BeginIn("M2_14_Basement2", {"M2_1_CutPlayed", "M2_14_Basement2"});
    const Object& warning = *InChapter<M2LightCtr>().m_Error;
    const auto tips = CountTips();
    Taps({"fuses"});
    m_Pilot.Tap("leverOff");
    m_Pilot.Wait(0.5f);
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_TRUE(IsUITouchBlocked());
    m_Pilot.Settle();
    EXPECT_TRUE(GameBase::WasWatched("C2_14_Dead"));
    EXPECT_FALSE(warning.ActiveSelf());
    EXPECT_EQ(warning.Scale().x, 0);
    // operator[] adds a missing tip with 0, so one that has not shown can be asked for. The first
    // throw speaks instead of tipping.
    EXPECT_EQ((*tips)[Tip("M2_14_Dead")], 0);

    Taps({"leverOff"});
    EXPECT_EQ((*tips)[Tip("M2_14_Dead")], 1);
    EXPECT_FALSE(DataMgr::IsDo("M2_14_Fuses"));

    // With the engine running and the fuse in, the same lever completes instead, and the count of
    // tips stays at 1.
    DataMgr::SaveDo("M2_14_Running");
    DataMgr::SaveDo("M2_14_Fuse");
    Taps({"leverOff"});
    EXPECT_TRUE(DataMgr::IsDo("M2_14_Fuses"));
    EXPECT_EQ((*tips)[Tip("M2_14_Dead")], 1);
}

}  // namespace
}  // namespace Quenby
