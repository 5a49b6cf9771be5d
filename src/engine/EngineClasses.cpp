/*
 * Adds the engine's classes to the class registry, the camera directly and the others through one
 * function for each area.
 */
#include "engine/EngineClasses.h"

#include "engine/anim/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiClasses.h"

namespace Quenby {

void RegisterEngineClasses() {
    ClassRegistry::Add<Camera>();
    RegisterAnimationClasses();
    RegisterAudioClasses();
    RegisterPhysicsClasses();
    RegisterUiClasses();
}

}  // namespace Quenby
