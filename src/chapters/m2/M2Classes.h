#pragma once

namespace Quenby {

void RegisterM2Classes();

}  // namespace Quenby
