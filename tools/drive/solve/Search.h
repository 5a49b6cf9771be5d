#pragma once

#include <algorithm>
#include <queue>
#include <set>
#include <vector>

#include "engine/base/Error.h"

namespace Quenby {

/// Moves from `start` to a state that `isGoal` accepts; none when there is no way.
/// It is always at least one move, because locks judge moves and not states.
/// `expand(state, offer)` calls `offer(move, nextState)` for every move that can be made. States need `<`.
/// It looks first where the moves made plus `estimate(state)` are least: a bold estimate finds a longer way sooner.
template <class Move, class State, class Expand, class IsGoal, class Estimate>
std::vector<Move> GuidedWay(const State& start, Expand expand, IsGoal isGoal, Estimate estimate) {
    struct Node {
        const State* state;
        std::size_t parent;
        Move move;
        int depth;
    };
    using Ranked = std::pair<int, std::size_t>;
    std::set<State> seen{start};
    std::vector<Node> nodes{{&*seen.begin(), 0, {}, 0}};
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open;
    std::vector<Move> way;
    for (open.emplace(0, 0); !open.empty();) {
        const std::size_t at = open.top().second;
        const int depth = nodes[at].depth + 1;
        open.pop();
        expand(*nodes[at].state, [&](const Move& move, const State& next) {
            if (way.empty() && isGoal(next)) way.push_back(move);
            const auto [kept, isNew] = seen.insert(next);
            if (!isNew) return;
            open.emplace(depth + estimate(next), nodes.size());
            nodes.push_back({&*kept, at, move, depth});
        });
        if (way.empty()) continue;
        for (std::size_t step = at; step != 0; step = nodes[step].parent) way.push_back(nodes[step].move);
        std::ranges::reverse(way);
        return way;
    }
    return {};
}

/// The fewest such moves.
template <class Move, class State, class Expand, class IsGoal>
std::vector<Move> FindWay(const State& start, Expand expand, IsGoal isGoal) {
    return GuidedWay<Move>(start, expand, isGoal, [](const State&) { return 0; });
}

/// The same, but it raises an Error when there is no way.
template <class Move, class State, class Expand, class IsGoal>
std::vector<Move> ShortestWay(const State& start, Expand expand, IsGoal isGoal) {
    std::vector<Move> way = FindWay<Move>(start, expand, isGoal);
    if (way.empty()) Fail("no moves lead from here to the answer");
    return way;
}

}  // namespace Quenby
