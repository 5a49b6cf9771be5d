/*
 * Plays scenes of chapter 4 through the pilot and checks the saved keys, the bag and which objects
 * are shown. A test opens with BeginIn, giving the room, the keys it starts from and sometimes
 * held items, then taps, drags or uses things and reads the outcome. Where a test calls Play() a
 * second time, that stands for a restart: what is shown afterwards has to come from what was
 * saved. The minigame tests also reach into the close-up's own component to set pieces or read its
 * lists.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChapterTest.h"
#include "chapters/m4/village/M4085Lock.h"
#include "chapters/m4/village/M4CatchEggGame.h"
#include "chapters/m4/village/M4marbleLock.h"
#include "drive/solve/Moves.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

class M4VillageTest : public ChapterTest {
protected:
    M4VillageTest() : ChapterTest(4) {}

    // Both lookups are dereferenced unchecked, so a chapter must be running and must hold the
    // name. The reference belongs to the chapter now playing, which is why tests call this again
    // after Play().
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
    // The trade is an exchange: the spindle has to leave the bag in the same step that brings the
    // map.
    EXPECT_FALSE(GameBase::Bag()->HasItem("M4_Spindle"));
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Map3"));

    Give("M4_Batter");
    m_Pilot.Use("M4_Batter", "gran");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Dough"));
    Object& hut = Room("M4_15_Hut");
    EXPECT_TRUE(hut.Find("Drowned")->ActiveSelf());
    EXPECT_FALSE(hut.Find("gran")->ActiveSelf());

    Play();
    // Looked up afresh, since the chapter was started again. The drowned hut must now follow from
    // the saved keys, not from what the trade switched on a moment ago.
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
    // Set only after the tap on the board, so that sounds of opening the close-up are not counted.
    // The observer writes to a local list by reference, so it has to be cleared before the test
    // ends.
    Audio::SetPlayObserver(Unowned([&](const AudioClip& clip) { heard.push_back(clip.Name()); }));
    m_Pilot.Use("M4_Map1", "Pieces");
    Audio::SetPlayObserver({});
    EXPECT_TRUE(DataMgr::IsDo("M4_1_Map1"));
    EXPECT_TRUE(heard.Contains("m4_map_lay")) << "the quarter is heard as it is laid";
    // The first quarter is the close-up's third piece, and the board outside shows it at once.
    EXPECT_TRUE(gate.Find("board/laid2")->ActiveSelf());
    // The piece's number picks the object, not the order of laying: the first quarter laid shows
    // laid2 while laid0 stays hidden.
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
    // Nothing is played here. The keys alone describe the moment, so the checks cover what the
    // gate works out from them on entry.
    BeginIn("M4_1_VillageEnt", {"M4_1_VillageEnt", "M4_1_First", "M4_1_MapDone", "M4_16_Altar", "Get_R4001"});
    Object& gate = Room("M4_1_VillageEnt");
    EXPECT_FALSE(gate.Find("rain")->ActiveSelf());
    EXPECT_FALSE(gate.Find("tramRelit")->ActiveSelf());
    EXPECT_TRUE(gate.Find("tramDark")->ActiveSelf());
}

TEST_F(M4VillageTest, TheTrapSpringsOnceAndATapOnItAfterwardsTakesNothing) {
    BeginIn("M4_20_FirewoodRoom", {"M4_20_FirewoodRoom", "M4_20_First"}, {"M4_Ball"});
    m_Pilot.Use("M4_Ball", "trapSpot");
    // Waits for the key instead of reading it at once, so the checks below see the trap after it
    // has sprung.
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_20_Trap"); }, "the trap");
    EXPECT_FALSE(GameBase::Bag()->HasItem("M4_Ball"));
    Object& shed = Room("M4_20_FirewoodRoom");
    EXPECT_TRUE(shed.Find("sieveDown")->ActiveSelf());
    EXPECT_FALSE(shed.Find("sieve")->ActiveSelf());

    // Shown again and given another ball, the sprung trap neither plays nor takes it.
    Object& spot = *shed.Find("trapSpot");
    EXPECT_FALSE(spot.ActiveSelf());
    // The sprung trap hides its spot. Forcing it back on makes the refusal come from the trap's
    // own handling and not merely from a target that is out of reach.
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
    // Gives the tray time to open wrongly; without it the next check could pass simply by being
    // early.
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M4_10_Marbles"));
    tray.SetMarble(3, 8, 7);
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_10_Marbles"); }, "the tray");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_LogCard"));
}

TEST_F(M4VillageTest, EveryLineOfTheLoomShowsWhetherItCrossesAfterEachMoveOfAnyEnd) {
    BeginIn("M4_11_House", {"M4_11_House"});
    Taps({"loom"});
    M4085Lock& loom = *Player::Find("Loom").Get<M4085Lock>();
    const auto expectTrueLooks = [&](const std::string& when) {
        const List<Segment> segments = loom.Segments();
        for (int line = 0; line < segments.Count(); ++line) {
            // The look is read off the sprite, where index 1 means crossing, and compared with an
            // answer worked out from where the ends lie now.
            const bool showsCrossing = loom.m_Lines[line].m_LineImg->GetSprite() == loom.m_Sprites[1];
            EXPECT_EQ(showsCrossing, CrossesAnother(segments, line)) << "line " << line << " " << when;
        }
    };
    expectTrueLooks("as it is first seen");
    // A loom without crossings would be solved before any drag, and the moves below would then
    // prove nothing.
    ASSERT_TRUE(AnyCross(loom.Segments())) << "the loom starts tangled";

    // Laid out as the rungs of a ladder, one end at a time: most moves free or catch lines that were not moved.
    for (int line = 0; line < loom.m_Lines.Count(); ++line) {
        for (const bool isFirstEnd : {true, false}) {
            Object& end = isFirstEnd ? *loom.m_Lines[line].PointA : *loom.m_Lines[line].PointB;
            const Vec2 rung{isFirstEnd ? -150.f : 150.f, -240.f + 120.f * static_cast<float>(line)};
            // DragBy takes an offset, so the end's present position is subtracted: from (10, 20)
            // to (-150, -240) is a drag of (-160, -260).
            DragBy(m_Pilot, loom, end, rung - end.AnchoredPosition());
            m_Pilot.Step();
            expectTrueLooks(fmt::format("after end {} of line {} moved", isFirstEnd ? "A" : "B", line));
        }
    }
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_11_Loom"); }, "the loom");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Cloth"));
}

TEST_F(M4VillageTest, TheCoopsBasketStopsWithItsRoundAndTheWinningEggGoesBackOnce) {
    BeginIn("M4_11_House", {"M4_11_House", "M4_11_Moths", "M4_11_Basket"});
    Taps({"hensAwake"});
    M4CatchEggGame& coop = *Player::Find("HenCoop").Get<M4CatchEggGame>();
    const Object& basket = *coop.m_PlayerTran;

    // Shut in the middle of a round while the basket runs right, as if the button's release never came.
    PressBound(m_Pilot, coop, "Btn_StartGame");
    // Sets the direction without ever setting it back to 0, so closing the game must clear it.
    coop.InputHor(1);
    m_Pilot.Step(20);
    EXPECT_GT(basket.LocalPosition().x, 0.f);
    ASSERT_TRUE(m_Pilot.CloseTop());
    m_Pilot.Settle();
    EXPECT_FALSE(coop.isStart);
    EXPECT_TRUE(coop.m_EggInUseList.empty() && coop.m_PunishInUseList.empty());

    // The next round starts with the basket still.
    Taps({"hensAwake"});
    EXPECT_TRUE(coop.m_StartBtn->ActiveSelf());
    PressBound(m_Pilot, coop, "Btn_StartGame");
    m_Pilot.Step(30);
    // Exactly zero after 30 frames means both that the basket was put back in the middle and that
    // the old direction no longer drives it.
    EXPECT_EQ(basket.LocalPosition().x, 0.f);

    m_Pilot.Solve(coop);
    m_Pilot.SettleUntil([] { return DataMgr::IsDo("M4_11_Eggs"); }, "the coop");
    EXPECT_TRUE(GameBase::Bag()->HasItem("M4_Egg"));
    EXPECT_FALSE(coop.isStart);
    EXPECT_TRUE(coop.m_EggInUseList.empty() && coop.m_PunishInUseList.empty());
    // Each egg lies in the pool once, out of sight, the one that won included.
    std::set<const M4EggDrop*> eggs;
    for (const Ref<M4EggDrop>& egg : coop.m_EggList) {
        // insert reports false for a pointer already in the set, which is how an egg returned
        // twice is caught.
        EXPECT_TRUE(eggs.insert(egg.Get()).second) << "an egg is in the pool twice";
        EXPECT_FALSE(egg->GetObject().ActiveSelf());
        EXPECT_FALSE(egg->isActive);
    }
    // Guards the loop above, which would pass without checking anything if the pool were empty.
    EXPECT_GE(eggs.size(), 6u);
}

}  // namespace
}  // namespace Quenby
