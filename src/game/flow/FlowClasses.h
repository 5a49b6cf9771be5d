#pragma once

namespace Quenby {

/// The components of game/flow and game/story, and the windows that they share.
void RegisterFlowClasses();

}  // namespace Quenby
