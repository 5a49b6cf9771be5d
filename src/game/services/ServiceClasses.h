#pragma once

namespace Quenby {

void RegisterServiceWindowClasses();

}  // namespace Quenby
