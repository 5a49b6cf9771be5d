/*
 * Adds the HUD's component classes to the ClassRegistry, the bag and its panels in one call and
 * the maps in another.
 */
#include "game/hud/HudClasses.h"

#include "game/hud/BagCompound.h"
#include "game/hud/Window_ItemHint.h"
#include "game/hud/Window_Main.h"
#include "game/hud/Window_Map.h"
#include "game/hud/Window_QuickMove.h"

namespace Quenby {

void RegisterHudClasses() {
    ClassRegistry::Add<Window_Main, BagItem, BagCtr, Window_ItemHint, BagCompound, BagCompoundGetItem>();
    ClassRegistry::Add<Window_QuickMove, QuickMoveMap, Window_Map>();
}

}  // namespace Quenby
