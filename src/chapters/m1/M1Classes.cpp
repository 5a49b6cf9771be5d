/*
 * Adds Chapter 1's controller, room panels, operations, pop-ups, locks and effects to the
 * ClassRegistry, one group to a call. The upstairs classes follow through a function of their own,
 * so callers need only RegisterM1Classes.
 */
#include "chapters/m1/M1Classes.h"

#include "chapters/m1/Mission1.h"
#include "chapters/m1/effects/GroundFloorEffects.h"
#include "chapters/m1/locks/CodePads.h"
#include "chapters/m1/locks/DragBtn.h"
#include "chapters/m1/locks/LockClickImg.h"
#include "chapters/m1/locks/LockComputerConnection.h"
#include "chapters/m1/locks/LockDrawer.h"
#include "chapters/m1/locks/LockVideoJigsaw.h"
#include "chapters/m1/operations/GroundFloorOperations.h"
#include "chapters/m1/operations/GroundFloorPops.h"
#include "chapters/m1/rooms/GroundFloorRooms.h"
#include "chapters/m1/rooms/UpstairsRooms.h"

namespace Quenby {

void RegisterM1Classes() {
    // Mission1Map adds nothing to PlaceMap, but it is a type of its own and so has its own entry.
    ClassRegistry::Add<Mission1, Mission1Map>();
    ClassRegistry::Add<M1_1_MainPanel, M1_2_StairwayPanel, M1_3_Panel, M1_4_Panel, M1_5_GazeboPanel>();
    ClassRegistry::Add<M1_6_ToiletPanel, M1_7_CompartmentPanel, M1_8_PhysicochemicalRoomPanel, M1_9_ArtClassRoomPanel,
                       M1_10_HiddenRoomPanel, M1_14_ToiletGatePanel>();
    ClassRegistry::Add<Mission1PhoneCharge, PhoneStart, RadioPlayOp, ScrewOp, M1PhotoOp, CatchBirdOperation, M1DocOp>();
    ClassRegistry::Add<TablePop, WaterDispenserPop, RadioPop, ElinePop, PhotoBagPop>();
    ClassRegistry::Add<LockComputer, LockDocument, LockPhone2, LockClickImg, LockWallLamp, LockDrawer,
                       LockComputerConnection, LockVideoJigsaw, DragBtn, PushPullRod>();
    // These are the components of GroundFloorEffects.h. One that is added there needs a place in
    // this list too.
    ClassRegistry::Add<PhoneLight, FlickerScreen, Computer, AnimCtr, Telescope>();
    RegisterM1UpstairsClasses();
}

}  // namespace Quenby
