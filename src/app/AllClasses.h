#pragma once

namespace Quenby {

/// Adds every component class of the game to the ClassRegistry. Calling it again changes nothing.
void RegisterAllClasses();

}  // namespace Quenby
