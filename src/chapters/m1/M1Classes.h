#pragma once

namespace Quenby {

/// Chapter 1's controller, its rooms, and what stands on the ground floor.
void RegisterM1Classes();

}  // namespace Quenby
