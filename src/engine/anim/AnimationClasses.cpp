/*
 * Adds the two clip players and the particle burst to the class registry.
 */
#include "engine/anim/AnimationClasses.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleBurst.h"

namespace Quenby {

void RegisterAnimationClasses() { ClassRegistry::Add<Animation, Animator, ParticleBurst>(); }

}  // namespace Quenby
