#include "game/GameClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterGameClasses() {}

}  // namespace Quenby
