/*
 * Resolves the path of a reference to one object in a tree of drafts. The constructor indexes the
 * tree by name, so FindBelow only has to test the objects that bear the path's last name and takes
 * the shallowest. Resolve turns the leading marks into a starting object; without such marks it
 * searches below ever higher ancestors and in the end everywhere.
 */
#include "pack/Paths.h"

#include <limits>

namespace Quenby::Pack {
namespace {

/// How far below `scope` the object stands, if the steps before the last name its ancestors there, in order; else 0.
int DepthOfMatch(const Draft& object, const Draft* scope, std::span<const std::string> steps) {
    // Needs at least one step, which Resolve makes sure of.
    std::size_t unmatched = steps.size() - 1;
    int depth = 1;
    // A null scope ends this loop at the top of the tree, so any object can match. Steps may skip
    // levels: below root, "panel/label" finds root/panel/row/label at depth 3.
    for (const Draft* above = object.parent; above != scope; above = above->parent, ++depth) {
        if (!above) return 0;
        if (unmatched > 0 && above->name == steps[unmatched - 1]) --unmatched;
    }
    return unmatched == 0 ? depth : 0;
}

}  // namespace

Paths::Paths(Draft& root) : m_Root(root) {
    // Holds pointers and names, so the tree must not change while this is in use.
    for (const Draft* draft : root.Subtree()) m_ByName[draft->name].push_back(draft);
}

const Draft* Paths::FindBelow(const Draft* scope, std::span<const std::string> steps, const Place& place) const {
    const auto named = m_ByName.find(steps.back());
    if (named == m_ByName.end()) return nullptr;

    const Draft *best = nullptr, *rival = nullptr;
    int least = std::numeric_limits<int>::max();
    for (const Draft* candidate : named->second) {
        const int depth = DepthOfMatch(*candidate, scope, steps);
        if (depth == 0 || depth > least) continue;
        // A shallower match clears the rival, so only a tie at the least depth is refused.
        rival = depth == least ? best : nullptr;
        best = candidate;
        least = depth;
    }
    if (rival) Refuse(place, "\"{}\" could be {} or {}", steps.back(), rival->Path(), best->Path());
    return best;
}

const Draft& Paths::Resolve(std::string_view path, const Draft& from, const Place& place,
                            const std::function<bool(const Draft&)>& fits) const {
    const Draft* start = &from;
    if (path == "^") {
        while (start && !fits(*start)) start = start->parent;
        if (!start) Refuse(place, "no object from here upwards has what is wanted");
        return *start;
    }

    bool isRooted = path.starts_with('/');
    // One slash climbs to the nearest object marked as top, two start at the root.
    if (path.starts_with("//")) start = &m_Root;
    while (isRooted && !start->isTop) start = start->parent;

    Words steps;
    for (std::string& step : Split(path, '/')) {
        if (step != "." && step != "..") {
            if (!step.empty()) steps.push_back(std::move(step));
            continue;
        }
        if (!steps.empty()) Refuse(place, "\"{}\" can only stand at the start of a path", step);
        // A leading dot pins the search to this one scope, as a slash does.
        isRooted = true;
        if (step == ".." && !(start = start->parent)) Refuse(place, "\"{}\" leads out of the template", path);
    }
    // Paths such as ".." or "/" mean the starting object itself.
    if (steps.empty()) return *start;

    // The last round has a null scope and covers the entire tree, the root included.
    for (const Draft* scope = start;; scope = scope->parent) {
        if (const Draft* found = FindBelow(scope, steps, place)) return *found;
        if (isRooted || !scope) break;
    }
    Words names;
    for (const auto& [name, drafts] : m_ByName) names.push_back(name);
    for (const std::string& step : steps) {
        if (!m_ByName.contains(step)) Refuse(place, "there is no object \"{}\"{}", step, Suggestion(step, names));
    }
    // The loop above has found every step in the index, so at() cannot fail.
    Refuse(place, "\"{}\" leads nowhere; there is {}", path, m_ByName.at(steps.back()).front()->Path());
}

}  // namespace Quenby::Pack
