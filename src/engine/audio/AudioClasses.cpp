/*
 * Registers both audio component classes with ClassRegistry in one call.
 */
#include "engine/audio/AudioClasses.h"

#include "engine/audio/AudioSource.h"

namespace Quenby {

void RegisterAudioClasses() { ClassRegistry::Add<AudioSource, AudioListener>(); }

}  // namespace Quenby
