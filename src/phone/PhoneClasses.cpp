#include "phone/PhoneClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterPhoneClasses() {}

}  // namespace Quenby
