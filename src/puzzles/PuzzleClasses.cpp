/*
 * Registers the puzzle component classes by calling the lock and mini-game registration functions
 * in turn.
 */
#include "puzzles/PuzzleClasses.h"

#include "puzzles/locks/LockClasses.h"
#include "puzzles/minigames/MiniGameClasses.h"

namespace Quenby {

void RegisterPuzzleClasses() {
    RegisterLockClasses();
    RegisterMiniGameClasses();
}

}  // namespace Quenby
