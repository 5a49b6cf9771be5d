#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"
#include "puzzles/locks/LockRotateBase.h"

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

void SolveWithEnter(Player& player, LockRorateWithEnter& lock) {
    TapUntilOpen(player, lock, [&] { return lock.IsRight() ? lock.m_Triggers.Count() - 1 : FirstWrongWheel(lock); });
}

}  // namespace

void AddWheelSolvers() {
    Solvers::Add(SolveWheels);
    Solvers::Add(SolveWithEnter);
}

}  // namespace Quenby
