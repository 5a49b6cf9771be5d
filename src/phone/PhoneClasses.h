#pragma once

namespace Quenby {

/// Adds this folder's component classes to the ClassRegistry.
void RegisterPhoneClasses();

/// Fills in the hooks through which the floors below reach the hint and skip services. Once for each world, before
/// the game's data is opened.
void ConnectPhone();

}  // namespace Quenby
