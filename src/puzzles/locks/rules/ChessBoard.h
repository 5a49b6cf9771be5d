#pragma once

#include <optional>

#include "engine/base/List.h"

namespace Quenby::ChessBoard {

/// A cell holds one of these, or a piece's number from 1 up.
inline constexpr int kEmpty = 0, kBlocked = -1;

/// Where a tap sends the piece in `cell`: the first empty neighbour of right, left, up, up-left, up-right, down,
/// down-left and down-right. Nothing without a piece or an empty neighbour.
///
/// With one empty cell every move can be taken back. With more, that order can shut the player out of the answer.
std::optional<int> Destination(const List<int>& board, int columns, int cell);

}  // namespace Quenby::ChessBoard
