/*
 * Names the hill's puzzle, operation and scene classes to the ClassRegistry, all from one
 * function. The types are passed as template arguments, so each must be declared by a header
 * included here.
 */
#include "chapters/m4/hill/HillClasses.h"

#include "chapters/m4/hill/Graveyard.h"
#include "chapters/m4/hill/M4EleBoxLock.h"
#include "chapters/m4/hill/M4EndOp.h"
#include "chapters/m4/hill/M4MillBoxLock.h"
#include "chapters/m4/hill/M4MillCir.h"
#include "chapters/m4/hill/M4MillOvenLock.h"
#include "chapters/m4/hill/M4MorseLight.h"
#include "chapters/m4/hill/M4RockLantern.h"
#include "chapters/m4/hill/PiecePuzzles.h"
#include "chapters/m4/hill/SequenceLocks.h"
#include "chapters/m4/hill/TempleLocks.h"
#include "chapters/m4/hill/Unfinished.h"

namespace Quenby {

void RegisterM4HillClasses() {
    // A lock and its moving parts are types of their own, so M4MillCirDrag stands in the list
    // beside M4MillCir.
    ClassRegistry::Add<M4EleBoxLock, M4MillCir, M4MillCirDrag, M4MillBoxLock, M4MillOvenLock>();
    ClassRegistry::Add<M4SarcophagusOp, M4_5_Land, M4GraveyardPaper, M4GraveyardBox>();
    ClassRegistry::Add<M4RockLantern, M4RockLanternDrag, M4RockLanternHole, M4MorseLight, M4018Lock, M4BrickWall>();
    ClassRegistry::Add<IshiEye, M4LockBall, M4TempleFo, M4TempleBall, M4057Bag, M4057Drag, M4EndOp>();
    ClassRegistry::Add<M4020Lock, M4_LockBrick, M4_ConsolesLock, M4ClockLock, M4FishIshi>();
}

}  // namespace Quenby
