#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Quenby {

/// The whole of a picture, as texture coordinates.
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// The screen in the world.
inline constexpr Rect kWorldRect{{-kScreenSize.x / 2, -kScreenSize.y / 2}, {kScreenSize.x / 2, kScreenSize.y / 2}};

/// A corner of a shape, in the space of whoever draws it. Texture coordinates run from 0 to 1, y up.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// What a shape is filled with. Without a texture it is plain colour.
struct Paint {
    Texture* texture = nullptr;
    const Material* material = nullptr;
    /// Any but Alpha holds over the material's.
    Blend blend = Blend::Alpha;
};

/// One picture as plain data: triangles in drawing order, in batches that share their state. Filling it needs no GL
/// context, and two equal lists give the same picture. Shapes of alpha 0 or out of sight are left out.
class DrawList {
public:
    /// A corner as the renderer takes it.
    struct Point {
        Vec2 world, uv, local;
        Pixel color;
    };

    /// A material's state, and all else that the picture it gives depends on.
    struct Shading {
        MaterialState state;
        int revisions = 0;
        float time = 0;

        static Shading Of(const Material& material);
        bool operator==(const Shading&) const = default;
    };

    /// How a texture is read, cheapest first. Nearest serves where its pixels fall exactly on the target's.
    enum class Filter { Nearest, Linear, Mipmap };

    struct Batch {
        Shared<Texture> texture;
        int revision = 0;
        /// An index into Shadings(), or -1.
        int shading = -1;
        Blend blend = Blend::Alpha;
        Filter filter = Filter::Nearest;
        /// In the world.
        Rect clip;
        /// How many picture masks it lies within.
        int maskDepth = 0;
        /// Part of the shape of a mask one deeper, instead of the picture. An empty such batch begins a new mask.
        bool shapesMask = false;
        /// Whether any corner is other than opaque white, and whether any is less than opaque.
        bool tinted = false, translucent = false;
        /// True for one upright rectangle that fills `bounds`.
        bool fillsBounds = false;
        Rect bounds;
        int first = 0, count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Empties it, keeping its memory.
    void Reset(float pixelsPerUnit = 1);
    /// Pixels of the window to one unit of the world.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    // Shapes.

    void AddQuad(const Paint& paint, const Rect& rect, Color color, const Rect& uv = kWholePicture);
    /// Four corners in order around the edge.
    void AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners);
    /// Three vertices to a triangle, turning either way.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices);
    /// A batch of its own that replaces the whole of a target of that many pixels.
    void AddFill(Texture& source, const Material* material, Vec2 targetSize);
    /// Ends the current batch, and returns how many there are.
    int Split();

    // State. DrawTree sets it for each object; a Drawable that changes it puts it back.

    /// From the shapes' space to the world.
    const Affine& Transform() const { return m_Transform; }
    void SetTransform(const Affine& transform) { m_Transform = transform; }
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    /// The part of the world outside which nothing is drawn.
    const Rect& Clip() const { return m_Clip; }
    void SetClip(const Rect& clip) { m_Clip = clip; }
    /// False when a rectangle in the shapes' space cannot show.
    bool IsInSight(const Rect& rect) const;

    /// What is added between BeginMask and EndMask is a shape that masks all that follows, up to PopMask.
    void BeginMask();
    void EndMask();
    void PopMask();

    // The result.

    std::span<const Point> Points() const { return m_Points; }
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const Shading> Shadings() const { return m_Shadings; }
    bool operator==(const DrawList& other) const;

private:
    struct OpenMask {
        std::size_t firstBatch;
        Rect outerClip;
        int outerDepth;
    };

    Point Place(const Vertex& vertex) const;
    Filter FilterFor(const Paint& paint, const Point& corner, const Point& next, const Point& previous) const;
    void Append(const Paint& paint, std::span<const Point> points, Filter filter, bool isUprightRectangle);
    bool TryExtendLast(const Batch& batch);
    int ShadingOf(const Material* material);

    std::vector<Point> m_Points;
    std::vector<Batch> m_Batches;
    std::vector<Shading> m_Shadings;
    std::vector<OpenMask> m_Masks;
    Affine m_Transform;
    Rect m_Clip = kWorldRect;
    float m_Alpha = 1;
    float m_PixelsPerUnit = 1;
    int m_MaskDepth = 0;
    int m_ClosedBatches = 0;
    bool m_ShapingMask = false;
};

/// What two rectangles share; its size is zero or less when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

}  // namespace Quenby
