#pragma once

#include <optional>
#include <vector>

#include "engine/render/Frame.h"

namespace Quenby {

/// Where a new picture can differ from the one before it, found by comparing the two frames' lists: outside these
/// rectangles both lay down the same shapes in the same order, so drawing the new frame only inside them, over the old
/// picture, gives the new picture whole.
class Damage {
public:
    /// At most this many rectangles: each one walks the whole list again.
    static constexpr int kMostRegions = 4;

    /// In the screen's pixels, y up, for a screen of `screenPixels`. Empty when nothing changed. None when the whole is
    /// to be drawn: a frame with passes or render targets, or a change that covers most of the screen.
    static std::optional<std::vector<Rect>> Between(const Frame& before, const Frame& after, Vec2 screenPixels);

    /// Joins rectangles until there are no more than `most`, each time the two whose union adds the least area.
    static void Merge(std::vector<Rect>& regions, int most = kMostRegions);
};

}  // namespace Quenby
