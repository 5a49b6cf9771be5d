/*
 * Finds where a piece can move: the first empty neighbour in a fixed order, or nothing.
 */
#include "puzzles/locks/rules/ChessBoard.h"

namespace Quenby::ChessBoard {

std::optional<int> Destination(const List<int>& board, int columns, int cell) {
    struct Step {
        int rows, columns;
    };
    constexpr Step kOrder[] = {{0, 1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}};

    if (board[cell] == kEmpty || board[cell] == kBlocked) return std::nullopt;
    for (const Step step : kOrder) {
        // The column is checked apart from the index, so a step cannot wrap: with four columns,
        // right of cell 3 would be cell 4, in the next row.
        const int column = cell % columns + step.columns;
        const int next = cell + step.rows * columns + step.columns;
        if (column >= 0 && column < columns && board.HasIndex(next) && board[next] == kEmpty) return next;
    }
    return std::nullopt;
}

}  // namespace Quenby::ChessBoard
