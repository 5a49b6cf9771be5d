/*
 * Tests the hill puzzles of chapter 4 at three levels. The sliding-block and tilting-tray rules
 * run on plain data, checked against a full search or positions worked out by hand. Small YAML
 * objects are placed in a test chapter to try one puzzle class at a time, and the shipped rooms
 * are opened by BeginIn with chosen operations done and items held. There m_Pilot acts as the
 * player, and results are read from DataMgr, the item bar and the scene objects. Input has to
 * settle before its result is checked, and a later Play() in a test restarts the game on the saves
 * written so far.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <random>

#include <fmt/ranges.h>

#include "ChapterTest.h"
#include "chapters/m4/hill/Graveyard.h"
#include "chapters/m4/hill/M4EleBoxLock.h"
#include "chapters/m4/hill/M4MillBoxLock.h"
#include "chapters/m4/hill/M4MillCir.h"
#include "chapters/m4/hill/M4MillOvenLock.h"
#include "chapters/m4/hill/M4RockLantern.h"
#include "chapters/m4/hill/PiecePuzzles.h"
#include "chapters/m4/hill/SequenceLocks.h"
#include "chapters/m4/hill/TempleLocks.h"
#include "chapters/m4/hill/rules/Sides.h"
#include "chapters/m4/hill/rules/SlidingBlocks.h"
#include "chapters/m4/hill/rules/TiltMaze.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "drive/Headless.h"
#include "drive/Script.h"
#include "drive/solve/Pieces.h"
#include "engine/base/Math.h"
#include "engine/input/EventSystem.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockSetItemBase.h"
#include "support/GameTest.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

/// Every board that slides lead to from the goal, by a search of them all.
std::set<List<int>> ReachableFrom(const List<int>& goal, int columns) {
    // A slide is undone by sliding the same block back, so the boards reached from the goal are
    // exactly those that can reach it. The set is both the answer and the guard that ends the
    // search, since a board is queued on its first insertion alone.
    std::set<List<int>> seen{goal};
    std::deque<List<int>> todo{goal};
    while (!todo.empty()) {
        // Copied, not referenced: pop_front destroys the element on the next line, while the board
        // is still needed for its neighbours.
        const List<int> board = todo.front();
        todo.pop_front();
        const int gap = board.IndexOf(kNoBlock);
        for (int side = 0; side < kSides; ++side) {
            const int from = CellBeside(gap, side, columns, board.Count());
            // A gap at the edge has fewer than four neighbours. In cell 6 of a 3 by 3 board, for
            // instance, nothing lies to its left or below it.
            if (from == kNoCell) continue;
            List<int> next = board;
            // Swapping the gap with the cell beside it is one slide: the block moves into the gap
            // and leaves a new gap behind.
            std::swap(next[gap], next[from]);
            if (seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
}

class M4SlidingBlocksTest : public WorldTest {};

TEST_F(M4SlidingBlocksTest, TheRuleOfSolvableBoardsAgreesWithASearchOfThemAll) {
    // The box's own layout keeps its gap in the first column of the last row; these boards do the same.
    const struct {
        int columns;
        // Cells are listed row by row, and the gap takes the place of one block number. In the 3
        // by 3 board cell 6 is the gap, so no block 6 exists.
        List<int> goal;
    } boards[] = {
        {3, {0, 1, 2, 3, 4, 5, kNoBlock, 7, 8}}, {2, {0, 1, 2, 3, kNoBlock, 5}}, {3, {0, kNoBlock, 2, 3, 4, 5}}};
    for (const auto& [columns, goal] : boards) {
        const std::set<List<int>> reachable = ReachableFrom(goal, columns);
        List<int> board = goal;
        // next_permutation visits every ordering only when it starts from the sorted one. It
        // reports found as false when it wraps back to that ordering, and the do-while makes sure
        // the sorted board itself is tested too.
        std::ranges::sort(board);
        int solvable = 0, boards = 0;
        do {
            ++boards;
            const bool canSlide = CanSlideTo(board, goal, columns);
            solvable += canSlide;
            // Both directions matter: a board wrongly called solvable and one wrongly called
            // unsolvable each fail here. The assertion stops at the first disagreement and prints
            // that board.
            ASSERT_EQ(canSlide, reachable.contains(board)) << fmt::format("{}", fmt::join(board, " "));
        } while (std::ranges::next_permutation(board).found);
        // Slides split the orderings into two equal halves. The 2-column board of six cells has
        // 720 orderings, so 360 must be solvable. This also catches a rule and a search that are
        // wrong in the same way.
        EXPECT_EQ(solvable * 2, boards);
    }
}

TEST_F(M4SlidingBlocksTest, TheBoxIsDealtOnlyBoardsThatCanBeSolvedAndNeverTheAnswer) {
    // The gap stands in cell 12, so the blocks run from 0 to 15 without a 12.
    const List<int> goal{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kNoBlock, 13, 14, 15};
    std::map<int, int> gaps;
    for (int deal = 0; deal < 400; ++deal) {
        const List<int> board = DealSlidingBlocks(goal, 4);
        ASSERT_NE(board, goal);
        ASSERT_TRUE(CanSlideTo(board, goal, 4)) << fmt::format("{}", fmt::join(board, " "));
        // Sorting a copy shows that the deal neither lost nor doubled a block. The expected list
        // begins with kNoBlock because its value sorts below 0.
        List<int> sorted = board;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, (List<int>{kNoBlock, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}));
        // Counts the deals by the cell the gap was left in. The map gains an entry only for a cell
        // that was used, so its size is the number of different cells out of 16.
        ++gaps[board.IndexOf(kNoBlock)];
    }
    // Still random: the gap is not always dealt to the same few cells.
    EXPECT_GT(gaps.size(), 10u);
}

/// A tray 400 across with the lantern's rim, and whatever bars and holes a case needs.
TiltMaze Tray(List<TiltMaze::Wall> bars, List<Vec2> holes) {
    // Walls are segments between two points, and the rim stands at 200 on each side. With a radius
    // of 16, a ball resting against the rim has its middle at 184, which is where the expected
    // positions below come from.
    TiltMaze maze{.walls = {{{-200, -200}, {200, -200}},
                            {{200, -200}, {200, 200}},
                            {{200, 200}, {-200, 200}},
                            {{-200, 200}, {-200, -200}}},
                  .holes = std::move(holes),
                  .ballRadius = 16,
                  .holeReach = 34};
    // The rim comes first and the bars after it, so the four rim walls keep the same places in the
    // list whatever a case adds.
    maze.walls.insert(maze.walls.end(), bars.begin(), bars.end());
    return maze;
}

// Each case rolls once and compares the result with hand-worked numbers. A ball at height 184
// passes 14 from a hole at height 170, within the reach of 34, and drops. A bar at -60 holds a
// ball at -44. A ball at x -60 misses a bar that starts at -40, because the 20 between them
// exceeds its radius. Two balls in a row rest at 184 and 152, one diameter of 32 apart.
TEST(M4TiltMazeTest, BallsRollToTheLowestSideAndDropIntoTheHolesTheyCross) {
    const struct {
        const char* what;
        List<TiltMaze::Wall> bars;
        List<Vec2> holes;
        // A state holds the balls' middles, then one entry for each hole: -1 while it is empty,
        // otherwise the index of the ball inside. In the second case {1} says that ball 1 already
        // fills hole 0, so ball 0 rolls on over it to the corner.
        TiltState start;
        Side lowest;
        TiltState end;
    } cases[] = {
        {"along a wall, over a hole in the corner",
         {},
         {{-170, 170}},
         {{{150, 184}}, {-1}},
         Side::Left,
         {{{-170, 170}}, {0}}},
        {"over a hole that is already full",
         {},
         {{-170, 170}},
         {{{150, 184}, {-170, 170}}, {1}},
         Side::Left,
         {{{-184, 184}, {-170, 170}}, {1}}},
        {"off the end of the bar it lay on",
         {{{-40, -60}, {200, -60}}},
         {},
         {{{100, -44}}, {}},
         Side::Left,
         {{{-184, -44}}, {}}},
        {"onto the bar below it", {{{-40, -60}, {200, -60}}}, {}, {{{0, 100}}, {}}, Side::Down, {{{0, -44}}, {}}},
        {"past the bar's end, down to the rim",
         {{{-40, -60}, {200, -60}}},
         {},
         {{{-60, 100}}, {}},
         Side::Down,
         {{{-60, -184}}, {}}},
        {"the nearer ball first, the other against it",
         {},
         {},
         {{{0, 0}, {50, 0}}, {}},
         Side::Right,
         {{{152, 0}, {184, 0}}, {}}},
    };
    for (const auto& [what, bars, holes, start, lowest, end] : cases) {
        const TiltState rolled = Roll(Tray(bars, holes), start, lowest);
        // Compared exactly, as these are indices; the positions below get a small tolerance for
        // float arithmetic.
        EXPECT_EQ(rolled.filled, end.filled) << what;
        for (int ball = 0; ball < end.balls.Count(); ++ball) {
            EXPECT_NEAR(rolled.balls[ball].x, end.balls[ball].x, 0.01f) << what << ", ball " << ball;
            EXPECT_NEAR(rolled.balls[ball].y, end.balls[ball].y, 0.01f) << what << ", ball " << ball;
        }
    }
}

TEST(M4TiltMazeTest, APlanIsTheFewestQuarterTurnsAndReplaysToAFullTray) {
    // The lantern's own tray: the balls start between its bars, and a hole waits in two corners.
    const TiltMaze lantern = Tray({{{-200, 60}, {40, 60}}, {{-40, -60}, {200, -60}}}, {{-170, 170}, {170, -170}});
    // Rolled once before planning, so that the plan starts from rest. Both balls drop from height
    // 0 onto the lower bar and lie at -44; their middles are 44 apart, so they do not touch.
    const TiltState start = Roll(lantern, {{{-22, 0}, {22, 0}}, {-1, -1}}, Side::Down);
    const std::optional<List<Side>> plan = PlanTilts(lantern, start, Side::Down, 16);
    ASSERT_TRUE(plan);
    // The last argument limits the number of tilts. If a plan of n tilts exists and none is found
    // with a limit of n - 1, then n is the fewest.
    EXPECT_FALSE(PlanTilts(lantern, start, Side::Down, static_cast<int>(plan->size()) - 1)) << "none shorter";
    TiltState state = start;
    Side lowest = Side::Down;
    for (const Side side : *plan) {
        // Adding 4 before the remainder keeps the result from going negative: from side 3 to side
        // 0 gives (0 - 3 + 4) % 4 = 1. A result of 0 would be no turn at all, and 2 a half turn.
        const int quarters = (static_cast<int>(side) - static_cast<int>(lowest) + 4) % 4;
        EXPECT_TRUE(quarters == 1 || quarters == 3) << "a quarter turn each";
        // The assignment inside the call does two jobs: it passes the new lowest side to the rule
        // and keeps it as the starting side for the next turn's check.
        state = Roll(lantern, state, lowest = side);
    }
    EXPECT_TRUE(state.IsSolved());

    // A tray whose only hole lies behind a wall that no ball can pass has no plan.
    const TiltMaze walledOff = Tray({{{100, -200}, {100, 200}}}, {{170, 170}});
    // The wall at x 100 runs the full height of the tray, so a ball gets no further right than 84.
    // The hole at 170 is 86 away from there, far beyond its reach of 34.
    EXPECT_FALSE(PlanTilts(walledOff, {{{0, -184}}, {-1}}, Side::Down, 16));
}

/// Pieces of the hill, placed in the test chapter.
class M4HillTest : public GameTest {
protected:
    // The test chapter is empty of hill puzzles, so a test adds its own with Place. A test that
    // calls Play() again has to place its object again as well.
    M4HillTest() {
        BeginAtChapter(4);
        Play();
    }

    static Window_Main& Hud() { return *Window_Main::GetWindow(); }
};

// A chest that asks for T4_Key, pays T4_Scrap and hides its lid by an event. Reward and event
// leave separate traces, so the test can tell which of them happened a second time.
constexpr const char* kChest = R"y(
Chest:
  size: [240, 200]
  Image: {color: 7a6a58}
  M4SarcophagusOp:
    OperationName: T4_Chest
    SelectItem: {ItemName: T4_Key, NoSelectItemTextID: T4_Place, FailedTopTextId: T4_Place}
    GetItemNames: T4_Scrap
    BeforeAnimCall: {CallBackEvent: Lid.SetActive(false)}
  Lid: {size: [240, 60], Image: {color: 5a4a38}}
)y";

// Tries the chest with nothing selected, with the wrong item and with the right one, then once
// more after it is done.
TEST_F(M4HillTest, TheStoneChestOpensOnceAndThenTapsDoNothing) {
    Give("T4_Key");
    Give("T4_Coin");
    Place(kChest);
    m_Pilot.Settle();
    Object& lid = Player::Find("Chest/Lid");

    m_Pilot.Tap("Chest");
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("T4_Chest")) << "it needs the key";
    m_Pilot.Use("T4_Coin", "Chest");
    EXPECT_FALSE(DataMgr::IsDo("T4_Chest")) << "the coin is not the key";

    m_Pilot.Use("T4_Key", "Chest");
    EXPECT_TRUE(DataMgr::IsDo("T4_Chest"));
    EXPECT_FALSE(lid.ActiveSelf());
    EXPECT_TRUE(Hud().HasItem("T4_Scrap"));

    // The traces of the first opening are wiped: the reward is taken away and the lid shown again.
    // Without this, the checks below could not tell a second payment or event from what the first
    // one left.
    Hud().DeleteItem("T4_Scrap");
    m_Pilot.Settle();
    lid.SetActive(true);
    m_Pilot.Use("T4_Key", "Chest");
    m_Pilot.Tap("Chest");
    m_Pilot.Settle();
    EXPECT_FALSE(Hud().HasItem("T4_Scrap")) << "the reward came again";
    EXPECT_TRUE(lid.ActiveSelf()) << "its event ran again";
    EXPECT_TRUE(IsTouchFree());
}

// Each @ stands for the number of the order under test, so the two bowls save under different
// names and the first cannot make the second look already mixed. In each list the first step shows
// the thing that went in, and the second hides it and shows the mixture.
constexpr const char* kBowl = R"y(
Bowl:
  size: [240, 200]
  Image: {color: 806040}
  M44095Op:
    OperationName: T4_Bowl@
    EggItem: T4_Key
    FlourItem: T4_Coin
    EggFirstOpName: T4_KeyFirst@
    FlourFirsttOpName: T4_CoinFirst@
    EggFirst:
      - {OpName: T4_KeyIn@, TrueObjs: keyIn}
      - {OpName: T4_Both@, TrueObjs: keyThenCoin, FalseObjs: keyIn}
    FlourFirst:
      - {OpName: T4_CoinIn@, TrueObjs: coinIn}
      - {OpName: T4_Both@, TrueObjs: coinThenKey, FalseObjs: coinIn}
  keyIn: {active: false, size: [40, 40]}
  coinIn: {active: false, size: [40, 40]}
  keyThenCoin: {active: false, size: [40, 40]}
  coinThenKey: {active: false, size: [40, 40]}
)y";

// Runs the same steps for both orders. The key the bowl saves and the picture it shows must tell
// which thing went in first, while T4_Bowl records that both are in.
TEST_F(M4HillTest, TheBowlMixesItsTwoThingsInEitherOrderAndTakesNoMoreOnceMixed) {
    const struct {
        const char *order, *first, *second, *firstKey, *firstLook, *mixedLook;
    } orders[] = {{"1", "T4_Key", "T4_Coin", "T4_KeyFirst1", "keyIn", "keyThenCoin"},
                  {"2", "T4_Coin", "T4_Key", "T4_CoinFirst2", "coinIn", "coinThenKey"}};
    for (const auto& [order, first, second, firstKey, firstLook, mixedLook] : orders) {
        SCOPED_TRACE(first);
        std::string yaml = kBowl;
        // Replaces one @ at a time and searches again from the start. It ends because the digit
        // put in holds no @ itself.
        for (size_t at; (at = yaml.find('@')) != std::string::npos;) yaml.replace(at, 1, order);
        Object& bowl = Place(yaml);
        Give(first);
        Give(second);
        m_Pilot.Use(first, "Bowl");
        EXPECT_TRUE(DataMgr::IsDo(firstKey));
        EXPECT_FALSE(Hud().HasItem(first));
        EXPECT_TRUE(bowl.Find(firstLook)->ActiveSelf());
        // One thing alone must not finish the bowl; the operation is done only after the second
        // goes in.
        EXPECT_FALSE(DataMgr::IsDo(fmt::format("T4_Bowl{}", order)));

        m_Pilot.Use(second, "Bowl");
        EXPECT_TRUE(DataMgr::IsDo(fmt::format("T4_Bowl{}", order)));
        EXPECT_TRUE(bowl.Find(mixedLook)->ActiveSelf());
        EXPECT_FALSE(bowl.Find(firstLook)->ActiveSelf());

        // Mixed, it is no place for a second of either.
        Give(first);
        // The bowl used up the first pair, so a new pair is handed over to be offered in the
        // opposite order.
        Give(second);
        m_Pilot.Use(second, "Bowl");
        m_Pilot.Use(first, "Bowl");
        // Both must still be held: a finished bowl that swallowed either of them would cost the
        // player an item.
        EXPECT_TRUE(Hud().HasItem(first) && Hud().HasItem(second));
        // Clears the item bar and the scene for the next order, which gives the same two items and
        // places another object that is also called Bowl.
        Hud().DeleteItem(first);
        Hud().DeleteItem(second);
        bowl.Destroy();
        m_Pilot.Settle();
    }
}

// Eleven tile kinds, t0 to t10, and a count for each in InitTileNum. Just kind 9 has a count, and
// its 2 fills the 2 by 1 grid, so any shuffle deals the same board.
constexpr const char* kOven = R"y(
Oven:
  size: [300, 200]
  Image: {color: 5a4030}
  M4MillOvenLock:
    OpreationName: T4_Oven
    Col: 2
    Row: 1
    Width: 100
    TileObj: "t{0..10}"
    Container: Tiles
    MapZero: zero
    InitTileNum: [0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0]
    GetItemNames: T4_Scrap
  Tiles: {stretch: true}
  zero: {pos: [-50, 0], size: [10, 10]}
  t{0..10}: {active: false, size: [90, 90], Image: {color: a08060}}
)y";

// The board needs no moves, so the test calls Btn_Open directly and looks at the payment alone.
TEST_F(M4HillTest, AnOvenDealtSolvedOpensOnceAndPaysNoMoreWhenOpenedAgain) {
    M4MillOvenLock& oven = *Place(kOven).Get<M4MillOvenLock>();
    m_Pilot.Settle();
    oven.Btn_Open();
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("T4_Oven")) << "two straight flues side by side are joined however they are dealt";
    EXPECT_TRUE(Hud().HasItem("T4_Scrap"));

    // With the scrap removed and the top view closed, the second Btn_Open meets a finished oven. A
    // scrap in the item bar after it could only be a new payment.
    Hud().DeleteItem("T4_Scrap");
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    oven.Btn_Open();
    m_Pilot.Settle();
    EXPECT_FALSE(Hud().HasItem("T4_Scrap")) << "the solved oven paid again";
}

// Petals start at 0, 100, 200 and 280 degrees and belong at 45, 135, 225 and 315. An angle counts
// as right within 6 degrees, and neighbours keep 30 degrees apart. Releasing a petal runs the
// flower's check.
constexpr const char* kFlower = R"y(
Flower:
  size: [420, 420]
  Image: {color: 4a4038}
  M4057Bag: {OperationName: T4_Flower, TriggerTrans: "petal{0..3}", KeyAngle: [45, 135, 225, 315], Mistake: 6, PetalInterval: 30}
  petal{0..3}:
    each: {start: [0, 100, 200, 280]}
    size: [70, 190]
    pivot: bottom
    angle: $start
    Image: {color: d9a441}
    M4057Drag: {4057: Flower, Index: $i, OnRelease: Flower.CheckVictory}
)y";

/// Drags a petal round the flower's centre, a few degrees a frame, counter-clockwise for a positive sweep.
void TurnPetal(Pilot& pilot, int petal, float degrees) {
    Object& handle = Player::Find(fmt::format("Flower/petal{}", petal));
    const Vec2 centre = Player::Find("Flower").ScreenCenter();
    // The petal is gripped at a point on itself, and the drag keeps that distance from the centre,
    // so the pointer's angle round the centre changes by exactly the sweep.
    const Vec2 grip = Player::PointOn(handle);
    const Vec2 arm = grip - centre;
    // The drag first goes 15 units straight outwards. This gets it under way without changing its
    // angle round the centre, so the sweep that follows is not shortened.
    std::vector<Vec2> way{grip, grip + Normalized(arm) * 15.f};
    // Keeps a step below 2 degrees: a sweep of 80 gives 41 steps of about 1.95. The added 1 also
    // leaves one step for a sweep of 0, so the division by steps holds.
    const int steps = static_cast<int>(std::abs(degrees) / 2) + 1;
    for (int step = 1; step <= steps; ++step) {
        const float angle = (AngleOf(arm) + degrees * step / steps) * kDegToRad;
        way.push_back(centre + glm::length(arm) * Vec2(std::cos(angle), std::sin(angle)));
    }
    pilot.DragAlong(way);
    pilot.Settle();
}

List<float> PetalAngles() {
    List<float> angles;
    for (int petal = 0; petal < 4; ++petal) {
        // Normalized because an angle can be stored with whole turns added or below zero; -3 and
        // 357 are the same place.
        angles.push_back(NormalizeAngle(Player::Find(fmt::format("Flower/petal{}", petal)).Angle()));
    }
    return angles;
}

// First measures single angles against the mark, then drags petals and restarts, and last restarts
// on a save that breaks the order of the petals.
TEST_F(M4HillTest, ThePetalsAreMeasuredRoundTheCircleAndKeepTheirPlacesAcrossARestart) {
    M4057Bag& flower = *Place(kFlower).Get<M4057Bag>();
    m_Pilot.Settle();
    // 42 is 3 degrees from the mark at 45, inside the 6 allowed.
    flower.m_TriggerTrans[0]->SetAngle(42);
    EXPECT_TRUE(flower.CheckPetal(0));
    // The mark is moved next to zero. A plain subtraction of 2 from 357 would give 355 degrees,
    // while round the circle they are 5 apart. At 12 the petal is 10 away and must fail.
    flower.m_KeyAngle[0] = 2;
    flower.m_TriggerTrans[0]->SetAngle(357);
    EXPECT_TRUE(flower.CheckPetal(0)) << "5 degrees short of the mark, across the zero";
    flower.m_TriggerTrans[0]->SetAngle(-3);
    EXPECT_TRUE(flower.CheckPetal(0));
    flower.m_TriggerTrans[0]->SetAngle(12);
    EXPECT_FALSE(flower.CheckPetal(0));
    // Mark and petal go back to their first values, as the drags and the expected angles below
    // count from them.
    flower.m_KeyAngle[0] = 45;
    flower.m_TriggerTrans[0]->SetAngle(0);

    TurnPetal(m_Pilot, 1, 25);
    TurnPetal(m_Pilot, 2, 80);  // it stops short of petal 3
    const List<float> moved = PetalAngles();
    // Petal 1 goes from 100 to 125, as far as the hand takes it, hence the wide tolerance. Petal 2
    // is drawn towards 280 but held at 250, 30 short of petal 3. That limit does not depend on the
    // hand, so the tolerance is narrow.
    EXPECT_NEAR(moved[1], 125, 3);
    EXPECT_NEAR(moved[2], 250, 0.5f);
    EXPECT_EQ(DataMgr::GetString("T4_Flower"), "0");

    // Restarts on the saves and places a fresh flower, so the angles read next can have come from
    // nowhere but the saved values.
    Play();
    Place(kFlower);
    m_Pilot.Settle();
    const List<float> restored = PetalAngles();
    for (int petal = 0; petal < 4; ++petal) EXPECT_NEAR(restored[petal], moved[petal], 0.01f) << petal;

    // A damaged save that would put petal 1 past petal 2 is not believed.
    DataMgr::SaveFloat("T4_Flower_1", 300);
    Play();
    Place(kFlower);
    m_Pilot.Settle();
    // The whole save is dropped, not just the bad petal: petal 2 was saved at 250 and is back at
    // 200 as well.
    EXPECT_EQ(PetalAngles(), (List<float>{0, 100, 200, 280}));
}

// Two globes step through three pictures and are right at 1 and 2, counted from 0. The echoes show
// the same pictures in a second row. T4_Moons is done by the separate Check object once T4_Globes
// is done.
constexpr const char* kGlobes = R"y(
Globes:
  size: [520, 300]
  Check:
    size: [0, 0]
    OperationCheck3: {OperationName: T4_Moons, PreOpStr: T4_Globes}
  M4TempleBall:
    OpName: T4_Globes
    CompleteOp: Check
    Key: [1, 2]
    MaxKey: 3
    Imgs: "ball{0..1}"
    Imgs2: "echo{0..1}"
    Sprs: [T4_key, T4_coin, T4_paper]
  ball{0..1}: {size: [120, 120], pos: ["$(i * 200 - 100)", 60], Image: T4_key, Button: Globes.Btn_Click($i)}
  echo{0..1}: {size: [60, 60], pos: ["$(i * 200 - 100)", -90], Image: T4_paper}
)y";

// Covers three starts: a fresh one, one on a half-finished save, and one on values outside the
// range of pictures.
TEST_F(M4HillTest, TheGlobesLookAfterARestartAsTheyDidInPlayAndSkipDamagedSaves) {
    const auto pictures = [](const char* row) {
        Strings names;
        for (int ball = 0; ball < 2; ++ball) {
            names.push_back(Player::Find(fmt::format("Globes/{}{}", row, ball)).Get<Image>()->GetSprite()->Name());
        }
        return names;
    };
    Place(kGlobes);
    m_Pilot.Settle();
    m_Pilot.Tap("Globes/ball0");
    m_Pilot.Tap("Globes/ball1");
    m_Pilot.Settle();
    // One tap each takes both globes from 0 to 1. That is right for the first, but the second
    // belongs at 2, so the puzzle stays open.
    EXPECT_EQ(pictures("ball"), (Strings{"T4_coin", "T4_coin"}));
    EXPECT_FALSE(DataMgr::IsDo("T4_Moons"));

    Play();
    Place(kGlobes);
    m_Pilot.Settle();
    EXPECT_EQ(pictures("ball"), (Strings{"T4_coin", "T4_coin"}));
    EXPECT_EQ(pictures("echo"), (Strings{"T4_coin", "T4_coin"}));
    // A single tap is enough only if the globe was restored at 1 inside as well as in its picture.
    // Counting from 0 again, it would stop at 1 and leave the puzzle unsolved.
    m_Pilot.Tap("Globes/ball1");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("T4_Moons")) << "the restored ball counts on from where it was";

    // With three pictures the valid values are 0 to 2. One save lies above that range and one
    // below, and both globes must fall back to the first picture.
    DataMgr::SaveInt("T4_Globes_0", 7);
    DataMgr::SaveInt("T4_Globes_1", -2);
    Play();
    Place(kGlobes);
    m_Pilot.Settle();
    EXPECT_EQ(pictures("ball"), (Strings{"T4_key", "T4_key"}));
}

/// The hill's rooms as they ship.
class M4HillRoomsTest : public ChapterTest {
protected:
    M4HillRoomsTest() : ChapterTest(4) {}

    // Writes a picture only when QUENBY_SHOTS names a folder, so an ordinary run leaves no images
    // behind. The calls in the tests mark moments worth looking at and check nothing.
    void Shot(const char* name) {
        if (const char* folder = std::getenv("QUENBY_SHOTS")) SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    }
};

// Follows the door from shut to open: the weed is cleared, the switches are solved, and the open
// door must outlast a restart.
TEST_F(M4HillRoomsTest, TheMillsSwitchesWaitForTheWeedAndThenUnboltTheDoor) {
    BeginIn("M4_6_MillDoor", {"M4_1_MapDone"});
    Shot("mill_door");
    EXPECT_TRUE(Player::FindAll("doorOpen").empty());
    Taps({"box"});
    Shot("mill_switches");
    M4EleBoxLock& lock = *Player::Find("Switches").Get<M4EleBoxLock>();
    m_Pilot.Tap("ivy");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_6_Ivy"));
    Shot("mill_switches_clear");
    // A single tap shows that the switches answer once the weed is gone. Solve then starts from
    // this changed board, not from the first layout.
    m_Pilot.Tap(lock.m_BtnList[4]->GetObject());
    m_Pilot.Settle();
    EXPECT_EQ(lock.m_Map[4], 1);
    m_Pilot.Solve(lock);
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_6_Switches"));
    Shot("mill_switches_solved");
    m_Pilot.ReturnToRoom();
    Shot("mill_door_open");
    EXPECT_TRUE(Player::FindAll("weed").empty()) << "the weed is gone from the wall too";
    EXPECT_FALSE(Player::FindAll("doorOpen").empty());

    Play();
    EXPECT_FALSE(Player::FindAll("doorOpen").empty()) << "it stays open across a restart";
}

// A chain in which each step hands over what the next one needs: the wheel gives the ladder, the
// loft's chest the matches, and the solved oven takes first the fire and then the dough.
TEST_F(M4HillRoomsTest, TheMillsWheelDropsTheLadderAndTheLoftsChestGivesMatchesThatLightTheOven) {
    BeginIn("M4_12_Mill", {"M4_1_MapDone", "M4_6_Switches"}, {"M4_Dough"});
    Shot("mill");
    Taps({"wheel"});
    Shot("mill_wheel");
    m_Pilot.Solve(*Player::Find("Wheel").Get<M4MillCir>());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_12_Wheel"));
    m_Pilot.ReturnToRoom();
    Shot("mill_ladder");
    Taps({"ladder"});
    EXPECT_EQ(Pilot::Room(), "M4_12_Mill1");
    Shot("loft");
    Taps({"chest"});
    Shot("loft_chest");
    m_Pilot.Solve(*Player::Find("Chest").Get<M4MillBoxLock>());
    m_Pilot.Settle();
    Shot("loft_chest_open");
    Taps({"matches", "spade"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Matches"));
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Spade"));
    m_Pilot.ReturnToRoom();
    Taps({"hatch"});
    EXPECT_EQ(Pilot::Room(), "M4_12_Mill");

    Taps({"oven"});
    Shot("mill_oven");
    // Tried too early on purpose. The same use of the matches succeeds a few lines below, so the
    // joined flues are what makes the difference.
    m_Pilot.Use("M4_Matches", "mouth");
    EXPECT_FALSE(DataMgr::IsDo("M4_12_Fire")) << "not before the flues are joined";
    m_Pilot.Solve(*Player::Find("Oven").Get<M4MillOvenLock>());
    m_Pilot.Settle();
    Shot("mill_oven_solved");
    m_Pilot.Use("M4_Matches", "mouth");
    EXPECT_TRUE(DataMgr::IsDo("M4_12_Fire"));
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Matches")) << "the matches are kept for the cliff's lantern";
    Shot("mill_oven_fire");

    m_Pilot.Use("M4_Dough", "loaf");
    EXPECT_TRUE(DataMgr::IsDo("M4_12_Bake"));
    m_Pilot.ReturnToRoom();
    EXPECT_FALSE(Window_Main::GetWindow()->HasItem("M4_Bread")) << "it needs time";
    // Going out through the door and back in is what brings the bread; returning from the oven's
    // close-up to the room was not enough.
    Taps({"Back", "doorOpen"});
    EXPECT_EQ(Pilot::Room(), "M4_12_Mill");
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Bread"));
}

// Walks the cliff from arrival to the village. The matches and the signal card are given at the
// start because other rooms supply them in the full chapter.
TEST_F(M4HillRoomsTest, TheCliffsLanternStairSignalAndWallLeadIntoTheCaveAndOutToTheVillage) {
    BeginIn("M4_7_Cliff", {"M4_1_MapDone", "M4_5_Card"}, {"M4_Matches", "M4_SignalCard"});
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_First") && DataMgr::IsDo("M4_7_Seen"));
    Shot("cliff");
    Taps({"lanternTap"});
    Shot("cliff_lantern");
    M4RockLantern& lantern = *Player::Find("Lantern").Get<M4RockLantern>();

    // However fast the plate is spun, both balls stay inside its rim.
    const Vec2 centre = Player::Find("Lantern/grip").ScreenCenter();
    const float before = lantern.m_BgTrans->Angle();
    // 3600 degrees over 90 steps is 40 degrees a step, ten full turns one way and then ten back.
    // Steps this large test whether a wall that jumps between frames can leave a ball outside.
    for (const float sweep : {3600.f, -3600.f}) {
        std::vector<Vec2> way;
        for (int step = 0; step <= 90; ++step) {
            const float angle = sweep * step / 90 * kDegToRad;
            way.push_back(centre + 180.f * Vec2(std::cos(angle), std::sin(angle)));
        }
        m_Pilot.DragAlong(way);
        // The balls go on moving after the pointer lets go, so they are watched for another 240
        // frames. The limit is the rim itself, at 200 in the tray's own units.
        for (int frame = 0; frame < 240; ++frame) {
            m_Pilot.Step();
            const TiltState state = lantern.State();
            for (int ball = 0; ball < 2; ++ball) {
                const Vec2 at = state.balls[ball];
                ASSERT_LT(std::max(std::abs(at.x), std::abs(at.y)), 200.f) << "ball " << ball << " at frame " << frame;
            }
        }
    }
    // Adding 1 to the difference lets float rounding swallow a tiny remainder, so noise in the
    // angle does not count as a turn.
    EXPECT_GT(std::abs(DeltaAngle(before, lantern.m_BgTrans->Angle())) + 1, 1.f) << "the plate did turn";
    m_Pilot.Solve(lantern);
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Lantern"));
    Shot("cliff_lantern_solved");
    m_Pilot.ReturnToRoom();

    m_Pilot.Use("M4_Matches", "light");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Lit") && DataMgr::IsDo("M4_7_Path"));
    // The matches serve both the lantern here and the oven in the mill, so lighting the first of
    // the two must not use them up. The mill's test checks the opposite order.
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Matches")) << "the oven is not lit yet";
    Shot("cliff_lit");
    Taps({"stair"});
    // Climbing takes time before the room changes, so the test waits before it asks where the
    // player is.
    m_Pilot.Wait(3);
    m_Pilot.Settle();
    EXPECT_EQ(Pilot::Room(), "M4_7_Cliff1");
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Top"));
    Shot("cliff_top");
    Taps({"chestShut"});
    Shot("cliff_signal");
    M4018Lock& signal = *Player::Find("Signal").Get<M4018Lock>();
    m_Pilot.Solve(signal);
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Signal"));
    EXPECT_FALSE(Window_Main::GetWindow()->HasItem("M4_SignalCard")) << "the card is used up";
    Shot("cliff_signal_solved");
    Taps({"prize"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_StoneLantern"));
    m_Pilot.ReturnToRoom();
    Taps({"Back"});
    EXPECT_EQ(Pilot::Room(), "M4_7_Cliff");

    Taps({"wallShut"});
    Shot("cliff_wall");
    m_Pilot.Solve(*Player::Find("Wall").Get<M4BrickWall>());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Wall"));
    m_Pilot.ReturnToRoom();
    Shot("cliff_open");
    Taps({"caveOpen"});
    EXPECT_EQ(Pilot::Room(), "M4_22_Cave");
    Shot("cave");
    Taps({"pool"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_StoneMoth"));
    Taps({"Return"});
    m_Pilot.Wait(2);
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_22_Return"));
    EXPECT_EQ(Pilot::Room(), "M4_1_VillageEnt");
}

// The loaf leads to the paper, and reading the paper unlocks both the lamps and the ground. Lamps
// and ground are each tried before that, to show that they wait for it.
TEST_F(M4HillRoomsTest, TheGraveyardsLoafPaperLampsGroundAndChestGiveTheCardAndTheLetter) {
    BeginIn("M4_5_Graveyard", {"M4_1_MapDone"}, {"M4_Bread", "M4_Spade"});
    Shot("graveyard");
    Taps({"offering"});
    Shot("graveyard_box");
    // A lit lamp is an image laid over the dark one, so unlit means that its alpha is 0.
    for (const auto& lamp : Player::Find("Box").Get<M4GraveyardBox>()->m_TriggerImgs) {
        EXPECT_EQ(lamp->GetColor().a, 0) << "a lamp shows lit before any tap";
    }
    m_Pilot.Tap("cup0");
    m_Pilot.Settle();
    // The tap must change nothing inside the puzzle either; a counted but invisible tap would
    // spoil the solution later.
    EXPECT_EQ(Player::Find("Box").Get<M4GraveyardBox>()->m_MyKey[0], 0) << "not before the paper is read";
    m_Pilot.ReturnToRoom();
    Taps({"ground"});
    EXPECT_FALSE(DataMgr::IsDo("M4_5_Spot"));
    m_Pilot.ReturnToRoom();

    m_Pilot.Use("M4_Bread", "blank");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_5_Offer") && DataMgr::IsDo("M4_5_Answer"));
    Shot("graveyard_name");
    Taps({"paper"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Paper"));
    // Holding the paper is not enough: it counts as read once it is selected in the item bar.
    m_Pilot.Select("M4_Paper");
    m_Pilot.Settle();
    Shot("graveyard_paper");
    EXPECT_TRUE(DataMgr::IsDo("M4_5_Read"));
    m_Pilot.ReturnToRoom();

    Taps({"offering"});
    m_Pilot.Solve(*Player::Find("Box").Get<M4GraveyardBox>());
    m_Pilot.Settle();
    Shot("graveyard_box_solved");
    Taps({"fish"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_StoneFish"));
    m_Pilot.ReturnToRoom();

    Taps({"ground"});
    EXPECT_TRUE(DataMgr::IsDo("M4_5_Spot"));
    Shot("graveyard_ground");
    m_Pilot.Use("M4_Spade", "dig");
    Taps({"crowbar"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_Crowbar"));
    m_Pilot.ReturnToRoom();

    // A bare tap leaves the chest shut, so the crowbar is what opens it just below.
    m_Pilot.Tap("coffin");
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M4_5_Chest"));
    m_Pilot.Use("M4_Crowbar", "coffin");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_5_Chest"));
    Shot("graveyard_open");
    Taps({"coffinOpen"});
    Shot("graveyard_inside");
    Taps({"letter", "card"});
    EXPECT_TRUE(Window_Main::GetWindow()->HasItem("M4_SignalCard"));
    EXPECT_TRUE(GameDataManager::HaveClue("4_7"));
}

// The eyes are set by plain taps, one on the first and three on the second, and the door is then
// tried both before and after the cave.
TEST_F(M4HillRoomsTest, TheGuardiansEyesOpenItsMouthOnTheBeadsAndTheDoorGivesAfterTheCave) {
    BeginIn("M4_4_TempleDoor", {"M4_1_MapDone", "M4_5_Read"}, {"M4_Paper"});
    Shot("temple_door");
    Taps({"guardian"});
    Shot("guardian");
    m_Pilot.Tap("eyeTap0");
    for (int tap = 0; tap < 3; ++tap) m_Pilot.Tap("eyeTap1");
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_4_Guardian"));
    Shot("guardian_mouth");
    const Vec2 leftEye = Player::Find("Eyes/eye0").LocalPosition();
    EXPECT_EQ(leftEye, Vec2(-140, 68));
    m_Pilot.ReturnToRoom();

    m_Pilot.Tap("door");
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M4_4_Beads")) << "not before the cave";
    // The cave's return is marked as done directly, so the test does not have to play the cliff
    // and the cave first.
    DataMgr::SaveDo("M4_22_Return");
    Taps({"door"});
    Shot("temple_beads");
    m_Pilot.Solve(*Player::Find("Door").Get<M4LockBall>());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_4_Door"));
    EXPECT_FALSE(Window_Main::GetWindow()->HasItem("M4_Paper"));
    m_Pilot.ReturnToRoom();
    Shot("temple_door_open");

    // After the restart the open guardian is reached through another object, "face", and its eye
    // has to stand where it was before.
    Play();
    Taps({"face"});
    EXPECT_EQ(Player::Find("Eyes/eye0").LocalPosition(), leftEye) << "the eyes stay where they were left";
}

TEST_F(M4HillRoomsTest, TheGuardiansEyesIgnoreSavedPlacesThatAreNotTheirOwn) {
    // Eye 0 saved on one of eye 1's places, and eye 1 beyond them all.
    BeginIn("M4_4_TempleDoor", {"M4_1_MapDone", "M4_5_Read", "M4_4_TempleDoor"});
    // Both eyes share one row of numbered places. Eye 0 begins at 0, and one tap takes it to 1.
    // Eye 1 ends at 7 after three taps, so it begins at 4. A saved 6 therefore belongs to eye 1,
    // and 40 to neither.
    DataMgr::SaveInt("M4_4_Eyes_0", 6);
    DataMgr::SaveInt("M4_4_Eyes_1", 40);
    // The saves are written before Play() so that the eyes meet them as they are loaded.
    Play();
    Taps({"guardian"});
    m_Pilot.Tap("eyeTap0");
    m_Pilot.Settle();
    EXPECT_EQ(Player::Find("Eyes/eye0").LocalPosition(), Vec2(-140, 68)) << "it steps on from its first place";
    EXPECT_EQ(DataMgr::GetInt("M4_4_Eyes_0"), 1);
    for (int tap = 0; tap < 3; ++tap) m_Pilot.Tap("eyeTap1");
    m_Pilot.Settle();
    EXPECT_EQ(DataMgr::GetInt("M4_4_Eyes_1"), 7);
    EXPECT_TRUE(DataMgr::IsDo("M4_4_Guardian"));
}

// Solves the temple's four puzzles in their order, trying globes and flower early to see them
// refuse, and then follows the ending from the knot to the end page.
TEST_F(M4HillRoomsTest, TheTemplesFigureGlobesFlowerAndAltarLetTheCurtainFallOnTheFirstKnot) {
    BeginIn("M4_16_Temple", {"M4_1_MapDone", "M4_4_Door", "M4_22_Return"},
            {"M4_StoneMoth", "M4_StoneFish", "M4_StoneLantern"});
    Shot("temple");
    Taps({"globes", "globe0"});
    EXPECT_EQ(Player::Find("Globes/balls").Get<M4TempleBall>()->m_MyKey[0], 0) << "not before the figure";
    m_Pilot.ReturnToRoom();
    Taps({"flower"});
    EXPECT_FALSE(DataMgr::IsDo("M4_16_FlowerLook"));

    Taps({"figure"});
    Shot("temple_figure");
    m_Pilot.Solve(*Player::Find("Figure").Get<M4TempleFo>());
    m_Pilot.Settle();
    Shot("temple_figure_solved");
    m_Pilot.ReturnToRoom();
    Taps({"globes"});
    ArrangePieces(m_Pilot, Player::Find("Globes/balls"));
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_16_Moons"));
    Shot("temple_globes");
    m_Pilot.ReturnToRoom();

    Taps({"flower"});
    Shot("temple_flower");
    ArrangePieces(m_Pilot, Player::Find("Flower/bag"));
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_16_Bloom"));
    Shot("temple_flower_solved");
    m_Pilot.ReturnToRoom();

    Taps({"altar"});
    Shot("temple_altar");
    // The three stones given at the start, which the full chapter gathers from the cave, the
    // graveyard and the cliff, are what the altar needs.
    m_Pilot.Solve(*Player::Find("Altar").Get<LockSetItemBase>());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_16_Altar"));
    EXPECT_TRUE(GameDataManager::HaveClue("4_6"));
    m_Pilot.ReturnToRoom();
    Shot("temple_knot");

    Taps({"knot"});
    EXPECT_EQ(Pilot::Room(), "M4_16_Temple") << "not before the reasoning";
    // Looked up through the chapter and not the current room, since the player still stands in the
    // temple. The reference is kept for the frame-by-frame check below.
    Object& gate = *Pilot::Chapter()->GetObject().Find("M4_1_VillageEnt");
    EXPECT_FALSE(gate.Find("rain")->ActiveSelf()) << "no rain before the reasoning";
    DataMgr::SaveDo("Get_R4001");
    bool reachedTheGate = false, rainedThere = false;
    // The ending passes through the gate by itself and is gone by the time the end page stands, so
    // a check afterwards would come too late. This looks after each frame, and |= keeps a success
    // once it has been seen.
    m_AfterFrame = [&] {
        if (Pilot::Room() != "M4_1_VillageEnt") return;
        reachedTheGate = true;
        rainedThere |= gate.Find("rain")->ActiveSelf() && gate.Find("tramRelit")->ActiveSelf();
    };
    m_Pilot.Tap("knot");
    m_Pilot.SettleUntil(&Pilot::IsAtEndPage, "the end page");
    EXPECT_TRUE(reachedTheGate) << "the ending goes on at the village gate";
    EXPECT_TRUE(rainedThere) << "in the rain, with the tram's lamp lit";
    Shot("end_page");
}

// Walks away from the same steps twice, before and after the altar is done, so that only the altar
// can account for the reminder.
TEST_F(M4HillRoomsTest, WalkingAwayFromTheTempleStepsOnceTheKnotIsBareBringsTheReminder) {
    BeginIn("M4_4_TempleDoor", {"M4_1_MapDone"});
    const std::string tip = "WatchChatC4_16_EndTip";
    Taps({"Back"});
    EXPECT_EQ(Pilot::Room(), "M4_1_VillageEnt");
    EXPECT_FALSE(DataMgr::IsDo(tip)) << "not before the curtain has fallen";

    DataMgr::SaveDo("M4_16_Altar");
    Taps({"to4", "Back"});
    EXPECT_EQ(Pilot::Room(), "M4_1_VillageEnt");
    EXPECT_TRUE(DataMgr::IsDo(tip));
    EXPECT_TRUE(IsTouchFree());
}

// M4_16_Flower is done while M4_16_Bloom is not, the state in between. Opening the close-up has to
// finish it without another drag, because the petals already stand right.
TEST_F(M4HillRoomsTest, AFlowerLeftRightButUncheckedBloomsWhenItIsNextOpened) {
    // The game was left after the last drag saved the petals, before the check had run.
    BeginIn("M4_16_Temple", {"M4_1_MapDone", "M4_4_Door", "M4_16_Figure", "M4_16_Globes", "M4_16_Moons",
                             "M4_16_FlowerLook", "M4_16_Flower"});
    EXPECT_FALSE(DataMgr::IsDo("M4_16_Bloom"));
    Taps({"flowerOpen"});
    EXPECT_TRUE(DataMgr::IsDo("M4_16_Bloom"));
    m_Pilot.ReturnToRoom();
    Taps({"flowerBloomed"});
    EXPECT_TRUE(IsTouchFree());
}

/// A quick drag round `centre`, a few big steps a frame, as a hand makes it.
std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float degrees, int legs) {
    std::vector<Vec2> way;
    // Both ends are included, so 3 legs give 4 points. The product is a float before it is
    // divided, so no part of a leg is lost, and legs has to be at least 1.
    for (int leg = 0; leg <= legs; ++leg) {
        const float angle = (from + degrees * leg / legs) * kDegToRad;
        way.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return way;
}

/// The lantern's close-up, opened, with its balls at rest where the physics first lets them fall.
class M4LanternTest : public M4HillRoomsTest {
protected:
    M4LanternTest() {
        BeginIn("M4_7_Cliff", {"M4_1_MapDone"});
        Taps({"lanternTap"});
        m_Lantern = Player::Find("Lantern").Get<M4RockLantern>();
        // The drag handler sits on an object below the lantern and knows whether the tray is still
        // turning, which the balls alone cannot tell.
        m_Handle = m_Lantern->GetObject().GetInChildren<M4RockLanternDrag>();
        AwaitRest();
    }

    /// Puts a ball at rest with its middle at `at`, in the tray's own units.
    void Put(int ball, Vec2 at) {
        // Moves the ball by the difference between where it is and where it should be, turned from
        // the tray's axes into the world's. That keeps it right at any tilt. The speed is cleared
        // so that earlier motion does not carry into the new place.
        RigidBody& body = *m_Lantern->m_Balls[ball];
        const Vec2 now = m_Lantern->State().balls[ball];
        Object& object = body.GetObject();
        object.SetPosition(object.Position() + m_Lantern->m_BgTrans->LocalToWorld().Direction(at - now));
        body.SetVelocity(Vec2(0));
    }

    /// Steps until no ball moves and the tray has caught up with the drag, for two looks running.
    void AwaitRest() {
        // Looks ten times a second, and any movement starts the count of quiet looks again, so one
        // still moment is not taken for rest. It gives up after 100 looks. The assertion leaves
        // this function alone; the calling test runs on.
        for (int look = 0, still = 0; still < 2; ++look) {
            ASSERT_LT(look, 100) << "the balls never came to rest";
            m_Pilot.Wait(0.1f);
            still = m_Handle->IsTurning() || m_Lantern->IsRolling() ? 0 : still + 1;
        }
    }

    Ref<M4RockLantern> m_Lantern;
    Ref<M4RockLanternDrag> m_Handle;
};

// Runs single balls past the holes under real physics. What decides is the distance to a hole's
// middle against its reach of 34: a wall ball passes a corner hole at 14, and the second in line
// at 18. The ones meant to miss pass at 44, 50 and 94.
TEST_F(M4LanternTest, AHoleTakesABallThatRollsAcrossItAndNoBallThatPassesClearOfIt) {
    const Vec2 topLeft = m_Lantern->Maze().holes[0], bottomRight = m_Lantern->Maze().holes[1];
    ASSERT_EQ(topLeft, Vec2(-170, 170));
    ASSERT_EQ(bottomRight, Vec2(170, -170));
    const struct {
        const char* what;
        /// Where hole 0 is moved for the case; the corners stay as they are without one.
        std::optional<Vec2> hole;
        Vec2 from;
        Side lowest;
        // False also means that the ball must still be visible at the end, since a ball that drops
        // is switched off.
        bool drops;
    } cases[] = {
        {"along the top wall into its corner", {}, {150, 184}, Side::Left, true},
        {"up the left wall into its corner", {}, {-184, 100}, Side::Up, true},
        {"along the bottom wall into its corner", {}, {-150, -184}, Side::Right, true},
        {"down the right wall into its corner", {}, {184, -100}, Side::Down, true},
        {"second in line, a ball's width from the wall", {}, {-152, 100}, Side::Up, true},
        {"at full speed along the wall across a hole halfway", Vec2(0, 170), {184, 184}, Side::Left, true},
        {"along the wall beside a hole, clear of its mouth", Vec2(0, 140), {184, 184}, Side::Left, false},
        {"up beside a corner hole, clear of its mouth", {}, {-120, 100}, Side::Up, false},
        {"along the top of a bar, far from any hole", {}, {30, 76}, Side::Left, false},
    };
    // The hole's own place is kept because cases move it; it serves both as the base for each move
    // and to put the hole back afterwards.
    const Vec2 cornerAt = m_Lantern->m_Holes[0]->GetObject().LocalPosition();
    for (const auto& [what, hole, from, lowest, drops] : cases) {
        SCOPED_TRACE(what);
        // Order matters here: the restart empties the holes and brings both balls back, so the
        // second ball has to be switched off after it. The tray is tilted before the ball is put
        // down, so the ball starts on the slope being tested.
        m_Lantern->ReStart();
        m_Lantern->m_Balls[1]->GetObject().SetActive(false);
        m_Lantern->m_Holes[0]->GetObject().SetLocalPosition(cornerAt + (hole ? *hole - topLeft : Vec2(0)));
        m_Lantern->m_BgTrans->SetAngle(90.f * static_cast<float>(lowest));
        Put(0, from);
        AwaitRest();
        const TiltState state = m_Lantern->State();
        const bool dropped = m_Lantern->m_Holes[0]->m_Complete || m_Lantern->m_Holes[1]->m_Complete;
        EXPECT_EQ(dropped, drops) << "came to rest at " << state.balls[0].x << ", " << state.balls[0].y;
        EXPECT_EQ(m_Lantern->m_Balls[0]->GetObject().ActiveSelf(), !drops) << "a ball in a hole is put away";
    }
    // The last cases leave the hole in its corner, but the part below depends on it, so it is put
    // back whatever the list ends with.
    m_Lantern->m_Holes[0]->GetObject().SetLocalPosition(cornerAt);

    // A full hole lets the next ball roll on over it, into the corner beyond.
    m_Lantern->ReStart();
    m_Lantern->m_BgTrans->SetAngle(90.f * static_cast<float>(Side::Left));
    // With the left side lowest, ball 0 runs along the top wall into hole 0, while ball 1 already
    // lies against the left wall and waits there.
    Put(0, {150, 184});
    Put(1, {-184, 100});
    AwaitRest();
    ASSERT_TRUE(m_Lantern->m_Holes[0]->m_Complete);
    m_Lantern->m_BgTrans->SetAngle(90.f * static_cast<float>(Side::Up));
    AwaitRest();
    const Vec2 rolledOn = m_Lantern->State().balls[1];
    EXPECT_TRUE(m_Lantern->m_Balls[1]->GetObject().ActiveSelf());
    // Ball 1 rolls up the left wall, over the full hole and on to the corner, 16 from both walls.
    // A hole that took it or stopped it would leave it short of 184.
    EXPECT_NEAR(rolledOn.x, -184, 2);
    EXPECT_NEAR(rolledOn.y, 184, 2);
    EXPECT_FALSE(DataMgr::IsDo("M4_7_Lantern"));
}

// The ball is still at speed when its hole takes it, and the tray stands at 90 degrees. The deal
// comes out the same only if the restart clears that speed and that tilt along with the full hole.
TEST_F(M4LanternTest, ARestartDealsTheTrayAsAtFirstThoughABallFellInAtSpeed) {
    const TiltState dealt = m_Lantern->State();
    m_Lantern->m_BgTrans->SetAngle(90);
    Put(0, {150, 184});
    AwaitRest();
    ASSERT_TRUE(m_Lantern->m_Holes[0]->m_Complete);
    ASSERT_GT(glm::length(m_Lantern->m_Balls[0]->Velocity()), 100) << "it dropped at speed";
    m_Lantern->ReStart();
    AwaitRest();
    const TiltState again = m_Lantern->State();
    EXPECT_EQ(again.filled, dealt.filled);
    for (int ball = 0; ball < 2; ++ball) EXPECT_LT(glm::distance(again.balls[ball], dealt.balls[ball]), 1) << ball;
}

// The fixture is a gtest class already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class M4LanternPlanTest : public M4LanternTest, public testing::WithParamInterface<unsigned> {};

// Planned on the rules from where the balls lie, and played by dragging the tray round, each tilt leaves the balls
// where the rules said, and the last fills the holes. The seeds vary the deal a little and the hand that turns it.
TEST_P(M4LanternPlanTest, TiltsPlannedOnTheRulesFillEveryHoleUnderThePhysics) {
    // Seeded by the parameter, so a failing seed can be run again by itself.
    std::mt19937 random(GetParam());
    // Up to 4 units sideways is too little to make the balls meet or leave their bar. The radius
    // of the grip and the number of legs vary how coarse and how wide the hand's sweep is.
    std::uniform_real_distribution<float> jitter(-4, 4), grip(180, 220);
    std::uniform_int_distribution<int> legs(1, 9);
    const Vec2 pivot = m_Lantern->m_BgTrans->ScreenCenter();
    for (int ball = 0; ball < 2; ++ball) Put(ball, m_Lantern->State().balls[ball] + Vec2(jitter(random), 0));
    AwaitRest();
    Shot(fmt::format("lantern_dealt_{}", GetParam()).c_str());

    // The rules get the tray as the lantern itself describes it, and the plan starts from where
    // the physics left the balls after the small shift.
    const TiltMaze maze = m_Lantern->Maze();
    TiltState expected = m_Lantern->State();
    Side lowest = LowestSide(m_Lantern->m_BgTrans->Angle());
    const std::optional<List<Side>> plan = PlanTilts(maze, expected, lowest, 16);
    ASSERT_TRUE(plan);
    for (const Side& side : *plan) {
        SCOPED_TRACE(fmt::format("the tilt to side {}", static_cast<int>(side)));
        // A plan holds quarter turns only, so if turning by +90 does not bring the wanted side
        // lowest, turning by -90 does.
        const float quarter = LowestSide(m_Lantern->m_BgTrans->Angle() + 90) == side ? 90.f : -90.f;
        // Pressed, and drawn straight out past the drag's threshold before it sweeps round, so that the whole sweep
        // turns the tray.
        std::vector<Vec2> way = Arc(pivot, grip(random), 30, quarter, legs(random));
        // The press lands at nine tenths of the radius, on the same line from the pivot. With a
        // radius of 200 it starts at 180 and moves 20 outwards before any turning.
        way.insert(way.begin(), pivot + (way.front() - pivot) * 0.9f);
        // Compares addresses, not values: a later tilt can go to the same side as the first. It
        // works because the loop variable is a reference into the plan.
        if (&side == &plan->front()) {
            // The first tilt by hand, a frame at a time, to show the tray in the middle of its turn.
            m_Pilot.Press(way.front());
            // Starts at 1 because the press has already used point 0.
            for (std::size_t point = 1; point < way.size(); ++point) m_Pilot.Move(way[point]);
            m_Pilot.Step(6);
            Shot(fmt::format("lantern_tilting_{}", GetParam()).c_str());
            m_Pilot.Step(12);
            m_Pilot.Release();
        } else {
            m_Pilot.DragAlong(way);
        }
        AwaitRest();
        // The rules know the tray only at multiples of 90 degrees, so it has to stand at one
        // before positions are compared. The shortest difference is taken, as the angle may have
        // gone round past 360.
        ASSERT_NEAR(DeltaAngle(m_Lantern->m_BgTrans->Angle(), 90.f * static_cast<float>(side)), 0, 0.01f);
        // Rolled on from the rules' own last state, not from what the physics shows, so small
        // errors cannot creep into the expectation from one tilt to the next.
        expected = Roll(maze, expected, lowest = side);
        const TiltState found = m_Lantern->State();
        EXPECT_EQ(std::ranges::count(found.filled, -1), std::ranges::count(expected.filled, -1));
        // A ball may stop a little short where another fell beside it; a quarter of a ball leaves it in the same lane
        // (lanes lie a ball apart, and a hole reaches a lane's width either side of it).
        for (int ball = 0; ball < 2; ++ball) {
            // A ball in a hole has been put away and its position means nothing; the count of
            // empty holes above covers it.
            if (expected.filled.Contains(ball)) continue;
            EXPECT_LT(glm::distance(found.balls[ball], expected.balls[ball]), 8)
                << "ball " << ball << " lies at " << found.balls[ball].x << ", " << found.balls[ball].y << ", not "
                << expected.balls[ball].x << ", " << expected.balls[ball].y;
        }
    }
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M4_7_Lantern"));
    Shot(fmt::format("lantern_solved_{}", GetParam()).c_str());
}

// The end of Range is left out, so this runs the seeds 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, M4LanternPlanTest, testing::Range(1u, 6u));

TEST_F(M4HillRoomsTest, APetalAndTheLanternsTrayTurnAsFarAsTheDragThatTurnsThem) {
    BeginIn("M4_7_Cliff", {"M4_1_MapDone"});
    Taps({"lanternTap"});
    M4RockLantern& lantern = *Player::Find("Lantern").Get<M4RockLantern>();
    const Vec2 pivot = lantern.m_BgTrans->ScreenCenter();
    // Sweeps stay below 180 because DeltaAngle measures the short way round: a turn of 200 would
    // read as -160.
    for (const float sweep : {160.f, -160.f, 40.f}) {
        SCOPED_TRACE(sweep);
        const float before = lantern.m_BgTrans->Angle();
        // Six legs for 160 degrees make almost 27 degrees each, coarse enough to show whether big
        // pointer steps lose part of the turn.
        m_Pilot.DragAlong(Arc(pivot, 200, 10, sweep, 6));
        m_Pilot.Wait(2);
        EXPECT_NEAR(DeltaAngle(before, lantern.m_BgTrans->Angle()), sweep, 4);
    }

    // The second half needs another room with other operations done, so the first world is dropped
    // before the next begins.
    m_World.reset();
    BeginIn("M4_16_Temple",
            {"M4_1_MapDone", "M4_4_Door", "M4_16_Figure", "M4_16_Globes", "M4_16_Moons", "M4_16_FlowerLook"});
    Taps({"flowerOpen"});
    M4057Bag& flower = *Player::Find("Flower/bag").Get<M4057Bag>();
    // Each petal takes the drag wherever it is drawn, even where another's clear corners lie over it.
    const Vec2 middle = Player::Find("Flower/bag").ScreenCenter();
    for (int i = 0; i < flower.m_TriggerTrans.Count(); ++i) {
        const float angle = flower.m_TriggerTrans[i]->Angle() * kDegToRad;
        for (const float out : {45.f, 80.f, 120.f}) {
            // A petal at angle 0 points straight up, so its direction is (-sin, cos); at 90
            // degrees that gives (-1, 0), to the left. The three distances try it near the middle,
            // halfway and towards the tip.
            const Ref<Object> taker = EventSystem::DragTargetAt(middle + out * Vec2(-std::sin(angle), std::cos(angle)));
            EXPECT_EQ(taker.Get(), flower.m_TriggerTrans[i].Get()) << "petal " << i << ", " << out << " out";
        }
    }

    // Petal 1 stands at 100 degrees, between neighbours at 0 and 200, and keeps 30 degrees from each.
    Object& petal = *flower.m_TriggerTrans[1];
    const Vec2 centre = Player::Find("Flower/bag").ScreenCenter(), grip = Player::PointOn(petal);
    const float radius = glm::length(grip - centre), start = AngleOf(grip - centre);
    // From 100 by 60 gives 160, still short of the limit at 170 that the neighbour at 200 sets, so
    // the petal should follow the hand all the way.
    m_Pilot.DragAlong(Arc(centre, radius, start, 60, 3));
    m_Pilot.Settle();
    EXPECT_NEAR(petal.Angle(), 160, 3) << "as far as the pointer went";
    // The hand goes on from where it let go, back by 150 to 10 degrees. The neighbour at 0 holds
    // the petal at 30, so the pointer runs on alone for the last 20.
    m_Pilot.DragAlong(Arc(centre, radius, start + 60, -150, 4));
    m_Pilot.Settle();
    EXPECT_NEAR(petal.Angle(), 30, 3) << "up to its neighbour, and no further";
}

// The map is opened once and stays open while place after place is picked, and the mark is read
// again after each pick.
TEST_F(M4HillRoomsTest, TheMapBarsOnlyThePlacesThatCannotBeWalkedToYet) {
    BeginIn("M4_1_VillageEnt", {"M4_1_MapDone"});
    Taps({"MapButton"});
    // Picking a place only selects it; the player travels with "Move", as the end of the test
    // does. That is why many places can be tried in one go.
    const auto isBarred = [&](const char* place) {
        Taps({place});
        return Player::Find("ForbiddenMark").Get<Image>()->IsActiveAndEnabled();
    };
    for (const char* open : {"place2", "place3", "place8", "place20", "place4", "place5", "place6", "place7"}) {
        EXPECT_FALSE(isBarred(open)) << open;
    }
    for (const char* shut : {"place9", "place22"}) EXPECT_TRUE(isBarred(shut)) << shut << ": its way is shut";
    // Nothing is drawn over the plan's own signs.
    EXPECT_EQ(Player::Find("place6").Get<Image>()->DrawnColor().a, 0);
    Taps({"place6", "Move"});
    EXPECT_EQ(Pilot::Room(), "M4_6_MillDoor");
}

TEST_F(M4HillRoomsTest, TheChapterPlaysFromItsOpeningToEachEndingByPointerAlone) {
    for (const char* ending : {"sense", "sensibility"}) {
        SCOPED_TRACE(ending);
        // The second ending must not find the saves of the first, so the world is dropped and its
        // files are deleted before the chapter begins again.
        m_World.reset();
        std::filesystem::remove_all(m_Folder / "files");
        BeginAtChapter(4);
        Script(m_Pilot, 1).Run(fmt::format("finish 4 {}", ending));
        // Finishing chapter 4 moves the game on to chapter 5, whichever ending was taken, so this
        // shows that the run got all the way through.
        EXPECT_EQ(DataMgr::NowChapter(), 5);
    }
}

}  // namespace
}  // namespace Quenby
