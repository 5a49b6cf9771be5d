#pragma once

#include <string>

namespace Quenby {

/// Opens pages of the store that the game came from. A channel without such a page opens nothing, and says so by
/// answering false.
class JumpManager {
public:
    /// The name of the distribution channel.
    static std::string channel();
    /// The game's own page, to rate it.
    static bool Dz();
    /// The page of the maker's other games.
    static bool MoreGame();
    static bool HasMoreGame();
};

}  // namespace Quenby
