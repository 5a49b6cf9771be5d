#pragma once

namespace Quenby {

/// Fills the hooks that the floors below keep for the services, and makes the receiver of the host's messages.
/// The app calls it once the settings are read and the host is installed, before it makes the scene.
void StartServicesBeforeScene();

/// Starts ads, trusted time and rating. The app calls it once the scene's objects have woken.
void StartServicesAfterScene();

}  // namespace Quenby
