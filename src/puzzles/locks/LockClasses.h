#pragma once

namespace Quenby {

void RegisterLockClasses();

}  // namespace Quenby
