#include "host/HostClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterHostClasses() {}

}  // namespace Quenby
