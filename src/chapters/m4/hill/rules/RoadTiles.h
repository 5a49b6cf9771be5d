#pragma once

#include <array>
#include <functional>

#include "engine/base/List.h"

namespace Quenby {

/// Which sides of a square tile are open: left, up, right, down.
using Roads = std::array<bool, 4>;

inline constexpr int kRoadTypes = 11;

/// Types 0 to 3 are bends, 4 to 7 forks, 8 the crossing, 9 and 10 straight. Any other has no road.
Roads RoadsOfType(int type);
/// Whether each road of that cell meets a road of its neighbour, or the edge of the board. Cells run row by row.
bool RoadsMeet(const List<Roads>& board, int columns, int cell);
/// Rearranges the tiles of the cells that are not fixed so that every road meets. False, and the board as it was,
/// when no arrangement does.
bool LayRoads(List<Roads>& board, int columns, const std::function<bool(int cell)>& isFixed);

}  // namespace Quenby
