#pragma once

namespace Quenby {

/// In developer mode, opens the test scene that the setting "testScene" names, if any. True when it takes the place of the game's scene.
/// Raises an Error for a name that no test scene has.
bool OpenTestScene();

}  // namespace Quenby
