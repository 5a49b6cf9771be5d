/*
 * Draws a picture or a plain rectangle and decides where it is hit. Draw takes the picture's
 * rectangle, lays down an outline first if there is one, and hands both to DrawShape, which picks
 * nine slices, a whole quad, a pie or a bar. IsHitAt starts from the base class's rectangle and,
 * when a threshold is set, reads the sprite's alpha through the same Slices that place its pieces,
 * so hits agree with what a sliced picture shows. Layout sees only the sprite and the type,
 * through Measure.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

constexpr float kDiagonal = 0.70710678f;
constexpr std::array<Vec2, 8> kCompass{{{1, 0},
                                        {kDiagonal, kDiagonal},
                                        {0, 1},
                                        {-kDiagonal, kDiagonal},
                                        {-1, 0},
                                        {-kDiagonal, -kDiagonal},
                                        {0, -1},
                                        {kDiagonal, -kDiagonal}}};

/// Draws a picture's shape in the tint alone, which a tint that multiplies cannot do.
struct Silhouette {
    static constexpr const char* kSource =
        "vec4 Shade() { return vec4(vColor.rgb, vColor.a * Sample(_MainTex, vUv).a); }";
    Material material{"silhouette", {.shader = std::make_shared<Shader>(Shader{"silhouette", kSource})}};
};

/// The four lines, along each axis, that cut a picture into corners, edges and a middle.
struct Slices {
    std::array<Vec2, 4> places, uvs;

    Slices(const Rect& rect, const Border& border, Vec2 spriteSize) {
        const Vec2 low{border.left, border.bottom};
        const Vec2 high{border.right, border.top};
        // Borders give way together where the rectangle is too small for them.
        const Vec2 squeeze = glm::min(Vec2(1), rect.Size() / glm::max(low + high, Vec2(1)));
        // Borders of 30 and 30 in a width of 40 are squeezed by 2/3 to 20 each. The uvs below keep
        // the full border, so corners shrink and are not cropped.
        places = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
        uvs = {Vec2(0), low / spriteSize, 1.f - high / spriteSize, Vec2(1)};
    }

    // Expects a place within the rectangle. Places 0, 8, 92, 100 with uvs 0, 0.25, 0.75, 1 turn 50
    // into 0.25 + 0.5 * 42 / 84 = 0.5. A band without width is passed over before its zero length
    // could divide, and the far edge itself gives 1.
    float UvAt(Axis axis, float place) const {
        for (int i = 0; i < 3; ++i) {
            const float from = places[i][axis];
            const float to = places[i + 1][axis];
            if (place < to) return glm::mix(uvs[i][axis], uvs[i + 1][axis], (place - from) / (to - from));
        }
        return 1;
    }

    void Draw(DrawList& list, const Paint& paint, Color color) const {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Rect piece{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
                const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
                if (HasArea(piece)) list.AddQuad(paint, piece, color, uv);
            }
        }
    }
};

Vec2 PointIn(const Rect& rect, Vec2 fractions) { return rect.min + rect.Size() * fractions; }

void DrawBar(DrawList& list, const Paint& paint, const Rect& rect, Color color, Axis axis, float from, float to) {
    // The same fractions serve as place and as uv, so a bar cuts the picture off and does not
    // squash it.
    Rect part = kWholePicture;
    part.min[axis] = from;
    part.max[axis] = to;
    list.AddQuad(paint, {PointIn(rect, part.min), PointIn(rect, part.max)}, color, part);
}

/// A fan around the centre, an eighth of a turn at a time so that no triangle cuts a corner.
void DrawPie(DrawList& list, const Paint& paint, const Rect& rect, Color color, float degrees, bool clockwise) {
    constexpr float kStep = 45;
    const auto vertex = [&](Vec2 uv) { return Vertex{PointIn(rect, uv), uv, color}; };
    const auto onEdge = [&](float angle) {
        const Vec2 direction{std::sin(angle * kDegToRad) * (clockwise ? 1 : -1), std::cos(angle * kDegToRad)};
        // Dividing by the longer side pushes the point from the circle out to the square: 45
        // degrees clockwise gives (1, 1), the top right corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // 100 degrees make three triangles, ending at 45, 90 and 100; 0 degrees make none.
    for (int step = 0; step * kStep < degrees; ++step) {
        const float angle = step * kStep;
        const std::array triangle{vertex(Vec2(0.5f)), onEdge(angle), onEdge(std::min(angle + kStep, degrees))};
        list.AddTriangles(paint, triangle);
    }
}

}  // namespace

void Image::Describe(Class<Image, Graphic>& c) {
    c.Field("sprite", &Image::m_Sprite)
        .Field("type", &Image::m_Type)
        .Field("fillMethod", &Image::m_FillMethod)
        .Field("fillReversed", &Image::m_FillReversed)
        .Field("fillAmount", &Image::m_FillAmount)
        .Field("preserveAspect", &Image::m_PreserveAspect)
        .Field("alphaHit", &Image::m_AlphaHitThreshold)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Shared<Sprite> sprite) { Layout::Change(*this, m_Sprite, std::move(sprite)); }

void Image::SetNativeSize() {
    if (m_Sprite) GetObject().SetSize(m_Sprite->Size());
}

void Image::SetType(ImageType type) { Layout::Change(*this, m_Type, type); }

void Image::SetFillMethod(FillMethod method, bool reversed) {
    m_FillMethod = method;
    m_FillReversed = reversed;
}

// Written so that a NaN becomes 0 as well. Measure does not read the fill, so no layout is
// involved.
void Image::SetFillAmount(float amount) { m_FillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

Rect Image::PictureRect() const {
    const Rect rect = GetObject().LocalRect();
    if (!m_PreserveAspect || !m_Sprite || m_Type == ImageType::Sliced) return rect;
    // The smaller ratio wins: a 50 by 50 sprite in 200 by 100 gives fits of 4 and 2, hence 100 by
    // 100, set around the pivot as the origin of local space.
    const Vec2 fit = rect.Size() / m_Sprite->Size();
    const Vec2 size = m_Sprite->Size() * std::min(fit.x, fit.y);
    const Vec2 min = -size * GetObject().Pivot();
    return {min, min + size};
}

// Needs a sprite when the type is Sliced; both callers check for one first.
Border Image::SlicedBorder() const { return m_Type == ImageType::Sliced ? m_Sprite->GetBorder() : Border{}; }

float Image::PictureAlphaAt(Vec2 point) const {
    const Rect rect = PictureRect();
    if (!rect.Contains(point)) return 0;
    if (!m_Sprite) return 1;
    const Slices slices(rect, SlicedBorder(), m_Sprite->Size());
    return m_Sprite->AlphaAt({slices.UvAt(kAxisX, point.x), slices.UvAt(kAxisY, point.y)});
}

bool Image::IsHitAt(Vec2 point) const {
    if (!Graphic::IsHitAt(point)) return false;
    if (m_AlphaHitThreshold <= 0 || !m_Sprite) return true;

    // The threshold is above 0 here, so places outside the picture, with their alpha of 0, are
    // never solid.
    const auto isSolid = [this](Vec2 place) { return PictureAlphaAt(place) >= m_AlphaHitThreshold; };
    if (isSolid(point)) return true;
    // The padding is searched in rings, close enough together to meet a thin stroke.
    constexpr float kRingSpacing = 3;
    // A padding of 7 tries the radii 7, 4 and 1, in eight directions each.
    for (int ring = 0; ring * kRingSpacing < HitPadding(); ++ring) {
        const float radius = HitPadding() - ring * kRingSpacing;
        if (std::ranges::any_of(kCompass, [&](Vec2 way) { return isSolid(point + way * radius); })) return true;
    }
    return false;
}

LayoutSize Image::Measure(Axis axis) const {
    if (!m_Sprite) return {};
    if (m_Type != ImageType::Sliced) return {.preferred = m_Sprite->Size()[axis]};
    const Border& border = m_Sprite->GetBorder();
    // The middle can stretch to any length, so only the borders are asked for.
    return {.preferred = axis == kAxisX ? border.left + border.right : border.top + border.bottom};
}

void Image::Draw(DrawList& list) {
    const Color color = DrawnColor();
    if (color.a <= 0) return;
    const Rect rect = PictureRect();
    if (!HasArea(rect)) return;

    Texture* texture = m_Sprite ? m_Sprite->GetTexture().Get() : nullptr;
    if (const Outline* outline = GetObject().TryGet<Outline>(); outline && outline->Enabled()) {
        // Without a texture the quad is plain already, so the rim colour needs no silhouette.
        const Paint rim{.texture = texture, .material = texture ? &PerWorld<Silhouette>().material : nullptr};
        const Color rimColor = outline->GetColor().WithAlpha(outline->GetColor().a * color.a);
        // Eight shifted copies, drawn before the picture so that it lies on top of them.
        for (const Vec2 way : kCompass) {
            const Vec2 offset = way * outline->Width();
            DrawShape(list, rim, {rect.min + offset, rect.max + offset}, rimColor);
        }
    }
    DrawShape(list, {.texture = texture, .material = GetMaterial().Get()}, rect, color);
}

void Image::DrawShape(DrawList& list, const Paint& paint, const Rect& rect, Color color) const {
    if (m_Type == ImageType::Sliced && m_Sprite) {
        Slices(rect, SlicedBorder(), m_Sprite->Size()).Draw(list, paint, color);
    } else if (m_Type != ImageType::Filled || m_FillAmount >= 1) {
        list.AddQuad(paint, rect, color);
    } else if (m_FillMethod == FillMethod::Radial) {
        DrawPie(list, paint, rect, color, m_FillAmount * 360, !m_FillReversed);
    } else if (m_FillAmount > 0) {
        const Axis axis = m_FillMethod == FillMethod::Horizontal ? kAxisX : kAxisY;
        // Reversed, an amount of 0.25 shows the part from 0.75 to 1.
        const float from = m_FillReversed ? 1 - m_FillAmount : 0;
        DrawBar(list, paint, rect, color, axis, from, from + m_FillAmount);
    }
}

}  // namespace Quenby
