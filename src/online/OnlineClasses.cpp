#include "online/OnlineClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterOnlineClasses() {}

}  // namespace Quenby
