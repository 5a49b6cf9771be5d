#pragma once

#include <compare>

#include "engine/base/List.h"

namespace Quenby {

/// The tape case's winding track, 11 rows by 9 columns, on which a tape slides until something stops it.
class TapeBoard {
public:
    /// A cell holds one of these, or a tape's number from 1 up.
    static constexpr int kWall = -1, kFree = 0;
    enum Direction { Left, Up, Right, Down, DirectionCount };

    struct Cell {
        auto operator<=>(const Cell&) const = default;

        int row = 0, column = 0;
    };

    /// Without tapes.
    TapeBoard();

    int& operator[](Cell cell) { return m_Cells[cell.row][cell.column]; }
    int operator[](Cell cell) const { return m_Cells[cell.row][cell.column]; }
    /// The last free cell that way; `from` itself when there is none.
    Cell Slide(Cell from, int direction) const;

private:
    List<List<int>> m_Cells;
};

}  // namespace Quenby
