#include "core/CoreClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterCoreClasses() {}

}  // namespace Quenby
