/*
 * Adds the chapter's mission, map, opening cut, outdoor rooms, close-ups and operations to the
 * class registry, then hands over to RegisterM2HouseClasses for the indoor ones, so that a single
 * call covers both halves of the chapter.
 */
#include "chapters/m2/M2Classes.h"

#include "chapters/m2/Mission2.h"
#include "chapters/m2/OpeningCut.h"
#include "chapters/m2/house/HouseClasses.h"
#include "chapters/m2/street/M2ParkLight.h"
#include "chapters/m2/street/StreetOperations.h"
#include "chapters/m2/street/StreetPops.h"
#include "chapters/m2/street/StreetRooms.h"
#include "chapters/m2/street/TrafficLight.h"

namespace Quenby {

void RegisterM2Classes() {
    ClassRegistry::Add<Mission2, Mission2Map, M2StartCutPanel, M2StartOp>();
    ClassRegistry::Add<M2_1_Street1, M2_2_Street2, M2_3_Street3, M2_4_Street4, M2_5_Park1, M2_6_Park2, M2_7_Park3,
                       M2_8_Park4>();
    ClassRegistry::Add<M2PopTreeHole, StatuePop, M2PopTraffic, CarKeyBagPop>();
    ClassRegistry::Add<StreetAdPhoneOp, BellOp, M2_WindowEvent, TrafficLight, M2ParkLight>();
    RegisterM2HouseClasses();
}

}  // namespace Quenby
