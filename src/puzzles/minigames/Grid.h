#pragma once

#include <array>
#include <compare>

#include "engine/base/Math.h"

namespace Quenby {

/// A place on a board, or the step from one place to another. Row 0 is the top one.
struct Cell {
    int row = 0, column = 0;

    Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
    auto operator<=>(const Cell&) const = default;
};

/// The steps to a cell's four sides, clockwise: left, up, right, down.
inline constexpr std::array<Cell, 4> kSideSteps{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

/// The shape of a board whose cells are numbered row by row from the top left.
struct Grid {
    int rows = 0, columns = 0;

    int Count() const { return rows * columns; }
    bool Contains(Cell cell) const {
        return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
    }
    int IndexOf(Cell cell) const { return cell.row * columns + cell.column; }
    Cell CellOf(int index) const { return {index / columns, index % columns}; }
};

/// How far a cell lies from cell (0, 0) in the picture, where y is up.
inline Vec2 OffsetOf(Cell cell, Vec2 pitch) { return Vec2(cell.column, -cell.row) * pitch; }

/// The cell that holds a point measured from the board's top left corner. Above the board, rows are negative.
inline Cell CellAt(Vec2 offset, float pitch) {
    return {static_cast<int>(std::floor(-offset.y / pitch)), static_cast<int>(std::floor(offset.x / pitch))};
}

}  // namespace Quenby
