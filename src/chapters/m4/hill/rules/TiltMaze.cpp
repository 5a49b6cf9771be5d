#include "chapters/m4/hill/rules/TiltMaze.h"

#include <cmath>
#include <deque>
#include <limits>
#include <set>

namespace Quenby {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// A ball that only grazes a corner or another ball rolls on: resting on a bar, it passes over the bar's end.
constexpr float kGraze = 0.5f;

constexpr int kSideCount = 4;

/// How far a ball at `from` rolls along `way` before it touches the point `at` from `reach` away.
float TravelToPoint(Vec2 from, Vec2 way, Vec2 at, float reach) {
    const Vec2 offset = from - at;
    const float along = glm::dot(offset, way);
    if (along >= 0) return kNever;  // moving away from it
    const float nearest = glm::dot(offset, offset) - along * along;
    if (nearest >= (reach - kGraze) * (reach - kGraze)) return kNever;
    return std::max(0.f, -along - std::sqrt(std::max(0.f, reach * reach - nearest)));
}

/// How far it rolls before it touches the wall's long side; its ends are points.
float TravelToLine(Vec2 from, Vec2 way, const TiltMaze::Wall& wall, float reach) {
    const float length = glm::length(wall.to - wall.from);
    if (length <= 0) return kNever;
    const Vec2 along = (wall.to - wall.from) / length, normal(-along.y, along.x);
    const float side = glm::dot(from - wall.from, normal), closing = glm::dot(way, normal);
    if (std::abs(side) < reach - kGraze || side * closing >= 0 || std::abs(closing) < 1e-4f) return kNever;
    const float travel = (std::copysign(reach, side) - side) / closing;
    const float at = glm::dot(from + way * travel - wall.from, along);
    return at >= 0 && at <= length ? std::max(0.f, travel) : kNever;
}

float TravelToWall(Vec2 from, Vec2 way, const TiltMaze::Wall& wall, float reach) {
    return std::min({TravelToLine(from, way, wall, reach), TravelToPoint(from, way, wall.from, reach),
                     TravelToPoint(from, way, wall.to, reach)});
}

bool IsDown(const TiltState& state, int ball) { return std::ranges::find(state.filled, ball) != state.filled.end(); }

/// The positions, rounded to whole units, of the balls still rolling, and which ball each hole holds.
using StateKey = std::pair<List<int>, int>;

StateKey KeyOf(const TiltState& state, Side lowest) {
    List<int> key(state.filled.begin(), state.filled.end());
    for (int ball = 0; ball < state.balls.Count(); ++ball) {
        const bool isDown = IsDown(state, ball);
        key.push_back(isDown ? 0 : static_cast<int>(std::lround(state.balls[ball].x)));
        key.push_back(isDown ? 0 : static_cast<int>(std::lround(state.balls[ball].y)));
    }
    return {key, static_cast<int>(lowest)};
}

Side Turned(Side side, int quarters) {
    return static_cast<Side>(((static_cast<int>(side) + quarters) % kSideCount + kSideCount) % kSideCount);
}

}  // namespace

bool TiltState::IsSolved() const {
    return std::ranges::none_of(filled, [](int ball) { return ball < 0; });
}

Side LowestSide(float degrees) {
    const int quarter = static_cast<int>(std::lround(degrees / 90));
    return Turned(Side::Down, quarter);
}

Vec2 Downhill(Side side) {
    switch (side) {
        case Side::Down: return {0, -1};
        case Side::Left: return {-1, 0};
        case Side::Up: return {0, 1};
        case Side::Right: return {1, 0};
    }
    return {0, -1};
}

TiltState Roll(const TiltMaze& maze, const TiltState& state, Side lowest) {
    const Vec2 way = Downhill(lowest);
    TiltState next = state;
    List<int> order;
    for (int ball = 0; ball < state.balls.Count(); ++ball) {
        if (!IsDown(state, ball)) order.push_back(ball);
    }
    std::ranges::sort(order, std::greater{}, [&](int ball) { return glm::dot(state.balls[ball], way); });

    for (const int ball : order) {
        const Vec2 from = next.balls[ball];
        float travel = kNever;
        for (const TiltMaze::Wall& wall : maze.walls)
            travel = std::min(travel, TravelToWall(from, way, wall, maze.ballRadius));
        for (int other = 0; other < next.balls.Count(); ++other) {
            if (other == ball || IsDown(next, other)) continue;
            travel = std::min(travel, TravelToPoint(from, way, next.balls[other], 2 * maze.ballRadius));
        }
        // A tray with a gap in its rim would let a ball roll for ever; it stops where it stands instead.
        if (travel == kNever) travel = 0;

        // The first open hole that its way crosses takes it.
        int hole = -1;
        float holeAt = kNever;
        for (int h = 0; h < maze.holes.Count(); ++h) {
            if (next.filled[h] >= 0) continue;
            const float at = std::clamp(glm::dot(maze.holes[h] - from, way), 0.f, travel);
            if (glm::length(from + way * at - maze.holes[h]) <= maze.holeReach && at < holeAt) {
                hole = h;
                holeAt = at;
            }
        }
        if (hole >= 0) {
            next.filled[hole] = ball;
            next.balls[ball] = maze.holes[hole];
        } else {
            next.balls[ball] = from + way * travel;
        }
    }
    return next;
}

std::optional<List<Side>> PlanTilts(const TiltMaze& maze, const TiltState& start, Side lowest, int mostTilts) {
    struct Node {
        TiltState state;
        Side lowest;
        List<Side> tilts;
    };
    std::set<StateKey> seen{KeyOf(start, lowest)};
    std::deque<Node> todo{{start, lowest, {}}};
    while (!todo.empty()) {
        Node node = std::move(todo.front());
        todo.pop_front();
        if (node.state.IsSolved()) return node.tilts;
        if (node.tilts.Count() >= mostTilts) continue;
        for (const int quarters : {1, -1}) {
            const Side side = Turned(node.lowest, quarters);
            TiltState next = Roll(maze, node.state, side);
            if (!seen.insert(KeyOf(next, side)).second) continue;
            List<Side> tilts = node.tilts;
            tilts.push_back(side);
            todo.push_back({std::move(next), side, std::move(tilts)});
        }
    }
    return std::nullopt;
}

}  // namespace Quenby
