/*
 * Works out the colour a graphic is drawn in and the padded, inset rectangle in which it takes
 * hits.
 */
#include "engine/ui/Graphic.h"

namespace Quenby {

void Graphic::Describe(Class<Graphic, Component>& c) {
    c.Field("color", &Graphic::m_Color)
        .Field("raycast", &Graphic::m_RaycastTarget)
        .Field("hitPadding", &Graphic::m_HitPadding)
        .Field("hitInsets", &Graphic::m_HitInsets)
        .Field("material", &Graphic::m_Material)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

Color Graphic::DrawnColor() const {
    return {m_Color.r * m_Tint.r, m_Color.g * m_Tint.g, m_Color.b * m_Tint.b, m_Color.a * m_Tint.a};
}

Rect Graphic::HitRect() const {
    const Rect rect = GetObject().LocalRect();
    // Padding cancels inset: a left inset of 4 with a padding of 10 becomes -6, which moves the
    // left edge out by 6.
    const Vec4 insets = m_HitInsets - m_HitPadding;
    // Left and bottom move the low corner, right and top the high one.
    return {rect.min + Vec2(insets[0], insets[3]), rect.max - Vec2(insets[2], insets[1])};
}

bool Graphic::IsHitAt(Vec2 point) const { return m_RaycastTarget && HitRect().Contains(point); }

void Outline::Describe(Class<Outline, Component>& c) {
    c.Field("color", &Outline::m_Color).Field("width", &Outline::m_Width);
}

}  // namespace Quenby
