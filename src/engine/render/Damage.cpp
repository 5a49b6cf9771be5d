#include "engine/render/Damage.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Quenby {
namespace {

using Batch = DrawList::Batch;
using Point = DrawList::Point;

/// Rounding outwards already takes in every pixel whose centre a shape covers; one more is for the doubt about an
/// edge that runs through a centre.
constexpr float kMarginPixels = 1;
/// Past this share of the screen, the regions' overlaps and repeated walks cost more than drawing it whole.
constexpr float kMostShare = 0.6f;

float Area(const Rect& rect) { return HasArea(rect) ? rect.Size().x * rect.Size().y : 0; }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// The only shape of picture that can be drawn in part: the scene straight onto the screen, in one step.
bool IsPlain(const Frame& frame) {
    return frame.steps.size() == 1 && frame.steps[0].target == frame.screen && frame.steps[0].clears &&
           frame.steps[0].firstBatch == 0 && frame.steps[0].endBatch == std::ssize(frame.list.Batches());
}

/// Whether two batches draw their shapes the same way, wherever those shapes are.
bool SameState(const DrawList& before, const Batch& a, const DrawList& after, const Batch& b) {
    if (a.texture != b.texture || a.revision != b.revision || a.blend != b.blend || a.filter != b.filter ||
        a.clip != b.clip || a.maskDepth != b.maskDepth || a.shapesMask != b.shapesMask || a.tinted != b.tinted ||
        a.translucent != b.translucent || a.fillsBounds != b.fillsBounds || a.count != b.count) {
        return false;
    }
    if ((a.shading < 0) != (b.shading < 0)) return false;
    return a.shading < 0 || before.Shadings()[a.shading] == after.Shadings()[b.shading];
}

bool SamePoints(const Point* a, const Point* b, int count) { return !std::memcmp(a, b, count * sizeof(Point)); }

/// What a batch can touch, in the world. A batch without shapes starts a mask by clearing its clip.
Rect Extent(const Batch& batch) { return batch.count > 0 ? Intersection(batch.bounds, batch.clip) : batch.clip; }

Rect BoundsOf(const Point* points, int count, const Rect& clip) {
    Rect bounds{points[0].world, points[0].world};
    for (int i = 1; i < count; ++i) bounds = Union(bounds, {points[i].world, points[i].world});
    return Intersection(bounds, clip);
}

/// Nearer than this, in the world, two changes make one rectangle.
constexpr float kNear = 8;

bool AreNear(const Rect& a, const Rect& b) {
    return a.min.x - kNear <= b.max.x && b.min.x - kNear <= a.max.x && a.min.y - kNear <= b.max.y &&
           b.min.y - kNear <= a.max.y;
}

class Comparison {
public:
    Comparison(const DrawList& before, const DrawList& after) : m_Before(before), m_After(after) {}

    bool Same(const Batch& a, const Batch& b) const {
        return SameState(m_Before, a, m_After, b) &&
               SamePoints(&m_Before.Points()[a.first], &m_After.Points()[b.first], a.count);
    }

    /// Two batches in the same place of their lists: where they differ, triangle by triangle when they can be paired.
    void Pair(const Batch& a, const Batch& b) {
        if (!SameState(m_Before, a, m_After, b)) {
            Add(Extent(a));
            Add(Extent(b));
            return;
        }
        // Changed triangles that lie near each other, mostly one shape or one line of text, make one rectangle; far
        // apart, as two pictures sharing a batch, they make two.
        const Point* old = &m_Before.Points()[a.first];
        const Point* now = &m_After.Points()[b.first];
        Run was, is;
        for (int i = 0; i < a.count; i += 3) {
            if (SamePoints(old + i, now + i, 3)) continue;
            Extend(was, BoundsOf(old + i, 3, a.clip));
            Extend(is, BoundsOf(now + i, 3, b.clip));
        }
        Add(was.bounds);
        Add(is.bounds);
    }

    void Add(const Rect& world) {
        if (HasArea(world)) m_World.push_back(world);
    }

    std::vector<Rect>& World() { return m_World; }

private:
    struct Run {
        Rect bounds;
        bool any = false;
    };

    void Extend(Run& run, const Rect& triangle) {
        if (!HasArea(triangle)) return;
        if (run.any && !AreNear(run.bounds, triangle)) Add(run.bounds);
        run.bounds = run.any && AreNear(run.bounds, triangle) ? Union(run.bounds, triangle) : triangle;
        run.any = true;
    }

    const DrawList& m_Before;
    const DrawList& m_After;
    std::vector<Rect> m_World;
};

}  // namespace

std::optional<std::vector<Rect>> Damage::Between(const Frame& before, const Frame& after, Vec2 screenPixels) {
    if (!IsPlain(before) || !IsPlain(after) || before.screen != after.screen ||
        before.steps[0].pixelsPerUnit != after.steps[0].pixelsPerUnit) {
        return std::nullopt;
    }
    const auto a = before.list.Batches(), b = after.list.Batches();
    Comparison comparison(before.list, after.list);

    // What stays at the start and at the end of the lists, so that a shape that comes or goes does not shift every
    // pairing after it.
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && comparison.Same(a[first], b[first])) ++first;
    std::size_t last = 0;
    while (last < a.size() - first && last < b.size() - first &&
           comparison.Same(a[a.size() - 1 - last], b[b.size() - 1 - last])) {
        ++last;
    }
    const auto changedBefore = a.subspan(first, a.size() - first - last);
    const auto changedAfter = b.subspan(first, b.size() - first - last);
    if (changedBefore.size() == changedAfter.size()) {
        for (std::size_t i = 0; i < changedBefore.size(); ++i) comparison.Pair(changedBefore[i], changedAfter[i]);
    } else {
        for (const Batch& batch : changedBefore) comparison.Add(Extent(batch));
        for (const Batch& batch : changedAfter) comparison.Add(Extent(batch));
    }

    const Vec2 pixelsPerUnit = after.steps[0].pixelsPerUnit;
    const Rect screen{{0, 0}, screenPixels};
    std::vector<Rect> regions;
    for (const Rect& world : comparison.World()) {
        const Rect pixels{glm::floor(WorldToScreen(world.min) * pixelsPerUnit - kMarginPixels),
                          glm::ceil(WorldToScreen(world.max) * pixelsPerUnit + kMarginPixels)};
        if (const Rect region = Intersection(pixels, screen); HasArea(region)) regions.push_back(region);
    }
    Merge(regions);
    float area = 0;
    for (const Rect& region : regions) area += Area(region);
    if (area > kMostShare * Area(screen)) return std::nullopt;
    return regions;
}

void Damage::Merge(std::vector<Rect>& regions, int most) {
    // Overlapping rectangles are joined first: drawn apart, what they share would be drawn twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < regions.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < regions.size() && !joined; ++j) {
                if (!HasArea(Intersection(regions[i], regions[j]))) continue;
                regions[i] = Union(regions[i], regions[j]);
                regions.erase(regions.begin() + j);
                joined = true;
            }
        }
    }
    while (std::ssize(regions) > most) {
        std::size_t best = 0, other = 1;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                const float added = Area(Union(regions[i], regions[j])) - Area(regions[i]) - Area(regions[j]);
                if (added < least) least = added, best = i, other = j;
            }
        }
        regions[best] = Union(regions[best], regions[other]);
        regions.erase(regions.begin() + other);
        // A union can reach over a third rectangle.
        Merge(regions, static_cast<int>(regions.size()));
    }
}

}  // namespace Quenby
