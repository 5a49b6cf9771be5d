/*
 * Registers ChannelActive, the one component that Platform.h declares, with ClassRegistry.
 */
#include "sdk/SdkClasses.h"

#include "sdk/Platform.h"

namespace Quenby {

void RegisterSdkClasses() { ClassRegistry::Add<ChannelActive>(); }

}  // namespace Quenby
