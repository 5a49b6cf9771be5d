#pragma once

// Neighbours on a board whose cells are numbered row by row. Sides are numbered left, up, right, down.

namespace Quenby {

inline constexpr int kSides = 4;
inline constexpr int kNoCell = -1;

constexpr int OppositeSide(int side) { return (side + kSides / 2) % kSides; }

/// kNoCell beyond the edge.
constexpr int CellBeside(int cell, int side, int columns, int cellCount) {
    constexpr int kRight[kSides]{-1, 0, 1, 0}, kDown[kSides]{0, -1, 0, 1};
    const int x = cell % columns + kRight[side], y = cell / columns + kDown[side];
    return x < 0 || x >= columns || y < 0 || y >= cellCount / columns ? kNoCell : x + y * columns;
}

}  // namespace Quenby
