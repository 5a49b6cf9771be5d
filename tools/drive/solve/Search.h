#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/Error.h"

namespace Quenby {

/// The fewest moves from `start` to a state that `isGoal` accepts; none when there is no way.
/// It is always at least one move, because locks judge moves and not states.
/// `expand(state, offer)` calls `offer(move, nextState)` for every move that can be made. States need `<`.
template <class Move, class State, class Expand, class IsGoal>
std::vector<Move> FindWay(const State& start, Expand expand, IsGoal isGoal) {
    struct Node {
        const State* state;
        std::size_t parent;
        Move move;
    };
    std::set<State> seen{start};
    std::vector<Node> nodes{{&*seen.begin(), 0, {}}};
    std::vector<Move> way;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        expand(*nodes[at].state, [&](const Move& move, const State& next) {
            if (way.empty() && isGoal(next)) way.push_back(move);
            if (const auto [kept, isNew] = seen.insert(next); isNew) nodes.push_back({&*kept, at, move});
        });
        if (way.empty()) continue;
        for (std::size_t step = at; step != 0; step = nodes[step].parent) way.push_back(nodes[step].move);
        std::ranges::reverse(way);
        return way;
    }
    return {};
}

/// The same, but it raises an Error when there is no way.
template <class Move, class State, class Expand, class IsGoal>
std::vector<Move> ShortestWay(const State& start, Expand expand, IsGoal isGoal) {
    std::vector<Move> way = FindWay<Move>(start, expand, isGoal);
    if (way.empty()) Fail("no moves lead from here to the answer");
    return way;
}

}  // namespace Quenby
