#pragma once

namespace Quenby {

/// Adds the classes of the hill above the village, and of the ending, to the ClassRegistry.
void RegisterM4HillClasses();

}  // namespace Quenby
