/*
 * Plays the small games through simulated input and checks their near misses, restarts,
 * prerequisites and looks once solved. The table kMiniGames feeds the EveryPuzzle suite with one
 * run per game that must not solve it, while the MiniGameTest cases open a game through the
 * fixture and read its state after each move. Two plain tests call the link, light and tile rules
 * directly. A change made through m_Prepare has to be set before the game is opened.
 */
#include "drive/solve/Moves.h"
#include "engine/time/Random.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleCase.h"
#include "puzzles/minigames/BridgeGame.h"
#include "puzzles/minigames/CameraGame.h"
#include "puzzles/minigames/ClockGame.h"
#include "puzzles/minigames/CodeLocks.h"
#include "puzzles/minigames/CutDoll.h"
#include "puzzles/minigames/Dials.h"
#include "puzzles/minigames/FaceWheels.h"
#include "puzzles/minigames/FigureGame.h"
#include "puzzles/minigames/GridGame1.h"
#include "puzzles/minigames/LaserGame.h"
#include "puzzles/minigames/LinkGame1.h"
#include "puzzles/minigames/PipeGame2.h"
#include "puzzles/minigames/PuzzleGame1.h"
#include "puzzles/minigames/SwapGames.h"

namespace Quenby {
namespace {

Object& Part(const LockBase& lock, std::string_view path) { return *lock.GetObject().Find(path); }

/// The boards of the templates have cells of 100 units.
void TapCell(Pilot& pilot, LockBase& lock, Cell cell, Vec2 within = {50, -50}) {
    // The point is measured from the board's corner with y pointing up, so going down a row lowers
    // y, and the default (50, -50) is the middle of a cell. Row -1 gives a point above the board.
    TapAt(pilot, lock, Part(lock, "corner"), OffsetOf(cell, Vec2(100)) + within);
}

// The cell's local position can serve as the target because mirrors and cells are placed in the
// same space. The names are those of the children in the template.
void PutMirror(Pilot& pilot, LockBase& lock, int mirror, Cell cell) {
    const Object& target = Part(lock, fmt::format("格子{}_{}", cell.row, cell.column));
    DragPointerTo(pilot, lock, Part(lock, fmt::format("方块{}", mirror)), target.LocalPosition());
}

/// Taps with the dialogue in between read.
PuzzleCase::Moves Reading(std::vector<int> triggers) {
    // The list is copied into the returned function, which runs long after this call has ended.
    return [triggers](Pilot& pilot, LockBase& lock) {
        for (const int trigger : triggers) {
            TapTrigger(pilot, lock, trigger);
            ReadDialogue(pilot);
        }
    };
}

void Type(Pilot& pilot, LockBookStoreComputer& lock, std::string_view letters) {
    // The letters are dealt to the keys at random, so each is looked up to find its trigger. A
    // letter that was not dealt has no key to tap.
    for (const int letter : letters) Reading({lock.m_Dealt.IndexOf(letter)})(pilot, lock);
}

const std::vector<PuzzleCase> kMiniGames{
    {"PipeGame2", On<PipeGame2>([](Pilot& pilot, PipeGame2& game) {
         // The pipe at (1, 2) is fixed and ignores its tap, so the first swap is between (2, 0)
         // and (0, 3).
         for (const Cell cell : {Cell{2, 0}, {1, 2}, {0, 3}, {0, 0}}) TapCell(pilot, game, cell);
     })},
    {"BridgeGame",  // all but one bridge
     [](Pilot& pilot, LockBase& lock) {
         for (const Cell cell : {Cell{0, 1}, {0, 1}, {1, 0}, {0, 3}, {1, 2}, {1, 4}, {1, 4}, {3, 4}}) {
             TapCell(pilot, lock, cell);
         }
     }},
    {"LinkGame1",
     [](Pilot& pilot, LockBase& lock) {
         DragBy(pilot, lock, Part(lock, "block3"), {0, -200});
     }},
    {"GridGame1",
     [](Pilot& pilot, LockBase& lock) {
         for (const int cell : {0, 2, 6, 8}) {
             TapTrigger(pilot, lock, cell);
             pilot.Wait(0.2f);
         }
     }},
    {"PuzzleGame1", Tapping({6, 3, 0, 1, 4})},
    {"LaserGame",  // straight at the ruby, past no point
     [](Pilot& pilot, LockBase& lock) {
         PutMirror(pilot, lock, 2, {0, 4});
     }},
    {"ShadowGame1", Tapping({0, 1, 1, 3, 2})},
    {"SwitchBookGame", Reading({0, 1, 1, 3, 2})},
    {"M2_BasementBox", Tapping({0, 0})},
    {"CameraGame",
     [](Pilot& pilot, LockBase& lock) {
         DragPointerTo(pilot, lock, Part(lock, "colour"), {-240, 0});
     }},
    {"ClockGame",
     [](Pilot& pilot, LockBase& lock) {
         DragPointerTo(pilot, lock, Part(lock, "minute"), {-70, -70});
     }},
    {"LockBookStoreComputer",  // the first key only brings a paragraph
     On<LockBookStoreComputer>([](Pilot& pilot, LockBookStoreComputer& lock) { Type(pilot, lock, "QQNBB"); })},
    {"LockTextWithConfirm", Tapping({0, 3, 3, 6, 0, 3, 3, 3, 4, 6})},
    {"LockMusicBox", On<LockMusicBox>([](Pilot& pilot, LockMusicBox& lock) {
         // The shift by one modulo 4 always gives a wrong but existing symbol: 3 becomes 0.
         // Trigger 4 comes after the symbols 0 to 3 and is none of them.
         Reading({lock.m_Key[0], lock.m_Key[1], lock.m_Key[2], (lock.m_Key[3] + 1) % 4, 4})(pilot, lock);
     })},
    {"FigureGame", [](Pilot& pilot, LockBase& lock) { PressBound(pilot, lock, "InputKey"); }},
    {"CutDoll", [](Pilot& pilot, LockBase& lock) { PressBound(pilot, lock, "Btn_Cut"); }},
    {"LockMixPassword", Tapping({0, 0})},
    {"LockSpriteMove", Tapping({0, 0})},
    {"LockTextMove", Tapping({0, 0})},
    {"LockRotateFree", Tapping({0, 0})},
    {"TVGame", Tapping({0, 0})},
};

INSTANTIATE_TEST_SUITE_P(MiniGames, EveryPuzzle, testing::ValuesIn(kMiniGames), testing::PrintToStringParamName());

using MiniGameTest = PuzzleTest;

TEST_F(MiniGameTest, EveryDealWaitsForThePlayerAndCanBeSolved) {
    Play();
    for (int seed = 0; seed < 15; ++seed) {
        for (const std::string name : {"PipeGame2", "LockBookStoreComputer", "LockMusicBox"}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
            Random::Seed(seed);
            // The seed is part of the save key, so a game solved with one seed does not start out
            // solved with the next.
            m_Prepare = [&](LockBase& lock) { lock.m_OpreationName = fmt::format("{}_{}", name, seed); };
            LockBase& lock = Show(name);
            // Checked right after showing, before any move: a deal that came out already solved
            // would not wait for the player.
            ASSERT_TRUE(lock.AcceptsInput());
            m_Pilot.Solve(lock);
            EXPECT_EQ(m_Payments, 1);
            m_Pilot.ReturnToRoom();
            lock.GetObject().DestroyNow();
        }
    }
}

TEST_F(MiniGameTest, SolvedCodeLocksKeepLookingSolved) {
    auto& box = Open<LockMusicBox>("LockMusicBox");
    m_Pilot.Solve(box);
    ExpectSolved(1);
    EXPECT_EQ(box.m_TrueLight->Alpha(), 1);

    m_Pilot.Solve(Open<LockBookStoreComputer>("LockBookStoreComputer"));
    ExpectSolved(1);
    // Found again after a restart, its keys still carry their letters.
    for (const Ref<Text>& label : Open<LockBookStoreComputer>("LockBookStoreComputer").m_ButtonTexts) {
        EXPECT_FALSE(label->GetText().empty());
    }
}

TEST_F(MiniGameTest, PipesIgnoreTapsAboveTheBoardAndLandWhereTheBoardHasThem) {
    auto& game = Open<PipeGame2>("PipeGame2");
    TapCell(m_Pilot, game, {-1, 0});
    EXPECT_EQ(game.LastClick, -1);

    // With four columns, cell (0, 3) is index 3 and cell (2, 0) is index 8. The second tap on the
    // same pipe keeps it chosen and the fixed pipe is passed over, so the last tap swaps these
    // two.
    const int first = game.Board().m_MyMap[3].index, second = game.Board().m_MyMap[8].index;
    for (const Cell cell : {Cell{0, 3}, {0, 3}, {1, 2} /* fixed */, {2, 0}}) TapCell(m_Pilot, game, cell);
    m_Pilot.Wait(1);
    EXPECT_EQ(game.Board().m_MyMap[8].index, first);
    EXPECT_EQ(game.Board().m_MyMap[3].index, second);
    // The two that moved are drawn last.
    EXPECT_EQ(game.m_Container->Child(10).AnchoredPosition(), Vec2(-150, -100));
    // Columns lie at x = -150, -50, 50, 150 and rows at y = 100, 0, -100, so this is cell (0, 3)
    // and the child before it is cell (2, 0).
    EXPECT_EQ(game.m_Container->Child(11).AnchoredPosition(), Vec2(150, 100));
}

TEST_F(MiniGameTest, BridgesCountUpBlockEachOtherAndClear) {
    auto& game = Open<BridgeGame>("BridgeGame");
    const auto bridgesAt = [&](Cell island) { return game.Board().At(island).GetCurrentAllLinkNum(); };
    TapCell(m_Pilot, game, {-1, 1});
    EXPECT_EQ(bridgesAt({0, 0}), 0);

    const Image& across = *game.m_LineContainer->Child(10).GetInChildren<Image>();
    for (const int count : {1, 2}) {
        // Two lines cross in this cell, and the point within it decides which is meant: (70, -30)
        // takes the one across, (30, -70) further down the one that runs up and down.
        TapCell(m_Pilot, game, {2, 2}, {70, -30});
        // This line would cross the bridge just built, so the tap must leave its island at 0.
        TapCell(m_Pilot, game, {1, 2});
        EXPECT_EQ(bridgesAt({2, 0}), count);
        EXPECT_EQ(bridgesAt({0, 2}), 0);
        EXPECT_EQ(across.GetSprite(), game.lineSprs[count - 1]);
        // From column 0 to column 4 are four cells of 100 units.
        EXPECT_EQ(across.GetObject().Size().x, 400);
    }
    // A third tap on the line goes from two bridges back to none, which frees the crossing for the
    // other line.
    TapCell(m_Pilot, game, {2, 1});
    EXPECT_FALSE(across.Enabled());
    TapCell(m_Pilot, game, {2, 2}, {30, -70});
    EXPECT_EQ(bridgesAt({0, 2}), 1);

    PressBound(m_Pilot, game, "Btn_ReStart");
    TapCell(m_Pilot, game, {2, 1});
    // The restart has to take away the upright bridge, or the line across could not be built by
    // the tap before.
    EXPECT_EQ(bridgesAt({0, 2}), 0);
    EXPECT_EQ(bridgesAt({2, 0}), 1);
}

// The block sits in the middle of a 3 by 3 board. A corner's three candidates answer with its own
// number plus 2, 4 and 6, counted modulo 8: corner 3 meets 5, 7 and 1.
TEST(LinkRulesTest, ACornerAsksItsThreeNeighboursClockwise) {
    struct Row {
        int port;
        List<Links::BtnInfo> neighbours;
    };
    const Row rows[] = {
        {1, {{1, 0, 3, 0}, {0, 0, 5, 0}, {0, 1, 7, 0}}},
        {3, {{0, 1, 5, 0}, {0, 2, 7, 0}, {1, 2, 1, 0}}},
        {5, {{1, 2, 7, 0}, {2, 2, 1, 0}, {2, 1, 3, 0}}},
        {7, {{2, 1, 1, 0}, {2, 0, 3, 0}, {1, 0, 5, 0}}},
    };
    // Copies each row on purpose, as the inner loop eats up the list. Dropping the first neighbour
    // each time makes the next in order the one that has to answer.
    for (auto [port, neighbours] : rows) {
        for (; !neighbours.empty(); neighbours.RemoveAt(0)) {
            const Links::Link expected{{neighbours[0].PosX, neighbours[0].PosY}, 0};
            EXPECT_EQ(Links::Board({3, 3}, neighbours, {}).MoveCheck({{1, 1}, port}), expected) << port;
        }
    }
}

TEST_F(MiniGameTest, BlocksStopAtWhatIsInTheirWayAndGoHomeOnRestart) {
    auto& game = Open<LinkGame1>("LinkGame1");
    Object& block = Part(game, "block1");
    const auto push = [&](Vec2 way) {
        m_Pilot.Drag(block.ScreenCenter(), block.ScreenCenter() + way, 90);
        m_Pilot.Wait(0.3f);
        return block.AnchoredPosition();
    };
    // Something above holds the block, so it must settle back at the centre of the cell it came
    // from.
    EXPECT_EQ(push({0, 250}), game.CentreOf({1, 0}));
    EXPECT_EQ(push({450, 0}), game.CentreOf({1, 3}));
    EXPECT_TRUE(game.Board().IsFree({1, 0}));
    PressBound(m_Pilot, game, "Btn_ReStart");
    EXPECT_EQ(block.AnchoredPosition(), game.CentreOf({1, 0}));
    EXPECT_TRUE(game.Board().IsFree({1, 3}));
}

TEST(TileRulesTest, LightsDoNotWrapAndTilesPreferLeftThenUp) {
    const Grid grid{2, 3};
    List<int> lights(6, 0);
    Lights::Tap(grid, lights, {0, 2});
    // Cell (0, 2) is index 2. It switches itself, index 1 to its left and index 5 below; index 3
    // comes next in the list but lies on the next row and stays dark.
    EXPECT_EQ(lights, (List<int>{0, 1, 1, 0, 0, 1}));
    // The tile at (1, 1) has empty cells to its left, above and to its right, and takes side 0,
    // the left. With the left filled in the next line, up wins over right.
    EXPECT_EQ(Tiles::SlideSide(grid, {0, -1, 1, -1, 2, -1}, {1, 1}), 0);
    EXPECT_EQ(Tiles::SlideSide(grid, {0, -1, 1, 3, 2, -1}, {1, 1}), 1);
    // Index 3 is empty but lies at the start of the next row, so the tile at the end of the first
    // row cannot move.
    EXPECT_EQ(Tiles::SlideSide(grid, {0, 4, 1, -1, 2, 3}, {0, 2}), std::nullopt);
}

TEST_F(MiniGameTest, TheBarrierYieldsOnlyToTheBeamThatLitThePoints) {
    auto& game = Open<LaserGame>("LaserGame");
    PutMirror(m_Pilot, game, 0, {0, 2});
    PutMirror(m_Pilot, game, 1, {3, 2});
    EXPECT_EQ(game.m_LightBlock->Alpha(), 0);
    // The beam runs down column 2 from row 0 to row 3, three cells of 90 units.
    EXPECT_NEAR(game.m_Lights[1]->GetObject().Size().x, 270, 0.1);

    // Off the points and at the ruby in one move.
    PutMirror(m_Pilot, game, 2, {0, 4});
    // Moving mirror 0 away takes the beam off the points, so the barrier has to be back before the
    // new beam gets through to the ruby.
    PutMirror(m_Pilot, game, 0, {4, 0});
    EXPECT_EQ(game.m_LightBlock->Alpha(), 1);
    ExpectShut();

    PressBound(m_Pilot, game, "Btn_ReStart");
    EXPECT_EQ(Part(game, "方块0").AnchoredPosition(), Vec2(-100, -300));

    // The last point and the barrier on one stretch.
    Part(game, "point1").SetAnchoredPosition({180, 90});
    PutMirror(m_Pilot, game, 0, {0, 2});
    PutMirror(m_Pilot, game, 1, {3, 2});
    PutMirror(m_Pilot, game, 2, {3, 4});
    ExpectSolved(1);
}

TEST_F(MiniGameTest, ShadowsFollowTheirFigures) {
    auto& game = Open<ShadowGame1>("ShadowGame1");
    Taps({0, 1});
    for (int frame = 0; frame < 40; ++frame) {
        m_Pilot.Step();
        // Compared on each frame of the movement, so a shadow that lags behind and catches up at
        // the end is noticed.
        EXPECT_EQ(Part(game, "shadow0").AnchoredPosition(), game.CalPos2(game.m_InitInfos[0]));
    }
    EXPECT_EQ(Part(game, "shadow0").AnchoredPosition(), Vec2(-262.5f, 150));
}

TEST_F(MiniGameTest, APrerequisiteHoldsThePuzzleStillUntilItIsDone) {
    Play();
    // Sets a prerequisite, expects the state to survive Monkey untouched, then fulfils it, opens
    // the game again and solves it. The key carries the game's name, so that fulfilling one
    // prerequisite does not release the next game.
    const auto check = [&]<class T>(const std::string& name, void (*require)(T&, std::string), auto state) {
        SCOPED_TRACE(name);
        m_Prepare = [&](LockBase& lock) { require(dynamic_cast<T&>(lock), name + "_Power"); };
        T& lock = dynamic_cast<T&>(Show(name));
        const auto before = state(lock);
        Monkey(25, 1);
        EXPECT_EQ(state(lock), before);
        DataMgr::SaveDo(name + "_Power", "1");
        m_Pilot.ReturnToRoom();
        lock.Btn_Open();
        m_Pilot.Settle();
        m_Pilot.Solve(lock);
        m_Pilot.ReturnToRoom();
    };
    const auto entry = [](auto& lock) { return lock.m_MyKey; };
    // The plus sign turns the lambda into a function pointer. T is deduced from the pointer's
    // parameter, which would not work with the lambda itself.
    check(
        "GridGame1", +[](GridGame1& lock, std::string key) { lock.m_PreOp = key; },
        [](GridGame1& lock) { return lock.m_Map; });
    check(
        "ClockGame", +[](ClockGame& lock, std::string key) { lock.m_PreOp = key; },
        [](ClockGame& lock) { return lock.m_Drags[1]->GetResult(); });
    check(
        "CameraGame", +[](CameraGame& lock, std::string key) { lock.BlurSlider().m_PreOp = key; },
        [](CameraGame& lock) { return lock.m_Blur; });
    check(
        "LockBookStoreComputer", +[](LockBookStoreComputer& lock, std::string key) { lock.m_Pre2 = key; }, entry);
    check(
        "M2_BasementBox", +[](M2_BasementBox& lock, std::string key) { lock.m_PreOps = {key}; }, entry);
    check(
        "TVGame", +[](TVGame& lock, std::string key) { lock.m_PreOp = {key}; }, entry);
}

TEST_F(MiniGameTest, TheComputerRecoversFromAWrongCodeEvenIfClosedMeanwhile) {
    auto& lock = Open<LockBookStoreComputer>("LockBookStoreComputer");
    // The first Q is spent on bringing up the paragraph, which leaves Q, N, B, B as the entry.
    Type(m_Pilot, lock, "QQNBB");
    EXPECT_EQ(lock.m_Texts[3]->GetText(), "B");
    EXPECT_EQ(lock.m_Texts[3]->GetColor(), lock.m_ChangeColor);
    m_Pilot.ReturnToRoom();
    lock.Btn_Open();
    m_Pilot.Wait(1);
    EXPECT_EQ(lock.m_Texts[3]->GetText(), "");
    // Four letters are enough this time, because the paragraph is already there and no key is
    // spent on it.
    Type(m_Pilot, lock, "QNBY");
    ExpectSolved(1);
}

TEST_F(MiniGameTest, BackspaceTakesBackOneSymbolAndAFifthIsNotKept) {
    auto& lock = Open<LockTextWithConfirm>("LockTextWithConfirm");
    PressBound(m_Pilot, lock, "PasswordBackSpace");
    Taps({0, 3, 1});
    PressBound(m_Pilot, lock, "PasswordBackSpace");
    // The entry stands at 0, 3 after the backspace. Then 3 and 4 fill it up, 5 is one too many and
    // is dropped, and trigger 6 confirms 0, 3, 3, 4.
    Taps({3, 4, 5, 6});
    ExpectSolved(1);
}

TEST_F(MiniGameTest, PosesAreJudgedRoundTheCircleAndAWrongOneStartsOver) {
    EXPECT_TRUE(FigureGame::In360(355, 355, 10));
    // Across zero, 5 is 10 degrees from 355 and just within the limit, while 6 is 11 degrees away.
    EXPECT_TRUE(FigureGame::In360(5, 355, 10));
    EXPECT_FALSE(FigureGame::In360(6, 355, 10));

    auto& game = Open<FigureGame>("FigureGame");
    // The first press finds the right pose, which lights the lamp and moves on to index 1. The
    // second finds a wrong one and puts both back to 0, so one number can stand for lamp and
    // index.
    for (const float lamp : {1.f, 0.f}) {
        PressBound(m_Pilot, game, "InputKey");
        m_Pilot.Wait(0.3f);
        EXPECT_EQ(game.m_Light[0]->Alpha(), lamp);
        EXPECT_EQ(game.m_currentIndex, lamp);
    }
}

TEST_F(MiniGameTest, AClockHandSnapsClockwiseAndReadsTwelveAtItsZero) {
    // The minute hand points up at rest; points are in its parent's space, around its pivot.
    const struct {
        // A pointer between two marks goes on to the next one clockwise: (10, 150) is about 4
        // degrees past the top and reads 1, (-10, 150) is just short of it and reads 12.
        Vec2 pointer;
        int reading;
    } cases[] = {{{10, 150}, 1}, {{-10, 150}, 12}, {{150, -5}, 4}, {{-150, 5}, 10}};
    // A scale of 0 must behave like 12 marks.
    for (const int scale : {12, 0}) {
        m_Prepare = [scale](LockBase& lock) { dynamic_cast<ClockGame&>(lock).m_Drags[1]->m_Scale = scale; };
        auto& clock = Open<ClockGame>("ClockGame");
        ClockDrag& hand = *clock.m_Drags[1];
        for (const auto& [pointer, reading] : cases) {
            SCOPED_TRACE(fmt::format("scale {}, pointer ({}, {})", scale, pointer.x, pointer.y));
            DragPointerTo(m_Pilot, clock, hand.GetObject(), pointer);
            EXPECT_EQ(hand.GetResult(), reading);
            // Angles grow anticlockwise, so a reading of 4 stands at 30 * 8 = 240 degrees, and 12
            // comes out as 0 and not 360.
            EXPECT_NEAR(hand.GetObject().Angle(), 30.f * static_cast<float>((12 - reading) % 12), 0.01);
        }
        ExpectShut();
    }
}

TEST_F(MiniGameTest, RingsThatLineUpAtAnotherAngleOpen) {
    Open("LockRotateFree");
    Taps({0, 0, 0, 1, 2, 2});
    ExpectSolved(1);
}

TEST_F(MiniGameTest, AWheelOfThreeCharactersShowsTheFirstAgainOnTheThirdTap) {
    const auto& wheels = Open<LockMixPassword>("LockMixPassword");
    std::string shown;
    for (int tap = 0; tap < 4; ++tap) {
        Taps({0});
        // Gives the wheel time to finish turning before its letter is read. The wheel starts at Q,
        // so the third tap shows Q again and the fourth R.
        m_Pilot.Wait(0.5f);
        shown += wheels.m_Texts[0]->GetText();
    }
    EXPECT_EQ(shown, "RSQR");
    ExpectShut();
}

TEST_F(MiniGameTest, SolvedLooksShowTheAnswer) {
    // Both are solved first and opened again below, so the looks checked there come from the saved
    // keys.
    for (const char* name : {"LockMixPassword", "CameraGame"}) m_Pilot.Solve(Open(name));

    const auto& wheels = Open<LockMixPassword>("LockMixPassword");
    EXPECT_EQ(wheels.m_Texts[0]->GetText() + wheels.m_Texts[1]->GetText() + wheels.m_Texts[2]->GetText(), "S7R");
    const auto& camera = Open<CameraGame>("CameraGame");
    EXPECT_EQ(camera.m_Img->GetMaterial()->GetFloat("_Saturation"), 1);
    EXPECT_NEAR(Part(camera, "focus").AnchoredPosition().y, -80, 0.01);
}

}  // namespace
}  // namespace Quenby
