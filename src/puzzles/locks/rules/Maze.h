#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/scene/Class.h"

namespace Quenby {

/// A cell of a maze.
struct MazePointInfo {
    enum Direction { Up, Down, Left, Right, DirectionCount };

    static void Describe(Class<MazePointInfo>& c) { c.Field("m_CanMove", &MazePointInfo::m_CanMove); }

    /// By Direction.
    List<bool> m_CanMove = List<bool>(DirectionCount, false);
};

/// The cell that a step leads to; nothing where a wall or the maze's edge is in the way.
std::optional<int> MazeStep(const List<MazePointInfo>& maze, int columns, int cell, int direction);

}  // namespace Quenby
