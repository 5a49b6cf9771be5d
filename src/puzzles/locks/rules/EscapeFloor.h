#pragma once

#include "engine/base/List.h"

namespace Quenby {

/// The stairway's floor of 10 x 10 tiles, numbered row by row, whose safe tiles are all to be found.
struct EscapeFloor {
    static constexpr int kSide = 10;
    static constexpr int kTileCount = kSide * kSide;
    enum Tile { Unsafe, Safe, Found };

    /// With nothing found.
    EscapeFloor();

    Tile At(int tile) const { return m_PasswordMap[tile / kSide][tile % kSide]; }
    /// Marks a safe tile as found.
    void Find(int tile);

    List<List<Tile>> m_PasswordMap;
    /// Unsafe tiles that are marked from the start, and ignore touch.
    List<int> m_ForbidZone;
    /// How many are still to be found.
    int m_Last = 0;
};

}  // namespace Quenby
