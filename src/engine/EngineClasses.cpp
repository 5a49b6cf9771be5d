#include "engine/EngineClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterEngineClasses() {}

}  // namespace Quenby
