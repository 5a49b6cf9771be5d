/*
 * Places shapes in world space and gathers them into batches, so that neighbours with the same
 * state share one. The transform, alpha and clip in force at the call apply to a shape as it is
 * added, so a caller sets them first. Quads, triangles and fills all end in Append, which drops
 * what cannot show and tries to extend the last batch. Masks nest in the order BeginMask, shape,
 * EndMask, masked content, PopMask.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/time/Time.h"

namespace Quenby {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
/// In pixels: too little to see.
constexpr float kTolerance = 0.02f;
/// A picture reduced further than this shimmers without mipmaps.
constexpr float kMipmapReduction = 1.7f;

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool IsWhole(Vec2 v) { return glm::all(glm::lessThan(glm::abs(v - glm::floor(v + 0.5f)), Vec2(kTolerance))); }

// The comparison is exact. In the first case a to b runs vertically, in the second horizontally,
// so quarter turns pass if their corners come out equal, while the slightest slant fails.
bool IsUprightRectangle(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
           (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
}

/// Such a batch is kept apart from its neighbours, since the renderer may find that it hides what lies below.
bool SpansScreen(const DrawList::Batch& batch) { return batch.fillsBounds && batch.bounds.Size().x >= kScreenSize.x; }

bool Displaces(const Material* material) { return material && material->State().shader->displaces; }

}  // namespace

DrawList::Shading DrawList::Shading::Of(const Material& material) {
    Shading shading{.state = material.State()};
    for (const auto& picture : shading.state.pictures) {
        // The same texture at another revision leaves the state equal, so the revisions are summed
        // to tell the two shadings apart.
        if (picture.texture) shading.revisions += picture.texture->Revision();
    }
    // Stays 0 for other shaders, so that their lists can compare equal from one frame to the next.
    if (shading.state.shader->usesTime) shading.time = static_cast<float>(Time::Now());
    return shading;
}

void DrawList::Reset(float pixelsPerUnit) {
    m_Points.clear();
    m_Batches.clear();
    m_Shadings.clear();
    m_Masks.clear();
    m_Transform = {};
    m_Clip = kWorldRect;
    m_Alpha = 1;
    m_PixelsPerUnit = pixelsPerUnit;
    m_MaskDepth = m_ClosedBatches = 0;
    m_ShapingMask = false;
}

void DrawList::AddQuad(const Paint& paint, const Rect& rect, Color color, const Rect& uv) {
    AddQuad(paint, {{{rect.min, uv.min, color},
                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                     {rect.max, uv.max, color},
                     {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    const Point a = Place(corners[0]), b = Place(corners[1]), c = Place(corners[2]), d = Place(corners[3]);
    const Point points[] = {a, b, c, a, c, d};
    const bool upright = IsUprightRectangle(a.world, b.world, c.world, d.world);
    // A slanted quad gets at least Linear, as its sides can match in length without its pixels
    // lining up; Mipmap, being greater, is kept.
    Append(paint, points, std::max(FilterFor(paint, a, b, d), upright ? Filter::Nearest : Filter::Linear), upright);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices) {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const Point points[] = {Place(vertices[0]), Place(vertices[1]), Place(vertices[2])};
        Append(paint, points, Filter::Linear, false);
    }
}

// The corners skip Place, so neither transform nor alpha touches them, but the batch still takes
// the current clip. Opaque, not being Alpha, keeps a material's own blend from taking over.
void DrawList::AddFill(Texture& source, const Material* material, Vec2 targetSize) {
    const auto corner = [](float u, float v) {
        const Vec2 place = ScreenToWorld(Vec2(u, v) * kScreenSize);
        return Point{place, {u, v}, place, kWhite};
    };
    const Point points[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    const bool exact = source.Size() == targetSize && !Displaces(material);
    Append({&source, material, Blend::Opaque}, points, exact ? Filter::Nearest : Filter::Linear, true);
}

// Shapes added later cannot merge into batches below the returned index, so it marks a firm border
// between what came before and after.
int DrawList::Split() { return m_ClosedBatches = static_cast<int>(m_Batches.size()); }

bool DrawList::IsInSight(const Rect& rect) const {
    return m_Alpha > 0 && HasArea(Intersection(m_Transform.Bounds(rect), m_Clip));
}

void DrawList::BeginMask() {
    m_Masks.push_back({m_Batches.size(), m_Clip, m_MaskDepth});
    m_Batches.push_back({.clip = m_Clip, .maskDepth = m_MaskDepth, .shapesMask = true});
    // Without this, a plain shape could merge into the empty batch that marks the mask's start.
    Split();
    m_ShapingMask = true;
}

void DrawList::EndMask() {
    m_ShapingMask = false;
    const std::size_t first = m_Masks.back().firstBatch;
    const auto shape = std::span(m_Batches).subspan(first + 1);
    Rect bounds = shape.empty() ? Rect{} : shape[0].bounds;
    for (const Batch& batch : shape) bounds = Union(bounds, batch.bounds);
    // The marker batch and the masked content share the narrowed clip: a clip of x -10 to 10 and a
    // shape from 4 to 20 leave 4 to 10.
    m_Batches[first].clip = m_Clip = Intersection(m_Clip, bounds);

    const bool isPlainRectangle =
        shape.size() == 1 && shape[0].fillsBounds && !shape[0].texture && shape[0].shading < 0;
    if (shape.empty() || isPlainRectangle) {
        // The clip does all that the mask would.
        if (isPlainRectangle) m_Points.resize(shape[0].first);
        m_Batches.resize(first);
    } else {
        ++m_MaskDepth;
    }
    // The list may just have shrunk below the closed count, and TryExtendLast tests the two for
    // equality. The split also keeps later shapes out of the mask's shape, since shapesMask is not
    // compared there.
    Split();
}

// Restores clip and depth whether EndMask kept a mask or only a clip. A mask must be open, and the
// innermost goes first.
void DrawList::PopMask() {
    m_Clip = m_Masks.back().outerClip;
    m_MaskDepth = m_Masks.back().outerDepth;
    m_Masks.pop_back();
}

bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Point) == 3 * sizeof(Vec2) + sizeof(Pixel), "Points are compared as bytes.");
    return m_Batches == other.m_Batches && m_Shadings == other.m_Shadings && m_Points.size() == other.m_Points.size() &&
           (m_Points.empty() || !std::memcmp(m_Points.data(), other.m_Points.data(), m_Points.size() * sizeof(Point)));
}

DrawList::Point DrawList::Place(const Vertex& vertex) const {
    // A mask's shape does not fade with its tint.
    const Pixel color = m_ShapingMask ? kWhite : Pixel::From(vertex.color.WithAlpha(vertex.color.a * m_Alpha));
    return {m_Transform.Point(vertex.position), vertex.uv, vertex.position, color};
}

// Measures the two sides that meet at `corner`, in texels and in pixels. A picture of 100 by 100
// texels on 50 by 50 pixels gives 100 > 85, hence Mipmap; on 100 by 100 it is Nearest if the
// corner falls on a whole texel and a whole pixel, else Linear.
DrawList::Filter DrawList::FilterFor(const Paint& paint, const Point& corner, const Point& next,
                                     const Point& previous) const {
    if (!paint.texture) return Filter::Nearest;
    const Vec2 size = paint.texture->Size();
    const auto sides = [&](Vec2 Point::*place, Vec2 scale) {
        return Vec2(glm::length((next.*place - corner.*place) * scale),
                    glm::length((previous.*place - corner.*place) * scale));
    };
    const Vec2 texels = sides(&Point::uv, size), pixels = sides(&Point::world, Vec2(m_PixelsPerUnit));
    if (Displaces(paint.material) || paint.texture->IsRenderTexture()) return Filter::Linear;
    if (glm::all(glm::greaterThan(texels, pixels * kMipmapReduction))) return Filter::Mipmap;
    const bool exact = glm::distance(texels, pixels) < kTolerance && IsWhole(corner.uv * size) &&
                       IsWhole(WorldToScreen(corner.world) * m_PixelsPerUnit);
    return exact ? Filter::Nearest : Filter::Linear;
}

void DrawList::Append(const Paint& paint, std::span<const Point> points, Filter filter, bool isUprightRectangle) {
    Batch batch{.blend = paint.blend,
                .filter = filter,
                .clip = m_Clip,
                .maskDepth = m_MaskDepth,
                .shapesMask = m_ShapingMask,
                .fillsBounds = isUprightRectangle,
                .bounds = {points[0].world, points[0].world},
                .first = static_cast<int>(m_Points.size()),
                .count = static_cast<int>(points.size())};
    bool shows = false;
    for (const Point& point : points) {
        batch.bounds = Union(batch.bounds, {point.world, point.world});
        batch.tinted |= point.color != kWhite;
        batch.translucent |= point.color.a != kWhite.a;
        shows |= point.color.a != 0;
    }
    // Leaves before anything is stored, so a dropped shape has no trace in points, batches or
    // shadings.
    if (!shows || !HasArea(Intersection(batch.bounds, m_Clip))) return;

    if (paint.texture) {
        // Paint holds a bare pointer; the batch takes a share, so the texture lives at least as
        // long as the batch.
        batch.texture = paint.texture->shared_from_this();
        batch.revision = paint.texture->Revision();
    }
    if (paint.material) {
        batch.shading = ShadingOf(paint.material);
        if (batch.blend == Blend::Alpha) batch.blend = paint.material->State().shader->blend;
    }
    // The last batch's points end where these begin, so merging needs only a larger count.
    m_Points.insert(m_Points.end(), points.begin(), points.end());
    if (!TryExtendLast(batch)) m_Batches.push_back(std::move(batch));
}

bool DrawList::TryExtendLast(const Batch& batch) {
    if (std::ssize(m_Batches) == m_ClosedBatches) return false;
    Batch& last = m_Batches.back();
    const bool sameState = last.texture == batch.texture && last.shading == batch.shading &&
                           last.blend == batch.blend && last.clip == batch.clip && last.maskDepth == batch.maskDepth;
    if (!sameState || SpansScreen(last) || SpansScreen(batch)) return false;

    last.revision = batch.revision;
    last.filter = std::max(last.filter, batch.filter);
    last.tinted |= batch.tinted;
    last.translucent |= batch.translucent;
    last.fillsBounds = false;
    last.bounds = Union(last.bounds, batch.bounds);
    last.count += batch.count;
    return true;
}

// Looks only at the latest entry, so states in the order A, B, A make three. TryExtendLast
// compares the indexes, so a repeated state must get the same one for its shapes to merge.
int DrawList::ShadingOf(const Material* material) {
    if (m_Shadings.empty() || m_Shadings.back().state != material->State())
        m_Shadings.push_back(Shading::Of(*material));
    return static_cast<int>(m_Shadings.size()) - 1;
}

}  // namespace Quenby
