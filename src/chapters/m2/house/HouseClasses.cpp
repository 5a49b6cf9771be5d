/*
 * Adds the chapter's indoor rooms, close-ups and operations to the class registry, as the last
 * step of RegisterM2Classes; a new indoor class belongs in one of these lists.
 */
#include "chapters/m2/house/HouseClasses.h"

#include "chapters/m2/house/BikeBell.h"
#include "chapters/m2/house/HouseOperations.h"
#include "chapters/m2/house/HousePops.h"
#include "chapters/m2/house/HouseRooms.h"
#include "chapters/m2/house/M2EndOp.h"

namespace Quenby {

void RegisterM2HouseClasses() {
    ClassRegistry::Add<M2_9_LivingRoom1, M2_10_LivingRoom2, M2_11_StorageRoom1, M2_12_StorageRoom2, M2_13_Basement1,
                       M2_14_Basement2, M2_15_BookStore1, M2_16_BookStore2>();
    ClassRegistry::Add<PopVentilatingDuct, BookshelfPop, M2_TVPop>();
    ClassRegistry::Add<StartGeneratorOp, M2LightCtr, BikeBell, M2_OldManOp, M2EndOp>();
}

}  // namespace Quenby
