#include "chapters/m4/hill/rules/SlidingBlocks.h"

#include <cstdlib>

#include "engine/time/Random.h"

namespace Quenby {

// A slide swaps the gap with a block and moves the gap one step. So it flips both the parity of the swaps that sort the
// board and the parity of the gap's distance from home, and the two must agree. Every board on which they do is
// solvable.
bool CanSlideTo(const List<int>& board, const List<int>& goal, int columns) {
    List<int> sorted = board;
    int swaps = 0;
    for (int cell = 0; cell < goal.Count(); ++cell) {
        if (sorted[cell] == goal[cell]) continue;
        std::swap(sorted[cell], sorted[sorted.IndexOf(goal[cell])]);
        ++swaps;
    }
    const int gap = board.IndexOf(kNoBlock), home = goal.IndexOf(kNoBlock);
    const int steps = std::abs(gap % columns - home % columns) + std::abs(gap / columns - home / columns);
    return swaps % 2 == steps % 2;
}

List<int> DealSlidingBlocks(const List<int>& goal, int columns) {
    List<int> board = goal;
    while (board == goal || !CanSlideTo(board, goal, columns)) Random::Shuffle(board);
    return board;
}

}  // namespace Quenby
