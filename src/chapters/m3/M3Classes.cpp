/*
 * Hands the chapter's concrete component types to ClassRegistry: the mission first, then its
 * rooms, then the remaining pop-ups, operations, screens and locks.
 */
#include "chapters/m3/M3Classes.h"

#include "chapters/m3/Billboard.h"
#include "chapters/m3/CheckpointLocks.h"
#include "chapters/m3/M3EndOp.h"
#include "chapters/m3/M3Rooms.h"
#include "chapters/m3/M3_2_Trunk.h"
#include "chapters/m3/M3_NoSignTV.h"
#include "chapters/m3/Mission3.h"
#include "chapters/m3/StationOperations.h"
#include "chapters/m3/StationPops.h"
#include "chapters/m3/TerminalLocks.h"

namespace Quenby {

void RegisterM3Classes() {
    ClassRegistry::Add<Mission3>();
    // EventRoom is not listed, although four of these rooms derive from it. It has no Describe of
    // its own, so each of the four binds the inherited m_Event under its own field name.
    ClassRegistry::Add<M3_1_Tramcar1, M3_2_Tramcar2, M3_3_Platform1, M3_4_Platform2, M3_5_Platform3,
                       M3_6_DispatchingRoom1, M3_7_DispatchingRoom2, M3_8_Gate, M3_9_CheckPoint, M3_10_TicketOfficeOut,
                       M3_11_TicketOfficeIn, M3_12_Toilet1, M3_13_Toilet2, M3_14_Tramcar3, M3_15_Tramcar4,
                       M3_16_Tramcar5>();
    ClassRegistry::Add<BagPop_3021, M3PCPop, MaskPop, M3_HandleOp, M3_FishMove, M3_NoSignTV, M3EndOp>();
    ClassRegistry::Add<M3_2_Trunk, M3_7_Cabinet, Billboard, M3_4_ComputerPsw, M3_4_EmployeeCard, RightDoll,
                       GreenSuitcase, GreenSuitcaseButton>();
}

}  // namespace Quenby
