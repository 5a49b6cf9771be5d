#pragma once

namespace Quenby {

void RegisterUiClasses();

}  // namespace Quenby
