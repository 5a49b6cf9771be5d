#pragma once

#include <string>

#include "engine/base/List.h"

namespace Quenby {

/// How a run of the game ends when the player asks it to: a closed window, SIGINT or SIGTERM. What is under way is
/// settled first (UnderWay), so that a quit keeps every action that the player has seen begin.
namespace Quit {

/// From now on SIGINT and SIGTERM ask for a quit instead of ending the process.
void WatchSignals();
/// True once one of them has come.
bool IsSignalled();

/// Settles what is under way in the current world and commits it, within a second or two. Answers the keys saved for
/// what it settled; each is also logged.
List<std::string> Settle();

}  // namespace Quit
}  // namespace Quenby
