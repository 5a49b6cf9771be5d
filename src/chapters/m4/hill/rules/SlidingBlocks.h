#pragma once

// A board is the block in each cell, row by row, with one cell empty.

#include "engine/base/List.h"

namespace Quenby {

inline constexpr int kNoBlock = -1;

/// Whether slides lead from one board to the other.
bool CanSlideTo(const List<int>& board, const List<int>& goal, int columns);
/// The goal's blocks in a random order from which it can be reached, and that is not the goal itself.
List<int> DealSlidingBlocks(const List<int>& goal, int columns);

}  // namespace Quenby
