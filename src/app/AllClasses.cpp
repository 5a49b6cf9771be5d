/*
 * Runs the registration function of each layer in turn, from the engine up to the chapters and the
 * developer classes, so that Game::Load fills the ClassRegistry with one call before Start
 * instantiates a scene.
 */
#include "app/AllClasses.h"

#include "chapters/ChapterClasses.h"
#include "core/CoreClasses.h"
#include "dev/DevClasses.h"
#include "engine/EngineClasses.h"
#include "game/GameClasses.h"
#include "host/HostClasses.h"
#include "online/OnlineClasses.h"
#include "phone/PhoneClasses.h"
#include "puzzles/PuzzleClasses.h"
#include "sdk/SdkClasses.h"

namespace Quenby {

void RegisterAllClasses() {
    RegisterEngineClasses();
    RegisterHostClasses();
    RegisterCoreClasses();
    RegisterSdkClasses();
    RegisterOnlineClasses();
    RegisterGameClasses();
    RegisterPuzzleClasses();
    RegisterPhoneClasses();
    RegisterChapterClasses();
    RegisterDevClasses();
}

}  // namespace Quenby
