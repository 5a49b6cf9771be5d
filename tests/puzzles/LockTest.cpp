/*
 * Plays the lock puzzles through simulated taps and drags and checks what they show, save and pay.
 * The table kLocks pairs each lock with a run that just misses the answer and feeds the
 * EveryPuzzle suite; the helpers above it play the misses that need state from the live lock, and
 * some later tests reuse them. The LockTest cases share the fixture's m_Pilot, m_Lock, m_Payments
 * and m_Prepare. m_Prepare has to be set before the Open or Show it is meant for, and m_Payments
 * counts from the latest one. Opening the same name again shows the lock as its saved data has it.
 */
#include "core/lib/StringUtil.h"
#include "core/save/FileManager.h"
#include "core/save/GameDataManager.h"
#include "drive/solve/Moves.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/time/Random.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopMgr.h"
#include "puzzles/PuzzleCase.h"
#include "puzzles/locks/LockEscape.h"
#include "puzzles/locks/LockHanoiTowerBase.h"
#include "puzzles/locks/LockIronGauze.h"
#include "puzzles/locks/LockJigsawBase.h"
#include "puzzles/locks/LockMazeBase.h"
#include "puzzles/locks/LockMoveBase.h"
#include "puzzles/locks/LockPhone.h"
#include "puzzles/locks/LockPipe.h"
#include "puzzles/locks/LockRandomClick.h"
#include "puzzles/locks/LockRockerBase.h"
#include "puzzles/locks/LockRotateBase.h"
#include "puzzles/locks/LockRotateBox.h"
#include "puzzles/locks/LockRoundBox.h"
#include "puzzles/locks/LockSchoolBag.h"
#include "puzzles/locks/LockSetItemBase.h"
#include "puzzles/locks/LockTextBase.h"
#include "puzzles/locks/TapeCaseGame.h"

namespace Quenby {
namespace {

// The order counts: an item's index here is the number that the item slots store for it, and one
// less than the number in its brick's key.
const Strings kParts{"Test_Part1", "Test_Part2", "Test_Part3"};
constexpr Vec2 kUp{0, 100}, kDown{0, -100}, kLeft{-100, 0}, kRight{100, 0};

// Stands in for the chapter object that receives the dealt code; being a component as well, it can
// be attached to the lock's own object.
struct CodeHolder : Component, SchoolBagKeyHolder {};

// Has to run before the lock deals its code, so it is used as a preparation step. The reference
// cast throws for a lock that is no LockSchoolBag.
void GiveCodeHolder(LockBase& lock) {
    lock.GetObject().Add<CodeHolder>();
    dynamic_cast<LockSchoolBag&>(lock).m_CurrentMission = lock.GetObject();
}

// The path must exist under the lock's object, as the result of Find is dereferenced without a
// check.
Object& Part(const LockBase& lock, std::string_view path) { return *lock.GetObject().Find(path); }

bool Holds(const std::string& item) { return GameBase::Bag()->HasItem(item); }

// The selection comes first because the tap applies whichever item is selected at that moment.
void UseOn(Pilot& pilot, const LockBase& lock, const std::string& item, Object& target) {
    pilot.Select(item);
    TapOn(pilot, lock, target);
}

// The near misses that take more than a list of taps.

void MissLastCell(Pilot& pilot, LockRockerBase& lock) {
    for (const Vec2 way : {kUp, kRight, kDown, kLeft}) DragBy(pilot, lock, lock.m_Rocker->GetObject(), way);
}

void MissLastPiece(Pilot& pilot, LockIronGauze& lock) {
    for (int pair = 0; pair < lock.CirNum; ++pair) {
        AwaitTouch(pilot);
        // NextIndex is read again for each pair, since it moves on with the taps. In the last
        // pair, ^ 1 picks the other piece of the same pair: 6 becomes 7 and 7 becomes 6.
        TapTrigger(pilot, lock, pair < lock.CirNum - 1 ? lock.NextIndex : lock.NextIndex ^ 1);
    }
}

void MissLastTile(Pilot& pilot, LockRandomClick& lock) {
    // The key is dealt at random, so the taps are looked up in it. The fifth tap repeats place 3
    // instead of moving on.
    for (const int place : {0, 1, 2, 3, 3}) TapTrigger(pilot, lock, lock.m_Key[place]);
}

void MissLastSymbol(Pilot& pilot, LockSchoolBag& lock) {
    // Adding 1 modulo 3 yields another valid symbol that is sure to be wrong: 0 becomes 1, and 2
    // becomes 0.
    Tapping({lock.m_Key[0], lock.m_Key[1], lock.m_Key[2], (lock.m_Key[3] + 1) % 3})(pilot, lock);
}

// The bars go in after the rings are turned, and both must reach depth 2. From then on a tap on
// ring 0 has to leave its entry at 0, which shows that the order of turning and barring matters.
void MissInnerRing(Pilot& pilot, LockRoundBox& lock) {
    Tapping({1, 1, 2, 2, 2})(pilot, lock);
    for (const Ref<Image>& bar : lock.m_IronBarsTrigger) TapOn(pilot, lock, bar->GetObject());
    EXPECT_EQ(lock.DeepIndex, (List<int>{2, 2}));
    TapTrigger(pilot, lock, 0);
    EXPECT_EQ(lock.m_MyKey[0], 0) << "the bars hold the rings";
}

// The marker has to be put in the hole before the arrows work. A direction's value doubles as the
// index of its arrow's trigger, so the list can go straight to Tapping. From the cell reached
// here, one step to the right solves the maze, which the resume test relies on.
void StopBeforeTheGoal(Pilot& pilot, LockMazeBase& lock) {
    using enum MazePointInfo::Direction;
    UseOn(pilot, lock, "Test_Part1", Part(lock, "hole"));
    Tapping({Right, Down, Right, Up, Up})(pilot, lock);
    EXPECT_EQ(lock.m_NowIndex, 1);
}

void LeaveOneTile(Pilot& pilot, LockEscape& lock) {
    // The loop stops before the last tile and passes over those that are not Safe. The check for
    // exactly 1 left shows that the tile never visited is one that counts.
    for (int tile = 0; tile < EscapeFloor::kTileCount - 1; ++tile) {
        if (lock.m_Floor.At(tile) == EscapeFloor::Safe) TapTrigger(pilot, lock, tile);
    }
    EXPECT_EQ(lock.m_Floor.m_Last, 1);
}

void PlaceOneTape(Pilot& pilot, TapeCaseGame& lock) {
    // Sliding goes on until something is in the way, so the second drag of 100 units still carries
    // the tape to column 6.
    for (const Vec2 way : {kDown, kRight}) DragBy(pilot, lock, Part(lock, "tape1"), way);
    EXPECT_EQ(lock.Tapes()[0]->Cell(), (TapeBoard::Cell{4, 6}));
}

// Disc 2 starts on top, so the discs have to leave in the order 2, 1, 0. With pegs 200 units
// apart, disc 2 goes to the last peg, disc 1 to the middle one, and disc 0 lands on disc 2. The
// count of 2 shows that the wrong order is accepted as a move, and simply does not solve the lock.
void StackUpsideDown(Pilot& pilot, LockHanoiTowerBase& lock) {
    for (const auto& [disc, pegs] : {std::pair{2, 2}, {1, 1}, {0, 2}}) {
        DragBy(pilot, lock, lock.m_Parts[disc]->GetObject(), {200 * pegs, 0});
    }
    EXPECT_EQ(lock.m_Infos[2].m_MyKey.Count(), 2);
}

// The tolerance is judged on each axis and not by distance: an offset of (9.9, -9.9) is about 14
// units away and still completes the piece, while (10.5, 0) is nearer and fails. Subtracting the
// current position turns the wanted end point into the length of the drag.
void DropJustTooFar(Pilot& pilot, LockJigsawBase& lock) {
    for (const auto& [index, off] : {std::pair{0, Vec2(9.9f, -9.9f)}, {1, Vec2(10.5f, 0)}}) {
        JigsawPart& part = *lock.m_Parts[index];
        UseOn(pilot, lock, lock.ItemNameOf(index), Part(lock, "board"));
        DragBy(pilot, lock, part.GetObject(), part.m_RegionPos + off - part.GetObject().AnchoredPosition());
        EXPECT_EQ(part.m_Complete(), index == 0);
    }
}

// Writes each piece's index once per turn it needs, then drops the last entry: turns of 1, 0, 2
// give the taps 0, 2, 2 and leave 0, 2. The dealt field must need at least one turn, and value()
// throws if no solution is found.
void LeaveOneTurn(Pilot& pilot, LockPipe& lock) {
    std::vector<int> taps;
    const List<int> turns = lock.m_Field.FindTurns(lock.m_key).value();
    for (int piece = 0; piece < turns.Count(); ++piece) taps.insert(taps.end(), turns[piece], piece);
    taps.pop_back();
    Tapping(taps)(pilot, lock);
}

// Item 0 goes where it belongs while items 1 and 2 trade places, which leaves the entry at 0, 2,
// 1.
void MixUpTwoItems(Pilot& pilot, LockBase& lock) {
    for (const auto& [item, slot] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
        UseOn(pilot, lock, kParts[item], lock.m_Triggers[slot]->GetObject());
    }
}

// Bricks are taken in any order, here the third before the first, but an item that is no brick has
// to stay in the bag.
void BringAWrongBrick(Pilot& pilot, LockBase& lock) {
    for (const char* item : {"Test_Part3", "Test_Part1", "Test_PartX"}) UseOn(pilot, lock, item, lock.GetObject());
    EXPECT_TRUE(Holds("Test_PartX"));
}

// The wheels' answer is 2, 0, 1.
const PuzzleCase::Moves kOneWheelOff = Tapping({1, 0, 0, 2});

// An entry holds the lock's name, the near miss, the items that the moves need in the bag, and a
// preparation step. On<T> lets a helper take the concrete lock type. kParts and kOneWheelOff have
// to stay above the table, because objects in one source file are initialised in the order of
// their definition.
const PuzzleCase kLocks[] = {
    {"LockRotateBase", kOneWheelOff},
    {"LockRotateWait", kOneWheelOff},
    {"LockDressForm", kOneWheelOff},
    {"LockRorateWithEnter", Tapping({0, 0, 3, 2})},
    {"LockTextBase", kOneWheelOff},
    {"M1_LockBox", kOneWheelOff},
    {"LockTextKai", kOneWheelOff},
    {"LockAlphabet", kOneWheelOff},
    {"LockAlphabet2", kOneWheelOff},
    {"LockSliderText", kOneWheelOff},
    {"LockSpriteBase", kOneWheelOff},
    {"LockMoveBase", kOneWheelOff},
    {"LockAlphabetLight", kOneWheelOff},
    {"LockCenser", Tapping({0, 0, 2, 4, 4, 4})},
    {"LockColorBox", Tapping({2, 1})},
    {"LockRoundBox", On<LockRoundBox>(MissInnerRing)},
    {"LockSelectBase", Tapping({1, 2, 3})},
    {"LockSwapBase", Tapping({0, 3, 1})},
    {"LockUnorderClick", Tapping({0, 1, 7})},
    {"LockTable", Tapping({0, 2, 5, 8, 8})},
    {"LockClickBase", Tapping({0, 2, 1, 2})},
    {"LockRockerBase", On<LockRockerBase>(MissLastCell)},
    {"LockPhone", Tapping({1, 3, 4, 6})},
    {"LockArtRoomHiddenDoor", Tapping({1, 3, 4, 10, 5})},
    {"LockIronGauze", On<LockIronGauze>(MissLastPiece)},
    {"LockRandomClick", On<LockRandomClick>(MissLastTile)},
    {"LockSchoolBag", On<LockSchoolBag>(MissLastSymbol), {}, GiveCodeHolder},
    {"LockChessMoveBase", Tapping({5, 4, 0, 1})},
    {"LockMazeBase", On<LockMazeBase>(StopBeforeTheGoal), {"Test_Part1"}},
    {"LockEscape", On<LockEscape>(LeaveOneTile)},
    {"TapeCaseGame", On<TapeCaseGame>(PlaceOneTape)},
    {"LockHanoiTowerBase", On<LockHanoiTowerBase>(StackUpsideDown)},
    {"LockJigsawBase", On<LockJigsawBase>(DropJustTooFar), {"Test_Part1", "Test_Part2"}},
    {"LockRotateBox", Tapping({0, 1})},
    {"LockPipe", On<LockPipe>(LeaveOneTurn)},
    {"LockSetItemBase", MixUpTwoItems, kParts},
    {"SetWoodBrickOp", BringAWrongBrick, {"Test_Part1", "Test_Part2", "Test_Part3", "Test_PartX"}},
};

// What a PuzzleCase prints becomes the ending of the test's name, so each entry has to print
// something different, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locks, EveryPuzzle, testing::ValuesIn(kLocks), testing::PrintToStringParamName());

using LockTest = PuzzleTest;

TEST_F(LockTest, WheelsShowTheirAnswerWhenSolvedAndAfterARestart) {
    const auto faces = [](LockBase& lock) {
        std::string shown;
        for (const Ref<Text>& text : dynamic_cast<LockTextBase&>(lock).m_Texts) shown += text->GetText();
        return shown;
    };
    const auto angles = [](LockBase& lock) {
        return fmt::format("{:.0f} {:.0f}", Part(lock, "dial0").Angle(), Part(lock, "dial2").Angle());
    };
    const auto heights = [](const char* first, const char* last) {
        return [=](LockBase& lock) {
            return fmt::format("{} {}", Part(lock, first).AnchoredPosition().y, Part(lock, last).AnchoredPosition().y);
        };
    };
    // The answer 2, 0, 1 seen through each lock's display. Letters count from A, so it reads CAB.
    // Dials turn clockwise by 45 degrees a step, which puts the first at 360 - 90 = 270 and the
    // last at 315. Knobs rise 60 units a step from 100, to 220 and 160, and strips move 80 a step.
    const struct {
        std::string name;
        std::function<std::string(LockBase&)> look;
        std::string expected;
    } cases[] = {
        {"LockTextBase", faces, "201"},
        {"LockAlphabet", faces, "CAB"},
        {"LockAlphabet2", faces, "NBH"},
        {"LockRotateBase", angles, "270 315"},
        {"LockMoveBase", heights("knob0", "knob2"), "220 160"},
        {"LockSliderText", heights("wheel0/strip", "wheel2/strip"), "160 80"},
    };
    for (const auto& [name, look, expected] : cases) {
        m_Pilot.Solve(Open(name));
        EXPECT_EQ(look(*m_Lock), expected) << name;
        // The second Open builds the look from the saved key alone, with no wheel turned by hand.
        EXPECT_EQ(look(Open(name)), expected) << name;
    }
}

TEST_F(LockTest, PausesBeforePayingAndTakesNoInputMeanwhile) {
    const struct {
        const char* name;
        float pause;
        bool blocksTouch;
    } cases[] = {{"LockTextBase", 0.8f, true}, {"M1_LockBox", 1.5f, true},    {"LockRotateWait", 2, true},
                 {"LockTextKai", 0.5f, false}, {"LockAlphabet2", 0.6f, true}, {"LockAlphabetLight", 0.8f, false}};
    for (const auto& [name, pause, blocksTouch] : cases) {
        SCOPED_TRACE(name);
        const auto& lock = Open<WheelLock>(name);
        // These taps already make 2, 0, 1, so the tap on wheel 1 that follows would spoil the
        // answer if it still counted.
        Taps({0, 0, 2});
        m_Pilot.Tap(lock.m_Triggers[1]->GetObject().ScreenCenter());
        m_Pilot.Wait(pause / 2);
        // Where touch stays free, a tap in the meantime turns nothing and pays nothing.
        if (!blocksTouch) m_Pilot.Tap(lock.m_Triggers[1]->GetObject().ScreenCenter());
        // The waits add up to 0.15 s less than the pause here and to 0.05 s more after the next
        // one. For a pause of 0.8 s that is 0.65 s without payment and 0.85 s with it.
        m_Pilot.Wait(pause / 2 - 0.15f);
        EXPECT_EQ(m_Payments, 0);
        EXPECT_EQ(IsTouchFree(), !blocksTouch);
        m_Pilot.Wait(0.2f);
        EXPECT_EQ(m_Payments, 1);
        EXPECT_TRUE(lock.IsRight());
    }
    EXPECT_TRUE(DataMgr::IsDo("Test_KaiDoor"));
}

TEST_F(LockTest, TappedButtonsStayPushedInUntilAWrongRunBlinksThemOut) {
    LockBase& lock = Open("LockClickBase");
    // Sampled before the first tap and compared with all buttons, so they must share one colour
    // while at rest.
    const Color own = lock.m_Triggers[0]->GetColor();
    const auto pushed = [&] {
        List<int> in;
        for (int i = 0; i < lock.m_Triggers.Count(); ++i) {
            if (!(lock.m_Triggers[i]->GetColor() == own)) in.push_back(i);
        }
        return in;
    };
    Taps({0, 2});
    EXPECT_EQ(pushed(), (List<int>{0, 2}));
    // Together with the two taps before, this makes the wrong run 0, 2, 1, 2; the right one ends
    // in 3.
    Taps({1, 2});
    m_Pilot.Wait(1);
    EXPECT_TRUE(pushed().empty()) << "a wrong run left buttons pushed in";
    ExpectShut();
    Taps({0, 2, 1, 3});
    m_Pilot.Wait(1);
    ExpectSolved(1);
}

// The entry and the angle are kept apart. After seven taps the entry wraps round to 0, but the
// dial has turned clockwise by 7 * 51 = 357 degrees and stands at 3. The next tap must count as
// step 1 all the same.
TEST_F(LockTest, ADialOfSevenStepsIsBackAtZeroAfterSevenTapsButNotQuiteHome) {
    m_Prepare = [](LockBase& lock) { dynamic_cast<LockRotateBase&>(lock).m_MaxKey = 7; };
    auto& lock = Open<LockRotateBase>("LockRotateBase");
    Taps({1, 1, 1, 1, 1, 1, 1});
    m_Pilot.Wait(0.5f);
    EXPECT_EQ(lock.m_MyKey, (List<int>{0, 0, 0}));
    // Seven steps of 51 degrees, the whole degrees that fit.
    EXPECT_NEAR(DeltaAngle(0, Part(lock, "dial1").Angle()), 3, 0.01);
    Taps({1});
    EXPECT_EQ(lock.m_MyKey[1], 1);
    ExpectShut();
}

TEST_F(LockTest, ResetTurnsTheDialsBack) {
    auto& lock = Open<LockRotateWait>("LockRotateWait");
    Taps({0, 1, 1, 1});
    PressBound(m_Pilot, lock, "Btn_Reset");
    ExpectShut();
    EXPECT_EQ(lock.m_MyKey, (List<int>{0, 0, 0}));
    EXPECT_NEAR(DeltaAngle(0, Part(lock, "dial1").Angle()), 0, 0.01);
}

TEST_F(LockTest, KeypadWaitsForItsKeyAndGetsOverAWrongCodeEvenWhenClosed) {
    auto& lock = Open<LockPhone>("LockPhone");
    lock.m_NeedOp = "Test_Power";
    lock.m_ChatID = "Test_After";
    Taps({1});
    m_Pilot.Settle();
    EXPECT_TRUE(GameBase::WasWatched("Test_After"));
    // While the needed operation is undone, the digit is dropped and the chat plays instead.
    EXPECT_EQ(lock.CurrentIndex, 0);

    DataMgr::SaveDo("Test_Power");
    Taps({9, 9, 9, 9});
    EXPECT_EQ(lock.m_Texts[0]->GetColor(), lock.m_ChangeColor);
    // Closing now interrupts the display of the wrong code, so the digits have to be gone by the
    // time the lock is opened again.
    PopMgr::Instance().CloseBagPop();
    ExpectShut();
    EXPECT_EQ(lock.m_Texts[3]->GetText(), "");

    lock.Btn_Open();
    m_Pilot.Wait(1);
    // Trigger 10 takes back the 2, which leaves 1, 3, 4, 5.
    Taps({1, 2, 10, 3, 4, 5});
    ExpectSolved(1);
}

TEST_F(LockTest, RockerIgnoresANudgeAndTakesADiagonalAlongItsLongerSide) {
    auto& lock = Open<LockRockerBase>("LockRockerBase");
    Object& knob = lock.m_Rocker->GetObject();
    // The first drag is too short to count. The second is longer upwards, 60 against 40, and moves
    // the knob to the upper cell. The third pushes on from there and adds nothing, so the entry
    // holds a single 1.
    for (const Vec2 way : {Vec2(12, 0), Vec2(40, 60), kUp}) DragBy(m_Pilot, lock, knob, way);
    ExpectShut();
    EXPECT_EQ(lock.m_MyKey, "1");
    EXPECT_EQ(knob.AnchoredPosition(), kUp);
}

TEST_F(LockTest, FloorIsTouchedBySlidingAndStartsOverWithTheLastLife) {
    auto& lock = Open<LockEscape>("LockEscape");
    const auto at = [&](int tile) { return lock.m_Triggers[tile]->GetObject().ScreenCenter(); };
    // The slide touches tiles 0 to 3 and crosses them again on its way back, counting each once:
    // 68 - 4 = 64. The later move to tile 10 is made with the pointer up and must touch nothing.
    m_Pilot.DragAlong({at(0), at(4), at(0)}, 8);
    m_Pilot.Move(at(10));
    EXPECT_EQ(lock.m_Floor.m_Last, 64);
    EXPECT_EQ(lock.m_Life, 3) << "tile 4 is forbidden, and costs nothing";

    // Three taps use up the three lives. The floor starts over at once with 68 tiles and 3 lives,
    // while touch is held back for the moment.
    Taps({5, 14, 15});
    EXPECT_FALSE(IsTouchFree());
    ExpectShut();
    EXPECT_EQ(lock.m_Floor.m_Last, 68);
    EXPECT_EQ(lock.m_Life, 3);

    m_Pilot.Solve(lock);
    EXPECT_TRUE(DataMgr::IsDo("Test_Stairs"));
}

TEST_F(LockTest, TowerPieceDroppedBesideThePegsGoesBack) {
    auto& lock = Open<LockHanoiTowerBase>("LockHanoiTowerBase");
    Object& top = lock.m_Parts[2]->GetObject();
    const Vec2 home = top.Position();
    // In turn halfway between two pegs, level with the next peg but too high above it, and barely
    // off its own peg. The disc below must stay out of reach, since the top one still counts as
    // lying on it.
    for (const Vec2 way : {Vec2(100, 0), Vec2(200, 260), Vec2(20, 0)}) {
        DragBy(m_Pilot, lock, top, way);
        m_Pilot.Step();
        EXPECT_EQ(top.Position(), home);
        EXPECT_FALSE(Player::CanTap(lock.m_Parts[1]->GetObject()));
    }
}

TEST_F(LockTest, ADragThatIsCutShortLeavesThePuzzleSolvable) {
    for (const auto& [name, piece] :
         {std::pair{"LockRockerBase", "knob"}, {"TapeCaseGame", "tape1"}, {"LockHanoiTowerBase", "peg0/disc2"}}) {
        LockBase& lock = Open(name);
        const Vec2 from = Player::PointOn(Part(lock, piece));
        m_Pilot.Press(from);
        m_Pilot.Move(from + Vec2(40, 0));
        // The close-up goes away while the pointer is still down, so the release reaches a closed
        // puzzle. A piece that still believed itself held would spoil the solving afterwards.
        PopMgr::Instance().CloseBagPop();
        m_Pilot.Release();
        lock.Btn_Open();
        m_Pilot.Wait(1);
        m_Pilot.Solve(lock);
    }
}

TEST_F(LockTest, TurntableKeysEndInTheSlotsOfTheAnswer) {
    auto& lock = Open<LockRotateBox>("LockRotateBox");
    m_Pilot.Solve(lock);
    for (int slot = 0; slot < lock.m_Key.Count(); ++slot) {
        const Object& key = Part(lock, fmt::format("key{}", lock.m_Key[slot]));
        // Slots are every second point of the path, so slot 3 is point 6.
        EXPECT_LT(glm::distance(key.Position(), lock.m_PathTrans[2 * slot]->Position()), 0.1f) << slot;
    }
}

TEST_F(LockTest, MazeNeedsItsMarkerAndResumes) {
    auto* lock = &Open<LockMazeBase>("LockMazeBase");
    Taps({MazePointInfo::Down});
    EXPECT_EQ(lock->m_NowIndex, 0);
    Give("Test_Part1");
    StopBeforeTheGoal(m_Pilot, *lock);

    // Opening again yields another object, so the pointer has to be renewed before the old one is
    // used.
    lock = &Open<LockMazeBase>("LockMazeBase");
    EXPECT_FALSE(Holds("Test_Part1"));
    EXPECT_EQ(lock->m_ItemImage->Alpha(), 1);
    EXPECT_EQ(Part(*lock, "marker").AnchoredPosition(), Vec2(0, 250));
    Taps({MazePointInfo::Right});
    ExpectSolved(1);
}

TEST_F(LockTest, SlotsResumeAndGiveTheirItemsBack) {
    Open("LockSetItemBase");
    for (const std::string& item : kParts) Give(item);
    MixUpTwoItems(m_Pilot, *m_Lock);
    // A tap on a filled slot with nothing to put in returns its item. That turns the entry 0, 2, 1
    // into -1, 2, 1, where -1 is an empty slot.
    Taps({0});

    auto& lock = Open<LockSetItemBase>("LockSetItemBase");
    EXPECT_EQ(lock.m_MyKey, (List<int>{-1, 2, 1}));
    EXPECT_EQ(lock.m_Triggers[2]->GetSprite(), lock.m_ItemSprites[1]);
    EXPECT_TRUE(Holds("Test_Part1"));
    EXPECT_FALSE(Holds("Test_Part2"));
    m_Pilot.Solve(lock);
}

TEST_F(LockTest, FixedSlotsTakeOnlyTheirOwnItemAndKeepIt) {
    m_Prepare = [](LockBase& lock) { dynamic_cast<LockSetItemBase&>(lock).m_CanGet = false; };
    Open("LockSetItemBase");
    Give("Test_Part3");
    UseOn(m_Pilot, *m_Lock, "Test_Part3", Part(*m_Lock, "slot0"));
    // The refused item stays selected, which is why the tap on slot 2 below can place it without
    // choosing it again.
    EXPECT_TRUE(GameBase::Bag()->IsSelect("Test_Part3"));
    Taps({2});
    EXPECT_FALSE(Holds("Test_Part3"));
    EXPECT_FALSE(Player::CanTap(Part(Open("LockSetItemBase"), "slot2")));
}

TEST_F(LockTest, JigsawIgnoresWhatIsNoPieceAndResumes) {
    auto* lock = &Open<LockJigsawBase>("LockJigsawBase");
    for (const char* item : {"Test_PartX", "Test_Part3"}) {
        Give(item);
        UseOn(m_Pilot, *lock, item, Part(*lock, "board"));
        EXPECT_TRUE(Holds(item));
    }
    Give("Test_Part1");
    Give("Test_Part2");
    DropJustTooFar(m_Pilot, *lock);

    lock = &Open<LockJigsawBase>("LockJigsawBase");
    EXPECT_EQ(Part(*lock, "piece1").AnchoredPosition(), lock->m_Parts[0]->m_RegionPos);
    EXPECT_FALSE(Player::CanTap(Part(*lock, "piece1")));
    // Piece 2 resumes exactly where it was dropped, 10.5 units from its place at x = 30, whereas
    // piece 1 was snapped to its region.
    EXPECT_NEAR(Part(*lock, "piece2").AnchoredPosition().x, 40.5, 0.01);
    EXPECT_EQ(lock->m_Parts[1]->m_Trigger->Alpha(), 1);

    // The restart has to be saved as well, or the pieces would come back at their old places when
    // the lock is opened again.
    lock->Btn_ReStart();
    lock = &Open<LockJigsawBase>("LockJigsawBase");
    for (const auto& part : lock->m_Parts) EXPECT_EQ(part->GetObject().AnchoredPosition(), Vec2(0, -200));
    m_Pilot.Solve(*lock);
}

TEST_F(LockTest, APieceKeepsItsGripAndStaysWithinItsLimits) {
    // Piece 2 may not leave its row.
    m_Prepare = [](LockBase& lock) {
        JigsawPart& part = *dynamic_cast<LockJigsawBase&>(lock).m_Parts[1];
        part.m_Min = {-270, -200};
        part.m_Max = {270, -200};
    };
    auto& lock = Open<LockJigsawBase>("LockJigsawBase");
    for (const char* item : {"Test_Part1", "Test_Part2"}) {
        Give(item);
        UseOn(m_Pilot, lock, item, Part(lock, "board"));
    }
    // Grabs the piece off its centre, by an offset given in its parent's units and turned into
    // screen units. If the piece jumped to the pointer, each end position would be off by (20,
    // -15).
    const auto dragFromCorner = [&](Object& piece, Vec2 way) {
        EXPECT_TRUE(AwaitReach(m_Pilot, lock, piece));
        const Affine toScreen = piece.Parent()->LocalToWorld();
        const Vec2 grip = Player::PointOn(piece) + toScreen.Direction(Vec2(20, -15));
        m_Pilot.Drag(grip, grip + toScreen.Direction(way));
        m_Pilot.Wait(0.5f);
        return piece.AnchoredPosition();
    };
    // The second is on top.
    EXPECT_EQ(dragFromCorner(Part(lock, "piece2"), {-150, -60}), Vec2(-150, -200));
    EXPECT_EQ(dragFromCorner(Part(lock, "piece1"), {150, -60}), Vec2(150, -260));
    // From x = 150 a move of 400 would reach 550; the limit holds it at 270, and y stays as it
    // was.
    EXPECT_EQ(dragFromCorner(Part(lock, "piece1"), {400, 0}), Vec2(270, -260));
    ExpectShut();
}

TEST_F(LockTest, QuittingNeverLosesABrick) {
    // Each brick is used, and the game ends that many frames later.
    for (int frames = 0; frames < kParts.Count(); ++frames) {
        Open("SetWoodBrickOp");
        Give(kParts[frames]);
        UseOn(m_Pilot, *m_Lock, kParts[frames], m_Lock->GetObject());
        m_Pilot.Step(frames);
        Play();
        // Comparing two bools for inequality demands exactly one of them: the brick is either
        // still in the bag or built in, never both and never lost.
        EXPECT_NE(Holds(kParts[frames]), DataMgr::IsDo(fmt::format("Test_Brick{}", frames + 1))) << frames;
    }
    m_Pilot.Solve(Show("SetWoodBrickOp"));
}

TEST_F(LockTest, TheRewardsComeInOrderAndOnlyTheDueItemsGo) {
    m_Prepare = [](LockBase& lock) {
        lock.m_GetItemNames = {kPrize, "Test_Part1"};
        lock.m_DeleteItemNames = {"Test_Part2"};
        lock.m_DeleteItemLimit = {{.m_ItemName = "Test_Part3"},
                                  {.m_ItemName = "Test_PartX", .m_KeyCompletes = {"Test_Power"}}};
        lock.m_PhoneChats = {"Test_Chat"};
        lock.m_PhoneMails = {"Test_Mail"};
        lock.m_PhoneClues = {"1_90"};
    };
    Play();
    for (const char* item : {"Test_Part2", "Test_Part3", "Test_PartX"}) Give(item);
    const LockBase& lock = Show("LockSelectBase");
    bool savedFirst = false;
    // Records the saved state at the moment the event fires, because afterwards the key would be
    // there in either order.
    m_Lock->EndEvent.AddListener(Unowned([&] { savedFirst = DataMgr::IsDo(lock.m_OpreationName); }));
    // A kill as the first grant reaches the disk must find the key there already, or the next start would pay the
    // rewards again for a lock that it sees unsolved.
    std::optional<bool> keyOnDiskAtFirstGrant;
    const std::string store = Files::Join(FileManager::savePath(), GameDataManager::GetState().m_MissionFileName);
    // Runs before each disk step and acts on the first rename of the bag's file. The optional
    // stays empty if no such rename happens, so the check for true below also fails when nothing
    // was observed.
    WorldDisk().beforeStep = [&](std::string_view step, const std::string& path) {
        if (step != "rename" || !path.ends_with("Bag") || keyOnDiskAtFirstGrant) return;
        keyOnDiskAtFirstGrant = Contains(Crypto::FromBase64(Files::Read(store).value_or("")), lock.m_OpreationName);
    };
    m_Pilot.Solve(*m_Lock);
    // The hook refers to local variables, so it has to be removed before they go out of scope.
    WorldDisk().beforeStep = nullptr;
    ExpectSolved(1);
    EXPECT_TRUE(savedFirst);
    EXPECT_EQ(keyOnDiskAtFirstGrant, true);
    const auto& bag = GameDataManager::GetArcBagItems();
    const auto prize = std::ranges::find(bag, std::string(kPrize));
    ASSERT_NE(prize, bag.end());
    ASSERT_NE(std::next(prize), bag.end());
    EXPECT_EQ(*std::next(prize), "Test_Part1");
    EXPECT_FALSE(Holds("Test_Part2"));
    EXPECT_FALSE(Holds("Test_Part3")) << "a record without keys is always due";
    EXPECT_TRUE(Holds("Test_PartX")) << "its key is not done";
    EXPECT_TRUE(GameDataManager::HasMailByName("Test_Mail"));
    EXPECT_TRUE(GameDataManager::HaveClue("1_90"));
    ASSERT_TRUE(GameDataManager::GetArcPhoneChatsData());
    const ContactChats& chats = *GameDataManager::GetArcPhoneChatsData();
    const List<std::string>* theo = chats.Find("Role1003");
    EXPECT_TRUE(theo && theo->Contains("Test_Chat"));
}

TEST_F(LockTest, AKeyAboveZeroStartsSolvedAndTakesNoTaps) {
    // The saved text is written before the lock starts and decides how it starts. An empty key
    // counts as unsolved, just like 0, and in both cases the right taps pay once.
    for (const auto& [stored, solved] : {std::pair{"1", true}, {"2", true}, {"0", false}, {"", false}}) {
        SCOPED_TRACE(fmt::format("key holding '{}'", stored));
        m_Prepare = [stored](LockBase& lock) { DataMgr::SaveString(lock.m_OpreationName, stored); };
        LockBase& lock = Open("LockClickBase");
        EXPECT_EQ(lock.m_LockOpend, solved);
        EXPECT_EQ(lock.m_Value(), solved);
        Taps({0, 2, 1, 3});
        m_Pilot.Wait(1);
        EXPECT_EQ(m_Payments, solved ? 0 : 1);
        EXPECT_TRUE(lock.m_LockOpend);
    }
}

TEST_F(LockTest, ABagCloseUpClosesOnTheFrameAfterItsRewardsAndUsesUpItsItemUnlessTold) {
    Play();
    DataMgr::SaveDo("Test_BoxDone");
    for (const auto& [name, keepsItem] : {std::pair{"Test_Box1", false}, {"Test_Box2", true}}) {
        SCOPED_TRACE(name);
        Give(name);
        PopMgr::Instance().OpenBagPop(name);
        m_Pilot.Wait(1);
        const Ref<PopBase> box = PopMgr::Instance().OpenedBagPop;
        ASSERT_TRUE(box);
        auto& lock = dynamic_cast<LockBase&>(*box);
        bool openAtTheEnd = false;
        lock.EndEvent.AddListener(Unowned([&] { openAtTheEnd = PopMgr::Instance().OpenedBagPop == box; }));
        // Closing is put off by a frame: the close-up is still open during the end event and when
        // LockOpen returns, and gone after one step. The item is looked at later, after 2 seconds.
        lock.LockOpen();
        EXPECT_TRUE(openAtTheEnd);
        EXPECT_EQ(PopMgr::Instance().OpenedBagPop, box);
        m_Pilot.Step();
        EXPECT_FALSE(PopMgr::Instance().OpenedBagPop);
        m_Pilot.Wait(2);
        EXPECT_EQ(Holds(name), keepsItem);
        EXPECT_TRUE(DataMgr::IsDo(name));
    }
}

TEST_F(LockTest, AnOperationThatAQuitCutShortIsCompletedLater) {
    for (const auto& [name, key] : {std::pair{"LockTextKai", "Test_KaiDoor"},
                                    {"LockPhone", "Test_PadDoor"},
                                    {"LockEscape", "Test_Stairs"},
                                    {"LockPipe", "Test_Water"}}) {
        Open(name).LockOpen();
        ASSERT_TRUE(StepUntil([&] { return m_Payments == 1; }));
        // Proves that the restart falls between the payment and the saving of the operation.
        // Without it the test could pass with nothing left to complete.
        ASSERT_FALSE(DataMgr::IsDo(key)) << name;
        Open(name);
        EXPECT_TRUE(DataMgr::IsDo(key)) << name;
    }
}

TEST_F(LockTest, SchoolBagHandsItsCodeToTheChapter) {
    m_Prepare = GiveCodeHolder;
    const List<int> code = Open("LockSchoolBag").Get<CodeHolder>()->m_SchoolBagKey;
    EXPECT_EQ(code.Count(), 6);
    // The holder gets six symbols, but the first four are enough to open the bag.
    Taps({code[0], code[1], code[2], code[3]});
    ExpectSolved(1);
}

TEST_F(LockTest, EveryDealCanBeSolved) {
    constexpr int kDeals = 25;
    Play();
    for (const std::string name : {"LockPipe", "LockIronGauze", "LockRandomClick", "LockSchoolBag"}) {
        for (int seed = 0; seed < kDeals; ++seed) {
            SCOPED_TRACE(fmt::format("{} with seed {}", name, seed));
            m_Prepare = [&](LockBase& lock) {
                // Each seed gets a save key of its own, otherwise the second deal would start out
                // solved. The seed is set last, right before the lock deals.
                lock.m_OpreationName += std::to_string(seed);
                lock.m_GetItemNames.clear();
                if (name == "LockSchoolBag") GiveCodeHolder(lock);
                Random::Seed(seed);
            };
            m_Pilot.Solve(Show(name));
            PopMgr::Instance().CloseBagPop();
            m_Lock->GetObject().Destroy();
        }
    }
}

}  // namespace
}  // namespace Quenby
