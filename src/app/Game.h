#pragma once

#include "app/Options.h"

namespace Quenby {

/// The wiring of the floors into a game. A program makes a World, opens its data folder, and then calls these in order,
/// installing a Host between the two. Each raises an Error of one sentence when the game cannot run.
namespace Game {

/// Registers the classes, reads the settings and opens the built-in content.
void Load(const Options& options);
/// Starts the services and wakes the scene, which takes it from there as the world steps.
void Start();

}  // namespace Game
}  // namespace Quenby
