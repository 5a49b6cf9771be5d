#pragma once

namespace Quenby {

/// Adds this folder's component classes to the ClassRegistry.
void RegisterPuzzleClasses();

}  // namespace Quenby
