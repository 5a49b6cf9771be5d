/*
 * Adds the upstairs operations, pop-ups, locks and effects of Chapter 1 to the ClassRegistry, as
 * the last step of RegisterM1Classes.
 */
#include "chapters/m1/M1Classes.h"
#include "chapters/m1/effects/UpstairsEffects.h"
#include "chapters/m1/locks/ChemicalOperation.h"
#include "chapters/m1/locks/LockActivateGame.h"
#include "chapters/m1/locks/LockStangerBox.h"
#include "chapters/m1/operations/M1EndOp.h"
#include "chapters/m1/operations/UpstairsOperations.h"
#include "chapters/m1/operations/UpstairsPops.h"

namespace Quenby {

void RegisterM1UpstairsClasses() {
    ClassRegistry::Add<Doorplate, FaucetOperation, GlassAnim, FireOperation, BoxPassword, BoxOperationItem,
                       PaintingMaigcCircle, M1EndOp>();
    ClassRegistry::Add<CatEyePop, PhonographPop, ArtRoomGate, PaintingBagPop, ToiletWindowPop>();
    ClassRegistry::Add<LockStangerBox, ChemicalOperation, LockActivateGame, LockDragParent>();
    // M1AnimCtr and Telescope2 are not variants of the ground floor's AnimCtr and Telescope but
    // separate classes, so they are registered separately.
    ClassRegistry::Add<SoftBoxAnim, UltravioletRadiator, FallAnim, M1AnimCtr, DisRedRope, Telescope2>();
}

}  // namespace Quenby
