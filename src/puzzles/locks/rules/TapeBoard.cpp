/*
 * Builds the track from a drawing of walls and free cells, and finds where a sliding tape comes to
 * rest.
 */
#include "puzzles/locks/rules/TapeBoard.h"

#include <string_view>

namespace Quenby {
namespace {

// clang-format off
constexpr std::string_view kTrack[] = {
    "#########",
    "##...####",
    "##.#..###",
    "##.##.###",
    "#......##",
    "#.####.##",
    "#.####..#",
    "#..#...##",
    "##...####",
    "###.#####",
    "#########",
};
// clang-format on

}  // namespace

TapeBoard::TapeBoard() {
    for (const std::string_view row : kTrack) {
        List<int>& cells = m_Cells.emplace_back();
        for (const char cell : row) cells.push_back(cell == '#' ? kWall : kFree);
    }
}

TapeBoard::Cell TapeBoard::Slide(Cell from, int direction) const {
    for (;;) {
        const Cell next{from.row + (direction == Down) - (direction == Up),
                        from.column + (direction == Right) - (direction == Left)};
        // The walls around the whole edge end the walk before it leaves the board, and a tape's
        // number stops it too. From row 4, column 1, a slide right on the bare track ends at
        // column 6.
        if ((*this)[next] != kFree) return from;
        from = next;
    }
}

}  // namespace Quenby
