/*
 * Plays the street and park of chapter 2, from the opening cut to the lamps. Tests seed a save,
 * tap through a puzzle and compare keys or remarks; some watch single frames, through m_AfterFrame
 * or by stepping, because what they look for shows only for a moment. One lock is also called
 * directly, past the covers that stop a tap, to show that the rule lies in the lock itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ChapterTest.h"
#include "chapters/m2/street/M2ParkLight.h"
#include "chapters/m2/street/StreetPops.h"
#include "chapters/m2/street/TrafficLight.h"
#include "core/localization/LanguageManager.h"
#include "drive/Player.h"
#include "engine/ui/Text.h"

namespace Quenby {
namespace {

class M2StreetTest : public ChapterTest {
protected:
    M2StreetTest() : ChapterTest(2) {}
};

TEST_F(M2StreetTest, NothingIsSavedToResumeFromUntilTheCutEnds) {
    BeginAtChapter(2);
    bool savedEarly = false;
    // Latches if a resume point is saved in any frame of the cut. Pilot::Chapter() is asked first,
    // so frames before the chapter is open do not count.
    m_AfterFrame = [&] {
        const bool isInCut = Pilot::Chapter() && !DataMgr::IsDo("M2_1_CutPlayed");
        savedEarly |= isInCut && !DataMgr::ExitSceneName().empty();
    };
    Play();
    m_AfterFrame = {};
    EXPECT_FALSE(savedEarly);
    EXPECT_TRUE(GameDataManager::HasMailByName("E2_1"));
    EXPECT_EQ(DataMgr::ExitSceneName(), "M2_2_Street2");
    // Room number 1 is no longer the cut, and the rooms that it showed save themselves again.
    Taps({"ToHome"});
    EXPECT_EQ(Pilot::Room(), "M2_1_Street1");
    Taps({"ToCrossing"});
    EXPECT_EQ(DataMgr::ExitSceneName(), "M2_2_Street2");
}

TEST_F(M2StreetTest, TheSignalIsNoticedOnceAndOnlyAfterTheLetterbox) {
    BeginIn("M2_2_Street2", {});
    int notices = 0;
    OperationBase& notice = *InChapter<M2PopTraffic>().m_OpenOpWithCondition;
    notice.m_CompleteCall.m_CallBackEvent.AddListener({&notice, [&] { ++notices; }});
    Taps({"signal", "ClosePop"});
    // Opening the signal too early neither gives the notice nor spends it: it still comes after
    // the letterbox, and once for two openings.
    EXPECT_EQ(notices, 0);
    DataMgr::SaveDo("M2_1_Letterbox");
    Taps({"signal", "ClosePop", "signal"});
    EXPECT_EQ(notices, 1);
}

TEST_F(M2StreetTest, TheSignalsLensesStayLitWhileItsFiguresFlash) {
    BeginIn("M2_2_Street2", {});
    Taps({"signal"});
    const TrafficLight& light = *Pilot::Find("Signal").GetInChildren<TrafficLight>();
    int darkLenses = 0;
    float dimmestFigure = 1;
    // Long enough for the rest between rounds and the gaps between poses.
    for (int frame = 0; frame < 360; ++frame) {
        m_Pilot.Step();
        darkLenses += light.m_BigRedImg->Alpha() < 1 || light.m_BigGreenImg->Alpha() < 1;
        // The dimmest value must reach 0, which proves that the figures did flash while the lenses
        // were watched.
        dimmestFigure = std::min(dimmestFigure, light.m_RedLightImg->Alpha());
    }
    EXPECT_EQ(darkLenses, 0);
    EXPECT_EQ(dimmestFigure, 0);
}

TEST_F(M2StreetTest, TheCarKeyWorksOnlyBesideTheCar) {
    BeginIn("M2_3_Street3", {"M2_1_CutPlayed"}, {"M2_CarKey"});
    m_Pilot.Select("M2_CarKey");
    Taps({"unlock", "CloseBagPop", "ToGate"});
    m_Pilot.Select("M2_CarKey");
    Taps({"release"});
    EXPECT_TRUE(DataMgr::IsDo("M2_3_Flash"));
    EXPECT_FALSE(DataMgr::IsDo("M2_3_BootOpen"));
}

TEST_F(M2StreetTest, SolvedLampsLookTheSameAfterARestart) {
    const auto look = [](const M2ParkLight& lock) {
        List<std::tuple<Color, Color, Vec2>> lamps;
        for (int i = 0; i < lock.Key.Count(); ++i) {
            lamps.push_back({lock.m_LightImgs[i]->GetColor(), lock.m_Light2Imgs[i]->GetColor(),
                             lock.m_BtnTrans[i]->AnchoredPosition()});
        }
        return lamps;
    };
    BeginIn("M2_5_Park1", {"M2_5_Park1"});
    DataMgr::SaveDo("M2_5_Power");
    Play();
    const M2ParkLight& lock = InChapter<M2ParkLight>();
    const auto unsolved = look(lock);
    Taps({"switchBox", "switch0", "switch1", "switch2", "switch2", "switch3", "switch3"});
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M2_5_Lamps"); }, "the lamps");
    m_Pilot.Wait(1);
    const auto solved = look(lock);
    // Shows that the look can tell the two states apart; otherwise the comparison after the
    // restart would pass on anything.
    EXPECT_NE(solved, unsolved);

    Play();
    EXPECT_EQ(look(InChapter<M2ParkLight>()), solved);
}

TEST_F(M2StreetTest, TheLampsWaitForThePowerAndThenTheirRemarkRetiresTheOneOnThePower) {
    BeginIn("M2_5_Park1", {"M2_5_Park1"}, {"M2_Crank"});
    M2ParkLight& lock = InChapter<M2ParkLight>();
    Taps({"switchBox"});
    // The switches are covered until there is power; the lock itself must not open either.
    for (const int button : {0, 1, 2, 2, 3, 3}) lock.Btn_TriggerClick(button);
    m_Pilot.Settle();
    ASSERT_EQ(lock.MyKey, lock.Key);
    EXPECT_FALSE(DataMgr::IsDo("M2_5_Lamps")) << "the right colours, without power";

    // Powered and solved without leaving the box, so that the power has not been remarked on.
    m_Pilot.Use("M2_Crank", "dynamo");
    const std::string onThePower =
        LanguageManager::GetChatText(GameDataManager::GetChatData("C2_5_Powered")->ChatIDS[0]);
    bool isPowerMentioned = false;
    m_AfterFrame = [&] {
        for (const Ref<Object>& line : Player::FindAll("Window_Chat/Line")) {
            const std::string& said = line->Get<Text>()->GetText();
            // The line may hold only the first part of the remark so far, so a prefix is enough.
            // An empty line is ruled out first, as every text starts with it.
            isPowerMentioned |= !said.empty() && onThePower.starts_with(said);
        }
    };
    // Three more taps bring switch3 round to where it was, so the same colours are confirmed
    // again, now with power.
    Taps({"switch3", "switch3", "switch3"});
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M2_5_Lamps"); }, "the lamps");
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    m_AfterFrame = {};
    EXPECT_TRUE(GameBase::WasWatched("C2_5_TwoShadows"));
    // Marked as watched though it was not shown: the remark on the lamps has retired it.
    EXPECT_TRUE(GameBase::WasWatched("C2_5_Powered"));
    EXPECT_FALSE(isPowerMentioned);
}

TEST_F(M2StreetTest, VeraFirstMetAfterTheCatIsHomeStillGivesTheCode) {
    BeginIn("M2_1_Street1", {"M2_8_Cat"});
    Taps({"window"});
    // After one tap M2_1_Vera is still open; the second tap brings the remark and M2_1_Slate,
    // without the thanks.
    EXPECT_FALSE(DataMgr::IsDo("M2_1_Vera"));
    Taps({"window"});
    EXPECT_TRUE(GameBase::WasWatched("C2_1_VeraWonders"));
    EXPECT_FALSE(GameBase::WasWatched("C2_1_VeraThanks"));
    EXPECT_TRUE(DataMgr::IsDo("M2_1_Slate"));
}

}  // namespace
}  // namespace Quenby
