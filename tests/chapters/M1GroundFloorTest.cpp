/*
 * Plays ground-floor rooms of chapter 1 through the pilot and compares the outcome with the save
 * and with the locks' own fields. A test seeds the save with BeginIn, giving a room, the keys
 * already done and sometimes items, then taps objects by name and lets what it started come to an
 * end. A quit is imitated by seeding keys that stop halfway through a chain. Play opens the
 * chapter again on the save as it stands.
 */
#include <gtest/gtest.h>

#include "M1Test.h"
#include "chapters/m1/effects/GroundFloorEffects.h"
#include "chapters/m1/locks/CodePads.h"
#include "chapters/m1/locks/LockClickImg.h"
#include "chapters/shared/Ending.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockSchoolBag.h"

namespace Quenby {
namespace {

class M1GroundFloorTest : public M1Test {};

TEST_F(M1GroundFloorTest, WhatAQuitCutShortRunsWhenTheChapterOpensAgain) {
    const Strings linked{"M1_3_PhoneOn", "M1_5_Lit", "M1_4_Boot"};
    BeginIn("M1_3_Panel", {"M1_3_Plug", "M1_3_Charge", "M1_5_Lamps", "M1_4_Cables"});
    // None of the three keys is seeded and nothing is tapped, so they can only come from what the
    // chapter runs by itself on opening.
    m_Pilot.SettleUntil([&] { return GameBase::AllDone(linked); }, "the linked operations");
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(M1GroundFloorTest, TheOldPhoneWakesBeforeItsKeyIsSaved) {
    BeginIn("M1_3_Panel", {"M1_3_Plug"}, {"M1_OldPhone"});
    Taps({"socket"});
    m_Pilot.Select("M1_OldPhone");
    m_Pilot.Tap("plugEnd");
    m_Pilot.Wait(1);
    EXPECT_FALSE(DataMgr::IsDo("M1_3_PhoneOn"));
    EXPECT_FALSE(IsTouchFree());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M1_3_PhoneOn"));
}

TEST_F(M1GroundFloorTest, ThePhoneLightBlinksTheBagsCodeAndNothingOnceTheBagIsOpen) {
    const auto blinksIn = [this](float seconds) {
        const PhoneLight& light = InChapter<PhoneLight>();
        Taps({"socket"});
        m_Pilot.Tap("phoneLit");
        List<int> seen;
        int lit = -1;
        for (float time = 0; time < seconds; time += Player::kFrame, m_Pilot.Step()) {
            const auto isLit = [](const Ref<Image>& image) { return image->GetColor().a > 0.9f; };
            const auto found = std::ranges::find_if(light.m_LightImgs, isLit);
            const int now = found == light.m_LightImgs.end() ? -1 : static_cast<int>(found - light.m_LightImgs.begin());
            // The exchange stands first so that dark frames are stored too. Frames showing 2, 2,
            // dark, 2 give [2, 2]; with the other test first, the repeated 2 would be lost.
            if (std::exchange(lit, now) != now && now >= 0) seen.push_back(now);
        }
        return seen;
    };
    BeginIn("M1_3_Panel", {"M1_3_Plug", "M1_3_Charge", "M1_3_PhoneOn", "M1_3_Pin"});
    const List<int> code = InChapter<LockSchoolBag>().m_Key;
    // Equality wants exactly one pass of the code: a second one begun within eight seconds would
    // add digits.
    EXPECT_EQ(blinksIn(8), code);

    DataMgr::SaveDo("M1_3_Bag");
    Play();
    // The template switches it off then, but it must not depend on that.
    InChapter<PhoneLight>().GetObject().SetActive(true);
    EXPECT_TRUE(blinksIn(8).empty());
}

TEST_F(M1GroundFloorTest, APadJudgesOnlyAConfirmedEntryOfFourDigits) {
    BeginIn("M1_4_Panel", {"M1_4_Cables", "M1_4_Boot"});
    const LockComputer& pad = InChapter<LockComputer>();
    Taps({"computer", "key2", "key1", "key4", "confirm"});
    EXPECT_EQ(pad.m_Texts[0]->GetText(), "");

    Taps({"erase", "key2", "key1", "key4", "key7", "key0"});
    EXPECT_EQ(pad.m_MyKey, (List<int>{2, 1, 4, 7}));
    // Erase takes off the 7 and the entry becomes 2, 1, 4, 0, yet it stays unjudged until confirm.
    // The fifth digit tapped above was dropped, not queued.
    Taps({"erase", "key0"});
    EXPECT_FALSE(pad.m_Value());
    Taps({"confirm"});
    EXPECT_TRUE(pad.m_Value());
}

TEST_F(M1GroundFloorTest, AfterAWrongLampTheWingsShowTheFirstOfANewOrder) {
    BeginIn("M1_5_GazeboPanel", {"M1_5_Stones"});
    const LockWallLamp& lamps = InChapter<LockWallLamp>();
    Taps({"lamps"});
    // Place 0 is the right first lamp; the lamp of place 3 then comes where place 1 is due. The
    // key is read again below, since the wrong tap has drawn a new one.
    for (const int place : {0, 3}) {
        m_Pilot.Tap(lamps.m_Triggers[lamps.m_Key[place]]->GetObject());
        m_Pilot.Wait(1.5f);
    }
    EXPECT_EQ(lamps.m_CurrentIndex, 0);
    EXPECT_EQ(lamps.m_ButterflyWings->GetSprite(), lamps.m_ButterflySpr[lamps.m_Key[0]]);
}

TEST_F(M1GroundFloorTest, TheTelephonesChatComesOnEnteringIfTheGameWasLeftBeforeIt) {
    BeginIn("M1_1_MainPanel", {"M1_1_Keypad", "M1_4_Line"});
    EXPECT_FALSE(DataMgr::IsDo("M1_4_LineChat"));
    Taps({"radioDoorway"});
    EXPECT_TRUE(DataMgr::IsDo("WatchAllChatP1_3"));
}

TEST_F(M1GroundFloorTest, TheFilmWaitsForEveryOtherClueOfTheGroundFloor) {
    const Strings needed{"M1_3_Desk", "M1_3_Boy", "M1_4_Roll"};
    BeginIn("M1_4_Panel", {"M1_4_Cables", "M1_4_Boot", "M1_4_Login"});
    Taps({"computer"});
    // The film is tried with none, one and two of the clues saved; the tap after the loop is the
    // first with all three.
    for (const std::string& key : needed) {
        Taps({"film"});
        EXPECT_TRUE(Player::FindAll("rod0").empty());
        DataMgr::SaveDo(key);
    }
    Taps({"film"});
    EXPECT_FALSE(Player::FindAll("rod0").empty());
}

TEST_F(M1GroundFloorTest, ATieOfRepliesGivesTheSensibilityEnding) {
    BeginIn("M1_1_MainPanel", {});
    EXPECT_EQ(ChooseEnding(), Ending::Sensibility);
    GameDataManager::SaveSense("P1_1", 2);
    EXPECT_EQ(ChooseEnding(), Ending::Sense);
    GameDataManager::SaveSensibility("P1_3", 2);
    EXPECT_EQ(ChooseEnding(), Ending::Sensibility);
}

TEST_F(M1GroundFloorTest, TheTutorialAloneLeadsFromTheFirstMailToTheFirstClue) {
    BeginAtChapter(1);
    Play();
    EXPECT_EQ(Pilot::Room(), "M1_3_Panel");
    EXPECT_TRUE(GameBase::AllDone({"WatchMailE1_1", "M1_1_Door", "WatchChatC1_Guide_Clues"}));
    EXPECT_TRUE(GameDataManager::HaveClue("1_1"));
    EXPECT_FALSE(GameDataManager::GetAllAlredyBuyItemTips().empty());
}

}  // namespace
}  // namespace Quenby
