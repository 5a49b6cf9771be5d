/*
 * Works on flat lists with one number for each grid cell, indexed by Grid.IndexOf. Tap and
 * SlideSide ask Contains before they index, so a step over the edge is skipped and a corner cell
 * simply has fewer neighbours.
 */
#include "puzzles/minigames/TileRules.h"

namespace Quenby {

List<int> Lights::MapOf(Grid grid, const List<int>& litCells) {
    List<int> map(grid.Count(), 0);
    for (const int cell : litCells) map[cell] = 1;
    return map;
}

void Lights::Tap(Grid grid, List<int>& map, Cell cell) {
    const auto flip = [&](Cell place) {
        if (grid.Contains(place)) map[grid.IndexOf(place)] ^= 1;
    };
    flip(cell);
    for (const Cell step : kSideSteps) flip(cell + step);
}

std::optional<int> Tiles::SlideSide(Grid grid, const List<int>& map, Cell cell) {
    for (int side = 0; side < std::ssize(kSideSteps); ++side) {
        const Cell next = cell + kSideSteps[side];
        if (grid.Contains(next) && map[grid.IndexOf(next)] == kEmpty) return side;
    }
    return std::nullopt;
}

}  // namespace Quenby
