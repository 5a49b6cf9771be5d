#pragma once

// Small things that several locks need.

#include <string_view>

#include "game/scene/GameBase.h"

namespace Quenby {

inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
/// A light that is out.
inline constexpr Color kUnlit{1, 1, 1, 0};

/// Gives each image the colour now, in place of any that it was on its way to.
void SetColorsNow(const Images& images, Color color);
/// 0, 1, ... up to but not including `count`.
List<int> CountUpTo(int count);
/// Takes a random entry out of the pool.
int DrawFrom(List<int>& pool);
/// "1,2,3,": how the log shows a list.
std::string LogText(const List<int>& values);
/// Where a board has a cell, with the cells numbered row by row from the top left.
Vec2 CellPosition(int cell, int columns, Vec2 firstCell, Vec2 distance);
/// Raises an Error for a count that a template left at 0 or below.
void RequirePositive(int value, std::string_view field);
/// The position in the list of the item that is selected in the bag, or -1.
int SelectedAmong(const Strings& itemNames);
/// That many new objects from one template of chapter 1, last under `parent`: the pieces of a board.
List<Ref<Object>> MakeChapter1Pieces(std::string_view templateName, Object& parent, int count);
/// The object of that name below `root`; raises an Error without one.
Object& RequireChild(Object& root, std::string_view name);

}  // namespace Quenby
