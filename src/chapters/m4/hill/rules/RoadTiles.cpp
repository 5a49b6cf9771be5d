#include "chapters/m4/hill/rules/RoadTiles.h"

#include <string_view>

#include "chapters/m4/hill/rules/Sides.h"

namespace Quenby {

Roads RoadsOfType(int type) {
    constexpr std::array<std::string_view, kRoadTypes> kOpenSides{"LU",  "UR",  "RD",   "LD", "LUR", "URD",
                                                                  "LRD", "LUD", "LURD", "LR", "UD"};
    if (type < 0 || type >= kRoadTypes) return {};
    const auto isOpen = [&](char side) { return kOpenSides[type].find(side) != std::string_view::npos; };
    return {isOpen('L'), isOpen('U'), isOpen('R'), isOpen('D')};
}

bool RoadsMeet(const List<Roads>& board, int columns, int cell) {
    for (int side = 0; side < kSides; ++side) {
        const int neighbour = CellBeside(cell, side, columns, board.Count());
        if (board[cell][side] && neighbour != kNoCell && !board[neighbour][OppositeSide(side)]) return false;
    }
    return true;
}

}  // namespace Quenby
