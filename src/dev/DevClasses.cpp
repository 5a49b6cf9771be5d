#include "dev/DevClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterDevClasses() {}

}  // namespace Quenby
