#include "chapters/m4/hill/M4EleBoxLock.h"
#include "chapters/m4/hill/M4MillBoxLock.h"
#include "chapters/m4/hill/M4MillCir.h"
#include "chapters/m4/hill/M4MillOvenLock.h"
#include "chapters/m4/hill/M4RockLantern.h"
#include "chapters/m4/hill/PiecePuzzles.h"
#include "chapters/m4/hill/SequenceLocks.h"
#include "chapters/m4/hill/rules/Sides.h"
#include "chapters/m4/hill/rules/SlidingBlocks.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Pieces.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

int FirstDifference(const List<int>& entry, const List<int>& answer) {
    return static_cast<int>(std::ranges::mismatch(entry, answer).in1 - entry.begin());
}

/// Drags from `grip` round the handle's pivot, counter-clockwise, a few degrees a frame.
void DragRound(Player& player, const TurnDrag& handle, Vec2 grip, float degrees, float degreesAFrame = 2) {
    constexpr float kLeadIn = 15;
    const Vec2 centre = WorldToScreen(handle.GetObject().Parent()->Position());
    const Vec2 arm = grip - centre;
    // The first leg is straight outwards, so that the smallest turn counts as a drag too.
    std::vector<Vec2> way{grip, grip + Normalized(arm) * kLeadIn};
    const int steps = static_cast<int>(std::abs(degrees) / degreesAFrame) + 1;
    for (int step = 1; step <= steps; ++step) {
        const float angle = (AngleOf(arm) + degrees * step / steps) * kDegToRad;
        way.push_back(centre + glm::length(arm) * Vec2(std::cos(angle), std::sin(angle)));
    }
    player.DragAlong(way);
}

void TurnHandle(Player& player, const LockBase& lock, float degrees, float degreesAFrame = 2) {
    const Ref<TurnDrag> handle = lock.GetObject().GetInChildren<TurnDrag>();
    Object& wheel = handle->GetObject();
    if (!AwaitReach(player, lock, wheel)) return;
    DragRound(player, *handle, wheel.ScreenCenter() + Vec2(wheel.Size().x / 4, 0), degrees, degreesAFrame);
}

void SolveCam(Player& player, M4MillCir& lock) { TurnHandle(player, lock, DeltaAngle(lock.m_CirTran->Angle(), 0)); }

/// Lets the tray finish its turn and the balls come to rest.
void AwaitBallsAtRest(Player& player, const M4RockLantern& lock) {
    constexpr int kMostWaits = 100;
    constexpr float kWait = 0.1f;
    const Ref<M4RockLanternDrag> handle = lock.GetObject().GetInChildren<M4RockLanternDrag>();
    // A ball lifted from its rest by a turn is still for an instant at the top of its fall; a second look sees it go.
    for (int wait = 0, still = 0; lock.AcceptsInput() && still < 2; ++wait) {
        if (wait == kMostWaits) Fail("the balls of {} do not come to rest", lock.Label());
        player.Wait(kWait);
        still = handle->IsTurning() || lock.IsRolling() ? 0 : still + 1;
    }
}

/// Whether the balls lie where the rules put them, give or take a little play: a ball that another fell beside may
/// stop a little short, though never a lane away, as lanes lie a ball apart.
bool IsAsPlanned(const TiltState& found, const TiltState& planned) {
    constexpr float kPlay = 8;
    if (found.filled.size() != planned.filled.size()) return false;
    for (std::size_t hole = 0; hole < found.filled.size(); ++hole) {
        if ((found.filled[hole] < 0) != (planned.filled[hole] < 0)) return false;
    }
    for (int ball = 0; ball < found.balls.Count(); ++ball) {
        if (glm::distance(found.balls[ball], planned.balls[ball]) > kPlay) return false;
    }
    return true;
}

/// Plans the tilts on the maze's own rules, from where the balls lie, as a player would: each a quarter turn to one
/// side or the other. Then turns the tray through them by dragging it round, briskly, as a hand flicks it over, and
/// lets the balls roll where they will. Should they ever come to rest elsewhere than planned, it plans again from
/// there.
void SolveMaze(Player& player, M4RockLantern& lock) {
    constexpr int kMostTilts = 16, kMostPlans = 4;
    constexpr float kFlick = 12;
    const Ref<TurnDrag> handle = lock.GetObject().GetInChildren<TurnDrag>();
    if (!AwaitReach(player, lock, handle->GetObject())) return;
    // The rules know a tray with one side lowest; one left askew is first set square.
    if (const float square = std::round(lock.m_BgTrans->Angle() / 90) * 90;
        std::abs(DeltaAngle(lock.m_BgTrans->Angle(), square)) > 0.5f)
        TurnHandle(player, lock, DeltaAngle(lock.m_BgTrans->Angle(), square), kFlick);
    AwaitBallsAtRest(player, lock);
    for (int plan = 0; plan < kMostPlans && lock.AcceptsInput(); ++plan) {
        const TiltMaze maze = lock.Maze();
        Side lowest = LowestSide(lock.m_BgTrans->Angle());
        TiltState expected = lock.State();
        const std::optional<List<Side>> tilts = PlanTilts(maze, expected, lowest, kMostTilts);
        if (!tilts) Fail("no {} quarter turns of {} drop a ball into every hole", kMostTilts, lock.Label());
        for (const Side side : *tilts) {
            const float quarter = LowestSide(lock.m_BgTrans->Angle() + 90) == side ? 90.f : -90.f;
            const float target = std::round(lock.m_BgTrans->Angle() / 90) * 90 + quarter;
            TurnHandle(player, lock, DeltaAngle(lock.m_BgTrans->Angle(), target), kFlick);
            AwaitBallsAtRest(player, lock);
            expected = Roll(maze, expected, lowest = side);
            if (!lock.AcceptsInput() || !IsAsPlanned(lock.State(), expected)) break;
        }
    }
    AwaitTouch(player);
    if (lock.AcceptsInput()) Fail("the planned tilts left {} unsolved", lock.Label());
}

void SolveSwitches(Player& player, M4EleBoxLock& lock) {
    for (int cell = 0; cell < lock.m_Map.Count(); ++cell) {
        for (int taps = 0; taps < lock.m_Sprs.Count() && lock.m_Map[cell] != lock.m_KeyMap[cell]; ++taps) {
            TapOn(player, lock, lock.m_BtnList[cell]->GetObject());
        }
    }
}

/// Slides a few blocks home without stirring the cells that are `settled`.
void SlideHome(Player& player, M4MillBoxLock& lock, const List<int>& blocks, const List<int>& settled) {
    using Cells = std::vector<int>;  // the blocks' cells, then the gap's
    Cells now;
    for (const int block : blocks) now.push_back(lock.m_BtnPosIndex[block]);
    now.push_back(lock.m_Map.IndexOf(kNoBlock));
    const auto areHome = [&](const Cells& cells) { return std::equal(blocks.begin(), blocks.end(), cells.begin()); };
    if (areHome(now)) return;

    const auto slides = [&](const Cells& cells, const auto& offer) {
        for (int side = 0; side < kSides; ++side) {
            const int from = CellBeside(cells.back(), side, lock.m_Col, lock.m_Map.Count());
            if (from == kNoCell || settled.Contains(from)) continue;
            Cells next = cells;
            std::ranges::replace(next, from, cells.back());
            next.back() = from;
            offer(from, next);
        }
    };
    for (const int cell : ShortestWay<int>(now, slides, areHome))
        TapOn(player, lock, *lock.m_BtnList[lock.m_Map[cell]]);
}

/// As by hand: two rows from the top, then the rest column by column. A block's number is its home cell.
void SolveSlides(Player& player, M4MillBoxLock& lock) {
    List<int> settled;
    for (const List<int>& blocks : {List<int>{0, 1}, {2, 3}, {4, 5}, {6, 7}, {11, 15}, {8, 9, 10, 13, 14}}) {
        SlideHome(player, lock, blocks, settled);
        settled.insert(settled.end(), blocks.begin(), blocks.end());
    }
}

void SolveRoads(Player& player, M4MillOvenLock& lock) {
    const auto tap = [&](const M4MillOvenLockTile& tile) {
        AwaitTouch(player);
        TapOn(player, lock, *tile.m_Trans);
    };
    if (lock.m_LastClick) tap(*lock.m_LastClick);
    List<Roads> goal;
    for (const M4MillOvenLockTile* tile : lock.m_CheckMap) goal.push_back(tile->m_Road);
    if (!LayRoads(goal, lock.m_Col, [&](int cell) { return lock.IsFixed(cell); })) {
        Fail("the tiles of {} cannot be joined", lock.Label());
    }

    for (int cell = 0; cell < goal.Count() && lock.AcceptsInput(); ++cell) {
        int other = cell;
        while (lock.m_CheckMap[other]->m_Road != goal[cell] || (other != cell && lock.IsFixed(other))) ++other;
        if (other == cell) continue;
        tap(*lock.m_CheckMap[cell]);
        tap(*lock.m_CheckMap[other]);
    }
}

void SolveButtons(Player& player, M4018Lock& lock) {
    for (int button = 0; button < lock.m_IsPress.Count(); ++button) {
        if (lock.m_IsPress[button]) TapTrigger(player, lock, button);
    }
    for (const int button : lock.m_Keys) TapTrigger(player, lock, button);
}

void SolveBricks(Player& player, M4BrickWall& lock) {
    TapUntilOpen(player, lock, [&] { return lock.m_Key[lock.m_Index]; });
}

void TapUntilRight(Player& player, const Images& pieces, const List<int>& entry, const List<int>& answer, int values) {
    for (int taps = 0; entry != answer; ++taps) {
        if (taps > values * answer.Count()) Fail("the pieces do not move");
        player.Tap(pieces[FirstDifference(entry, answer)]->GetObject());
    }
}

/// Each petal goes as far as its neighbour lets it, round after round. Their ways are measured along the same lap,
/// so none would have to pass another.
void ArrangePetals(Player& player, M4057Bag& flower) {
    constexpr int kMostRounds = 20;
    constexpr float kNearEnough = 1;
    const Objects& petals = flower.m_TriggerTrans;
    List<float> toGo;
    float place = petals[0]->Angle(), mark = place + NormalizeAngle(flower.m_KeyAngle[0] - place);
    for (int i = 0; i < petals.Count(); ++i) {
        toGo.push_back(mark - place);
        const int next = (i + 1) % petals.Count();
        place += NormalizeAngle(petals[next]->Angle() - petals[i]->Angle());
        mark += NormalizeAngle(flower.m_KeyAngle[next] - flower.m_KeyAngle[i]);
    }
    for (int round = 0; round < kMostRounds; ++round) {
        for (int i = 0; i < petals.Count(); ++i) {
            if (flower.m_Value() == 1) return;
            if (std::abs(toGo[i]) < kNearEnough) continue;
            const float before = petals[i]->Angle(), way = toGo[i] > 0 ? 1 : -1;
            DragRound(player, *petals[i]->Get<TurnDrag>(), Player::PointOn(*petals[i]), toGo[i]);
            toGo[i] -= way * NormalizeAngle(way * (petals[i]->Angle() - before));
        }
    }
    Fail("the petals do not reach their marks");
}

}  // namespace

void ArrangePieces(Player& player, Object& puzzle) {
    if (const auto eyes = puzzle.Get<IshiEye>()) {
        TapUntilRight(player, eyes->m_Triggers, eyes->m_EyesIndex, eyes->m_Key, eyes->m_MaxKey);
    } else if (const auto balls = puzzle.Get<M4TempleBall>()) {
        TapUntilRight(player, balls->m_Imgs, balls->m_MyKey, balls->m_Key, balls->m_MaxKey);
    } else if (const auto flower = puzzle.Get<M4057Bag>()) {
        ArrangePetals(player, *flower);
    } else {
        Fail("{} has no pieces to arrange", puzzle.Path());
    }
}

void AddM4HillSolvers() {
    Solvers::Add(SolveCam);
    Solvers::Add(SolveMaze);
    Solvers::Add(SolveSwitches);
    Solvers::Add(SolveSlides);
    Solvers::Add(SolveRoads);
    Solvers::Add(SolveButtons);
    Solvers::Add(SolveBricks);
}

}  // namespace Quenby
