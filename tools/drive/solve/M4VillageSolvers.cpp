/*
 * Solves the village locks by working out moves from a lock's own fields and making them through a
 * Player. Where the wanted arrangement is stored, pieces go straight to their places, and one in
 * the way is moved aside or exchanged. Where a way to the answer has to be found, ShortestWay
 * searches over State vectors and the moves it returns are tapped in turn. The line puzzle gets
 * its places by random trial, and the egg game is steered by where the eggs are at each step.
 * AddM4VillageSolvers hands the solvers to Solvers.
 */
#include <random>

#include "chapters/m4/village/HouseLocks.h"
#include "chapters/m4/village/LockChineseCheckers.h"
#include "chapters/m4/village/M4085Lock.h"
#include "chapters/m4/village/M4CatchEggGame.h"
#include "chapters/m4/village/M4CoorLock.h"
#include "chapters/m4/village/M4marbleLock.h"
#include "chapters/m4/village/SwapLocks.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

using State = std::vector<int>;

void TapInTurn(Player& player, const LockBase& lock, const std::vector<int>& triggers) {
    for (const int trigger : triggers) TapTrigger(player, lock, trigger);
}

// Places the pieces in order. A piece standing on a cell that another needs is first parked in the
// row y = kReach; as long as the keys differ it is a later piece, so its own turn still comes.
void SolveCoordinates(Player& player, M4CoorLock& lock) {
    const auto put = [&](int piece, Vec2 cell) {
        Object& stone = lock.m_Drags[piece]->GetObject();
        DragBy(player, lock, stone, lock.CellCentre(cell) - stone.AnchoredPosition());
    };
    for (int piece = 0; piece < lock.m_Key.Count(); ++piece) {
        const int holder = lock.m_MyKey.IndexOf(lock.m_Key[piece]);
        if (holder == piece) continue;
        if (holder >= 0) {
            // The scan has no bound of its own: it relies on CheckSet accepting some x in this
            // row.
            int x = -M4CoorLock::kReach;
            while (!lock.CheckSet(x, M4CoorLock::kReach)) ++x;
            put(holder, Vec2(x, M4CoorLock::kReach));
        }
        put(piece, lock.m_Key[piece]);
    }
}

void SolveMarbles(Player& player, M4marbleLock& lock) {
    const auto put = [&](int marble, int cell) {
        Object& object = lock.m_Drags[marble]->GetObject();
        DragBy(player, lock, object, lock.CellCorner(cell) - object.LocalPosition());
    };
    for (int cell = 0; cell < lock.m_Keys.Count(); ++cell) {
        // The lock's fields are read afresh for each cell, as earlier drags change them. With
        // marbles 1, 0, none and keys 0, 1, none, marble 1 goes to cell 2, marble 0 to cell 0,
        // then marble 1 to cell 1.
        const int wanted = lock.m_Keys[cell], holder = lock.m_MyKeys[cell];
        if (wanted == M4marbleLock::kNone || wanted == holder) continue;
        // Clearing a cell needs an empty one somewhere, or IndexOf finds no cell to drag to.
        if (holder != M4marbleLock::kNone) put(holder, lock.m_MyKeys.IndexOf(M4marbleLock::kNone));
        put(wanted, cell);
    }
}

/// Tries places for the ends at random until no lines cross.
List<Vec2> UntangledPlaces(const M4085Lock& lock) {
    constexpr int kMostTries = 100000;
    // The default seed makes each run draw the same numbers, so the same lines get the same
    // places.
    std::minstd_rand chance;
    std::uniform_real_distribution<float> share;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Each try starts from the lock's present segments, so an end without a drag keeps its
        // real place in the test.
        List<Segment> segments = lock.Segments();
        List<Vec2> places;
        for (const Ref<M4085Drag>& end : lock.m_Drags) {
            places.push_back(glm::mix(end->m_Min, end->m_Max, Vec2{share(chance), share(chance)}));
            Segment& segment = segments[end->m_LineIndex];
            // A drag knows its line but not which end it is; comparing objects with PointA tells.
            const bool isFirstEnd = lock.m_Lines[end->m_LineIndex].PointA.Get() == &end->GetObject();
            (isFirstEnd ? segment.from : segment.to) = places.back();
        }
        if (!AnyCross(segments)) return places;
    }
    Fail("the lines of {} cannot be untangled", lock.Label());
}

void SolveLines(Player& player, M4085Lock& lock) {
    const List<Vec2> places = UntangledPlaces(lock);
    // The places were made in the order of m_Drags, so one index serves both.
    for (int i = 0; i < places.Count(); ++i) {
        Object& end = lock.m_Drags[i]->GetObject();
        DragBy(player, lock, end, places[i] - end.AnchoredPosition());
    }
}

void SolveBalls(Player& player, LockChineseCheckers& lock) {
    State start;
    for (const MapPoint& point : lock.m_Map) start.push_back(point.Ball);
    const auto expand = [&](const State& balls, const auto& offer) {
        for (int point = 0; point < lock.m_Map.Count(); ++point) {
            const List<int>& next = lock.m_Map[point].Next;
            // A tapped ball goes to the first free neighbour in the order of Next, so each point
            // offers at most one move. With Next 1, 2 and a ball on 1, it goes to 2.
            const auto free = std::ranges::find_if(next, [&](int other) { return balls[other] == MapPoint::kNone; });
            if (balls[point] == MapPoint::kNone || free == next.end()) continue;
            State after = balls;
            std::swap(after[point], after[*free]);
            offer(point, after);
        }
    };
    const auto isGoal = [&](const State& balls) {
        // A point whose KeyBall is kNone accepts whatever lies there, so many states can count as
        // the goal.
        return std::ranges::equal(lock.m_Map, balls, [](const MapPoint& point, int ball) {
            return point.KeyBall == MapPoint::kNone || point.KeyBall == ball;
        });
    };
    TapInTurn(player, lock, ShortestWay<int>(start, expand, isGoal));
}

void SolveBars(Player& player, M4_4063Lock& lock) {
    const auto expand = [&](const State& bars, const auto& offer) {
        for (int trigger = 0; trigger < lock.m_TriggerInfos.Count(); ++trigger) {
            State after = bars;
            // A trigger flips each bar it names: bars 1, 0, 0 become 1, 1, 1 under a trigger for
            // bars 1 and 2. The goal is a row without a 0.
            for (const int bar : lock.m_TriggerInfos[trigger].m_Key) after[bar] ^= 1;
            offer(trigger, after);
        }
    };
    const auto isGoal = [](const State& bars) { return std::ranges::count(bars, 0) == 0; };
    TapInTurn(player, lock, ShortestWay<int>(State(lock.m_Key), expand, isGoal));
}

void SolvePiano(Player& player, M4_Piano& lock) { TapInTurn(player, lock, lock.m_Key); }

void SolveShelves(Player& player, M4_JM& lock) {
    AwaitTouch(player);
    // The taps below work in pairs, so a selection left over from before is tapped first, lest it
    // pair with the wrong slot.
    if (lock.m_LastIndex != M4_JM::kNone) TapTrigger(player, lock, lock.m_LastIndex);
    int slot = 0;
    for (const KeyLayer& layer : lock.m_Keys) {
        for (const int piece : layer.m_Layer) {
            // The slot number runs on through the layers: after a layer of three, the next begins
            // at slot 3. A piece already in its slot needs no taps.
            if (const int from = lock.m_Pos_Index.IndexOf(piece); from != slot) TapInTurn(player, lock, {from, slot});
            AwaitTouch(player);
            ++slot;
        }
    }
}

void SolveCars(Player& player, M4CarLock& lock) {
    using Exchange = std::pair<int, int>;
    AwaitTouch(player);
    if (lock.m_Select != M4CarLock::kNone) TapTrigger(player, lock, lock.m_Select);
    State start;
    for (const CarKey& car : lock.m_Pos) start.push_back(car.Index);
    const auto expand = [&](const State& row, const auto& offer) {
        // The order of two exchanged places makes no difference, so each pair is offered once:
        // four cars give six moves.
        for (int second = 1; second < lock.m_Pos.Count(); ++second) {
            for (int first = 0; first < second; ++first) {
                State after = row;
                std::swap(after[first], after[second]);
                offer(Exchange(first, second), after);
            }
        }
    };
    // The numbers in a row are the cars' Index values, and they are used here to look the cars up
    // in m_Pos.
    const auto areStrangers = [&](int a, int b) { return !lock.m_Pos[a].SharesColor(lock.m_Pos[b]); };
    const auto isGoal = [&](const State& row) { return std::ranges::adjacent_find(row, areStrangers) == row.end(); };
    for (const auto& [first, second] : ShortestWay<Exchange>(start, expand, isGoal)) {
        TapInTurn(player, lock, {first, second});
    }
}

/// -1, 0 or 1: towards the lowest egg that is still above the catcher.
float WayToEgg(const M4CatchEggGame& game) {
    const Vec2 catcher = game.m_PlayerTran->LocalPosition();
    std::optional<Vec2> lowest;
    for (const Ref<M4EggDrop>& egg : game.m_EggInUseList) {
        const Vec2 gap = egg->GetObject().LocalPosition() - catcher;
        if (gap.y > 0 && (!lowest || gap.y < lowest->y)) lowest = gap;
    }
    // Within half the catcher's half-width it stays put, so it does not swing about under an egg.
    // With a half-width of 60, an egg 25 aside gives 0 and one 40 to the right gives 1. No egg
    // above also gives 0.
    return lowest && std::abs(lowest->x) > game.m_PlayerHalfWidth / 2 ? glm::sign(lowest->x) : 0;
}

void PlayRound(Player& player, M4CatchEggGame& game) {
    const auto buttons = game.GetObject().GetAllInChildren<M4CatchEggGameTrigger>();
    while (game.isStart) {
        const float way = WayToEgg(game);
        // A way of 0 matches no button, since the product is then 0, and the loop just takes a
        // step.
        const auto button = std::ranges::find_if(buttons, [way](const auto& b) { return b->Hor * way > 0; });
        if (button == buttons.end()) {
            player.Step();
            continue;
        }
        // The button is held until the way changes or the round ends, and released before another
        // can be chosen.
        player.Press(Player::PointOn((*button)->GetObject()));
        while (game.isStart && WayToEgg(game) == way) player.Step();
        player.Release();
    }
}

void SolveEggs(Player& player, M4CatchEggGame& game) {
    constexpr int kMostRounds = 5;
    // A round already under way is played on without pressing start. The limit ends the attempts
    // even if the game still takes input.
    for (int round = 0; round < kMostRounds && game.AcceptsInput(); ++round) {
        if (!game.isStart) PressBound(player, game, "Btn_StartGame");
        PlayRound(player, game);
    }
}

}  // namespace

void AddM4VillageSolvers() {
    Solvers::Add(SolveCoordinates);
    Solvers::Add(SolveMarbles);
    Solvers::Add(SolveLines);
    Solvers::Add(SolveBalls);
    Solvers::Add(SolveBars);
    Solvers::Add(SolvePiano);
    Solvers::Add(SolveShelves);
    Solvers::Add(SolveCars);
    Solvers::Add(SolveEggs);
}

}  // namespace Quenby
