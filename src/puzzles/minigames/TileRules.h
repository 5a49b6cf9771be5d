#pragma once

// The rules of the two games whose board is a number for each cell.

#include <optional>

#include "engine/base/List.h"
#include "puzzles/minigames/Grid.h"

/// The light grid: 1 is lit and 0 is not.
namespace Quenby::Lights {

List<int> MapOf(Grid grid, const List<int>& litCells);

/// Flips a cell and its side neighbours. Flips cancel in pairs and their order never matters, so a tap is its own
/// undoing: a board that has an answer keeps it whatever the player does.
void Tap(Grid grid, List<int>& map, Cell cell);

}  // namespace Quenby::Lights

/// The sliding tiles: each cell holds a tile's number, or kEmpty.
namespace Quenby::Tiles {

inline constexpr int kEmpty = -1;

/// The side (as in kSideSteps) to which the tile in that cell slides: the first that has an empty cell.
/// With one empty cell every slide can be taken back, so a start that was shuffled by slides keeps its answer. Of all
/// other starts, half have none: each slide swaps two cells and moves the gap one step, and so keeps their joint
/// parity.
std::optional<int> SlideSide(Grid grid, const List<int>& map, Cell cell);

}  // namespace Quenby::Tiles
