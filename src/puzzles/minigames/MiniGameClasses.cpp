/*
 * Adds the minigames' scene classes to ClassRegistry in one function; plain records such as
 * KeyInfo and BookInfo1 have a Describe as well, but no entry here.
 */
#include "puzzles/minigames/MiniGameClasses.h"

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

void RegisterMiniGameClasses() {
    // A game and the drag handler of its pieces are separate classes, so each needs an entry of
    // its own, as LinkGame1 and LinkGame1Drag have.
    ClassRegistry::Add<PipeGame2, BridgeGame, LinkGame1, LinkGame1Drag, GridGame1, PuzzleGame1>();
    ClassRegistry::Add<LaserGame, LaserBox, ShadowGame1, SwitchBookGame>();
    ClassRegistry::Add<CameraGame, CameraGameDrag, CameraGameDrag2, ClockGame, ClockDrag>();
    ClassRegistry::Add<FigureGame, DragFigure, CutDoll, CutDollRocker>();
    ClassRegistry::Add<LockBookStoreComputer, LockTextWithConfirm, LockMusicBox>();
    ClassRegistry::Add<LockMixPassword, LockSpriteMove, LockTextMove, M2_BasementBox, LockRotateFree, TVGame>();
}

}  // namespace Quenby
