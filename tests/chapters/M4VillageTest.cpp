#include <gtest/gtest.h>

#include "ChapterTest.h"
#include "chapters/m4/village/M4marbleLock.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

class M4VillageTest : public ChapterTest {
protected:
    M4VillageTest() : ChapterTest(4) {}

    static Object& Room(std::string_view name) { return *Pilot::Chapter()->GetObject().Find(name); }
};

TEST_F(M4VillageTest, GranTradesInOrderAndHerHutStaysDrownedAfterARestart) {
    BeginIn("M4_15_Hut", {"M4_15_Hut"});
    Taps({"gran"});
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Rubbing"));
    // Without the spindle the second trade waits, and nothing else is given.
    Taps({"gran"});
    EXPECT_FALSE(DataMgr::IsDo("M4_15_Trade2"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("M4_Map3"));

    Give("M4_Spindle");
    m_Pilot.Use("M4_Spindle", "gran");
    EXPECT_TRUE(DataMgr::IsDo("M4_15_Trade2"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("M4_Spindle"));
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Map3"));

    Give("M4_Batter");
    m_Pilot.Use("M4_Batter", "gran");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Dough"));
    Object& hut = Room("M4_15_Hut");
    EXPECT_TRUE(hut.Find("Drowned")->ActiveSelf());
    EXPECT_FALSE(hut.Find("gran")->ActiveSelf());

    Play();
    Object& again = Room("M4_15_Hut");
    EXPECT_TRUE(again.Find("Drowned")->ActiveSelf());
    EXPECT_FALSE(again.Find("gran")->ActiveSelf());
}

TEST_F(M4VillageTest, TheGateShowsEachLaidQuarterOnItsBoardAndKeepsThemAfterARestart) {
    BeginIn("M4_1_VillageEnt", {"M4_1_VillageEnt", "M4_1_First"});
    Object& gate = Room("M4_1_VillageEnt");
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(gate.Find(fmt::format("board/laid{}", k))->ActiveSelf()) << k;

    Give("M4_Map1");
    Taps({"board"});
    Strings heard;
    Audio::SetPlayObserver(Unowned([&](const AudioClip& clip) { heard.push_back(clip.Name()); }));
    m_Pilot.Use("M4_Map1", "Pieces");
    Audio::SetPlayObserver({});
    EXPECT_TRUE(DataMgr::IsDo("M4_1_Map1"));
    EXPECT_TRUE(heard.Contains("m4_map_lay")) << "the quarter is heard as it is laid";
    // The first quarter is the close-up's third piece, and the board outside shows it at once.
    EXPECT_TRUE(gate.Find("board/laid2")->ActiveSelf());
    EXPECT_FALSE(gate.Find("board/laid0")->ActiveSelf());
    EXPECT_FALSE(gate.Find("hill")->ActiveSelf());

    Play();
    Object& again = Room("M4_1_VillageEnt");
    EXPECT_TRUE(again.Find("board/laid2")->ActiveSelf());
    EXPECT_FALSE(again.Find("board/laid3")->ActiveSelf());
    // Nothing of the ending shows before it is reached.
    EXPECT_FALSE(again.Find("rain")->ActiveSelf());
    EXPECT_FALSE(again.Find("tramRelit")->ActiveSelf());
}

TEST_F(M4VillageTest, AfterTheReasoningARestartedGateStaysDryWithTheTramDarkUntilTheKnotIsTied) {
    BeginIn("M4_1_VillageEnt", {"M4_1_VillageEnt", "M4_1_First", "M4_1_MapDone", "M4_16_Altar", "Get_R4001"});
    Object& gate = Room("M4_1_VillageEnt");
    EXPECT_FALSE(gate.Find("rain")->ActiveSelf());
    EXPECT_FALSE(gate.Find("tramRelit")->ActiveSelf());
    EXPECT_TRUE(gate.Find("tramDark")->ActiveSelf());
}

TEST_F(M4VillageTest, TheTrapSpringsOnceAndATapOnItAfterwardsTakesNothing) {
    BeginIn("M4_20_FirewoodRoom", {"M4_20_FirewoodRoom", "M4_20_First"}, {"M4_Ball"});
    m_Pilot.Use("M4_Ball", "trapSpot");
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_20_Trap"); }, "the trap");
    EXPECT_FALSE(GameBase::Bag()->HasItem("M4_Ball"));
    Object& shed = Room("M4_20_FirewoodRoom");
    EXPECT_TRUE(shed.Find("sieveDown")->ActiveSelf());
    EXPECT_FALSE(shed.Find("sieve")->ActiveSelf());

    // Shown again and given another ball, the sprung trap neither plays nor takes it.
    Object& spot = *shed.Find("trapSpot");
    EXPECT_FALSE(spot.ActiveSelf());
    spot.SetActive(true);
    Give("M4_Ball");
    m_Pilot.Use("M4_Ball", "trapSpot");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Ball"));
    EXPECT_FALSE(shed.Find("ball")->ActiveSelf());
    EXPECT_TRUE(shed.Find("sieveDown")->ActiveSelf());
}

TEST_F(M4VillageTest, TheMarbleTrayOpensOnlyWithEveryMarbleInItsOwnHollow) {
    BeginIn("M4_10_House", {"M4_10_House", "M4_10_Tray"});
    Taps({"tray"});
    M4marbleLock& tray = *Object::FindActiveOfType<M4marbleLock>();
    // Three in place and the fourth beside its hollow: still shut.
    tray.SetMarble(0, 1, M4marbleLock::kNone);
    tray.SetMarble(1, 3, M4marbleLock::kNone);
    tray.SetMarble(2, 5, M4marbleLock::kNone);
    tray.SetMarble(3, 7, M4marbleLock::kNone);
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M4_10_Marbles"));
    tray.SetMarble(3, 8, 7);
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_10_Marbles"); }, "the tray");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_LogCard"));
}

}  // namespace
}  // namespace Quenby
