#pragma once

// A tray of walls and holes, tilted a quarter turn at a time. Whatever side is lowest, every ball rolls straight
// towards it until a wall or another ball stops it, and a ball whose way crosses an open hole drops into it. These
// are the rules by which a player plans each tilt, and a search proves a deal solvable; a tray whose walls all run
// along its sides settles its balls under the physics just where they say.

#include <optional>

#include "engine/base/List.h"
#include "engine/base/Math.h"

namespace Quenby {

struct TiltMaze {
    struct Wall {
        Vec2 from{0}, to{0};
    };

    /// Walls are lines as thin as ink; a ball keeps its radius from each of them.
    List<Wall> walls;
    List<Vec2> holes;
    float ballRadius = 16;
    /// A ball whose centre passes this near a hole's centre drops in.
    float holeReach = 20;
};

struct TiltState {
    /// Where each ball lies; the position of a ball in a hole is that of the hole.
    List<Vec2> balls;
    /// The ball in each hole, or -1.
    List<int> filled;

    bool IsSolved() const;
    bool operator==(const TiltState&) const = default;
};

/// The sides of the tray, in the order that a counter-clockwise quarter turn brings them to the bottom.
enum class Side { Down, Left, Up, Right };

/// The side that is lowest when the tray is turned by that many degrees, counter-clockwise.
Side LowestSide(float degrees);
/// The way that balls roll with that side lowest.
Vec2 Downhill(Side side);

/// Where the balls come to rest with that side lowest. The balls nearest it move first, so that the others stop
/// against them.
TiltState Roll(const TiltMaze& maze, const TiltState& state, Side lowest);

/// The fewest tilts, each a quarter turn from the side that is lowest now, that drop a ball into every hole; none
/// when no more than `mostTilts` do.
std::optional<List<Side>> PlanTilts(const TiltMaze& maze, const TiltState& start, Side lowest, int mostTilts);

}  // namespace Quenby
