#include "game/GameClasses.h"

#include "game/scene/SceneClasses.h"

namespace Quenby {

void RegisterGameClasses() { RegisterSceneClasses(); }

}  // namespace Quenby
