/*
 * Works out which cell a step leads to in a maze stored row by row.
 */
#include "puzzles/locks/rules/Maze.h"

namespace Quenby {

std::optional<int> MazeStep(const List<MazePointInfo>& maze, int columns, int cell, int direction) {
    if (!maze[cell].m_CanMove[direction]) return std::nullopt;
    const int row = cell / columns + (direction == MazePointInfo::Down) - (direction == MazePointInfo::Up);
    const int column = cell % columns + (direction == MazePointInfo::Right) - (direction == MazePointInfo::Left);
    const int next = row * columns + column;
    // A column off the side must be refused by itself: with 5 columns, a step right from cell 4
    // would give 5, a valid index one row down.
    if (column < 0 || column >= columns || !maze.HasIndex(next)) return std::nullopt;
    return next;
}

}  // namespace Quenby
