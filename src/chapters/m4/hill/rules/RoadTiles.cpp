#include "chapters/m4/hill/rules/RoadTiles.h"

#include <set>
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

namespace {

/// Cells before `cell` already agree with each other. Each cell is checked against those to its left and above it
/// as it is laid, so that every pair of neighbours is checked once; tiles alike are tried only once per cell.
bool LayFrom(List<Roads>& board, int columns, const std::function<bool(int)>& isFixed, int cell) {
    if (cell == board.Count()) return true;
    const auto agrees = [&](int side) {
        const int neighbour = CellBeside(cell, side, columns, board.Count());
        return neighbour == kNoCell || board[cell][side] == board[neighbour][OppositeSide(side)];
    };
    std::set<Roads> tried;
    for (int other = cell; other < board.Count(); ++other) {
        if (other != cell && (isFixed(cell) || isFixed(other))) continue;
        if (!tried.insert(board[other]).second) continue;
        std::swap(board[cell], board[other]);
        if (agrees(0) && agrees(1) && LayFrom(board, columns, isFixed, cell + 1)) return true;
        std::swap(board[cell], board[other]);
    }
    return false;
}

}  // namespace

bool LayRoads(List<Roads>& board, int columns, const std::function<bool(int)>& isFixed) {
    return LayFrom(board, columns, isFixed, 0);
}

}  // namespace Quenby
