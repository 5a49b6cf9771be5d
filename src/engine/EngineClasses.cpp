#include "engine/EngineClasses.h"

#include "engine/ui/UiClasses.h"

namespace Quenby {

void RegisterEngineClasses() { RegisterUiClasses(); }

}  // namespace Quenby
