/*
 * Works out, for each kind of wheel or ring lock, what to tap next by comparing the lock's present
 * state with its key. Most solvers hand TapUntilOpen a function that is asked for the index of a
 * trigger, so they keep no plan of their own and can start from any position. The round box
 * instead goes through a fixed sequence of taps.
 */
#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"
#include "puzzles/locks/LockColorBox.h"
#include "puzzles/locks/LockRotateBase.h"
#include "puzzles/locks/LockRoundBox.h"
#include "puzzles/minigames/FaceWheels.h"

namespace Quenby {
namespace {

/// With none wrong it is the first: an answer that stands from the start counts only after a full round.
int FirstWrongWheel(const WheelLock& lock) {
    for (int wheel = 0; wheel < lock.m_Key.Count(); ++wheel) {
        if (lock.m_MyKey[wheel] != lock.m_Key[wheel]) return wheel;
    }
    return 0;
}

void SolveWheels(Player& player, WheelLock& lock) {
    TapUntilOpen(player, lock, [&] { return FirstWrongWheel(lock); });
}

/// These judge the entry only when a face has slid back, so a right one is given time.
template <class Lock>
void SolveSlidingWheels(Player& player, Lock& lock) {
    constexpr float kMargin = 0.1f;
    TapUntilOpen(player, lock, [&] {
        // With an m_Duration of 0.3 this waits 0.7 seconds. The wheels are compared only
        // afterwards, so the choice rests on where they stand after the wait.
        if (lock.IsRight()) player.Wait(2 * lock.m_Duration + kMargin);
        return FirstWrongWheel(lock);
    });
}

void SolveWithEnter(Player& player, LockRorateWithEnter& lock) {
    // The last trigger is the one that enters the answer, so it is chosen only once every wheel is
    // right.
    TapUntilOpen(player, lock, [&] { return lock.IsRight() ? lock.m_Triggers.Count() - 1 : FirstWrongWheel(lock); });
}

void SolveColorBox(Player& player, LockColorBox& lock) {
    TapUntilOpen(player, lock, [&] {
        // m_ColorIndex holds two rows end to end: the first is checked against a, the second
        // against b. With 4 columns, a wrong b in column 1 gives index 5.
        for (int column = 0; column < lock.m_Col; ++column) {
            if (lock.m_ColorIndex[column] != lock.m_Key[column].a) return column;
            if (lock.m_ColorIndex[column + lock.m_Col] != lock.m_Key[column].b) return column + lock.m_Col;
        }
        return 0;
    });
}

void SolveRoundBox(Player& player, LockRoundBox& lock) {
    const auto tapBars = [&](bool thoseThatAreIn) {
        for (int bar = 0; bar < lock.DeepIndex.Count(); ++bar) {
            const bool isIn = lock.DeepIndex[bar] != 0;
            if (isIn == thoseThatAreIn) TapOn(player, lock, lock.m_IronBarsTrigger[bar]->GetObject());
        }
    };
    // The order matters: bars that are in are tapped first, the rings are turned next, and the
    // bars then found out are tapped last.
    tapBars(true);
    for (int ring = 0; ring < lock.CirInfos.Count(); ++ring) {
        const auto admits = [&](int point) { return lock.CirInfos[ring].Admits(point, lock.m_MyKey[ring]); };
        // A ring is turned until it admits the points of all the bars at once. The limit of
        // m_MaxKey turns ends the loop if no position does.
        for (int turns = 0; turns < lock.m_MaxKey && !std::ranges::all_of(lock.m_IronBarsPoint, admits); ++turns) {
            TapTrigger(player, lock, ring);
        }
    }
    tapBars(false);
}

}  // namespace

void AddWheelSolvers() {
    // The sliding locks and the one with an enter trigger are WheelLocks too. Their own entries
    // win because Solve starts from the lock's own class, so the order of these calls does not
    // matter.
    Solvers::Add(SolveWheels);
    Solvers::Add(SolveSlidingWheels<LockSpriteMove>);
    Solvers::Add(SolveSlidingWheels<LockTextMove>);
    Solvers::Add(SolveWithEnter);
    Solvers::Add(SolveColorBox);
    Solvers::Add(SolveRoundBox);
}

}  // namespace Quenby
