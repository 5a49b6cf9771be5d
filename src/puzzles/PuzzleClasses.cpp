#include "puzzles/PuzzleClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterPuzzleClasses() {}

}  // namespace Quenby
