#pragma once

namespace Quenby {

/// The HUD, the bag's panels and the maps.
void RegisterHudClasses();

}  // namespace Quenby
