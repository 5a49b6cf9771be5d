/*
 * Adds the placeholder ad card to the class registry.
 */
#include "host/HostClasses.h"

#include "host/desktop/PlaceholderAds.h"

namespace Quenby {

void RegisterHostClasses() { ClassRegistry::Add<PlaceholderAdCard>(); }

}  // namespace Quenby
