#pragma once

#include <functional>

#include "drive/Player.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// The solving moves of each kind of puzzle. A solver may read the lock, but acts only through the player. It starts
/// from whatever state the puzzle is in, with the puzzle on screen, and may return as soon as it has made its moves.
class Solvers {
public:
    /// The solver also serves classes derived from T that have none of their own.
    template <class T>
    static void Add(void (*solve)(Player&, T&)) {
        Add(ClassOf<T>(), [solve](Player& player, LockBase& lock) { solve(player, static_cast<T&>(lock)); });
    }

    /// Makes the moves, and raises an Error unless the lock then counts as opening or open within a few seconds.
    static void Solve(Player& player, LockBase& lock);

private:
    static void Add(const ClassInfo& lockClass, std::function<void(Player&, LockBase&)> solve);
};

// Each adds the solvers of one folder; Solve calls them on first use.
void AddWheelSolvers();
void AddM1Solvers();
void AddM2Solvers();
void AddM1UpstairsSolvers();
void AddM3Solvers();
void AddCodeSolvers();
void AddBoardSolvers();
void AddM4VillageSolvers();
void AddM4HillSolvers();
void AddGridGameSolvers();
void AddLaserSolver();
void AddMiniGameSolvers();

}  // namespace Quenby
