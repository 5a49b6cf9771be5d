#include "puzzles/PuzzleClasses.h"

#include "puzzles/locks/LockClasses.h"

namespace Quenby {

void RegisterPuzzleClasses() { RegisterLockClasses(); }

}  // namespace Quenby
