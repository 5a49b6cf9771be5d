/*
 * Registers the game's classes by running the flow, scene, HUD and service-window registrations
 * one after another.
 */
#include "game/GameClasses.h"

#include "game/flow/FlowClasses.h"
#include "game/hud/HudClasses.h"
#include "game/scene/SceneClasses.h"
#include "game/services/ServiceClasses.h"

namespace Quenby {

void RegisterGameClasses() {
    RegisterFlowClasses();
    RegisterSceneClasses();
    RegisterHudClasses();
    RegisterServiceWindowClasses();
}

}  // namespace Quenby
