/*
 * Hands the village chapter's component types to ClassRegistry: the mission with its rooms first,
 * then the other village types in three groups. The hill's types follow through a registration
 * function of their own.
 */
#include "chapters/m4/M4Classes.h"

#include "chapters/m4/Mission4.h"
#include "chapters/m4/Rooms.h"
#include "chapters/m4/hill/HillClasses.h"
#include "chapters/m4/village/HouseLocks.h"
#include "chapters/m4/village/LockChineseCheckers.h"
#include "chapters/m4/village/M4085Lock.h"
#include "chapters/m4/village/M44095Op.h"
#include "chapters/m4/village/M4CatchEggGame.h"
#include "chapters/m4/village/M4CoorLock.h"
#include "chapters/m4/village/M4TrapsOp.h"
#include "chapters/m4/village/M4marbleLock.h"
#include "chapters/m4/village/SwapLocks.h"
#include "chapters/m4/village/SwitchItemOp.h"
#include "chapters/m4/village/VillageOperations.h"

namespace Quenby {

void RegisterM4Classes() {
    // M4_1_VillageEnt and M4_20_FirewoodRoom add nothing to FirstOpRoom, which is not listed
    // itself. They are registered under their own types but take their Describe from that base.
    ClassRegistry::Add<Mission4, M4_1_VillageEnt, M4_2_Ruins, M4_3_HutDoor, M4_4_TempleDoor, M4_5_Graveyard,
                       M4_6_MillDoor, M4_7_Cliff, M4_7_Cliff1, M4_8_House, M4_9_House, M4_10_House, M4_11_House,
                       M4_12_Mill, M4_12_Mill1, M4_16_Temple, M4_20_FirewoodRoom, M4_22_Cave, M4MP>();
    ClassRegistry::Add<M4Map, SwitchItemOp, M4TrapsOp, M44095Op, M4Fly, M4Pliers, M4106Switch, M4CeilingPop,
                       M4MouseHole>();
    ClassRegistry::Add<M4CoorLock, M4CoorLockDrag, M4marbleLock, M4marbleDrag, M4085Lock, M4085Drag,
                       LockChineseCheckers, M4_JM, M4CarLock, M4_Piano, M4_ClickImgLock, M4_4063Lock>();
    ClassRegistry::Add<M4CatchEggGame, M4EggDrop, M4CatchEggGameTrigger>();
    // None of the hill's types is named above, so this call is what makes them part of the
    // chapter's registration.
    RegisterM4HillClasses();
}

}  // namespace Quenby
