#pragma once

namespace Quenby {

void RegisterPhysicsClasses();

}  // namespace Quenby
