#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/render/Bitmap.h"

namespace Quenby {

class Host;

/// Loads the game into the current world, whose data folder is open, for a run on a virtual clock. Without a `host`
/// the desktop's serves, with no window. The game does not start until Game::Start.
void LoadHeadless(const Options& options, std::shared_ptr<Host> host = {});

/// For after each frame of such a run: lets real time pass while a server is being waited for.
void PaceForNetwork();

/// Draws the current world and writes it as a PNG.
void SaveScreenshot(const std::string& path);
/// Draws the current world.
Bitmap Screenshot();

}  // namespace Quenby
