#pragma once

namespace Quenby {

/// Chapter 1's controller, its rooms, and what stands on the ground floor.
void RegisterM1Classes();
/// The part of them that stands upstairs.
void RegisterM1UpstairsClasses();

}  // namespace Quenby
