#pragma once

#include <string>

namespace Quenby {

/// Opens pages of the store that the game came from. A channel without such a page opens nothing.
class JumpManager {
public:
    /// The name of the distribution channel.
    static std::string channel();
    /// The game's own page, to rate it.
    static void Dz();
    /// The page of the maker's other games.
    static void MoreGame();
    static bool HasMoreGame();
};

}  // namespace Quenby
