#include "sdk/SdkClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterSdkClasses() {}

}  // namespace Quenby
