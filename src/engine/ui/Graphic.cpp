#include "engine/ui/Graphic.h"

namespace Quenby {

void Graphic::Describe(Class<Graphic, Component>& c) {
    c.Field("color", &Graphic::m_Color)
        .Field("raycast", &Graphic::m_RaycastTarget)
        .Field("hitPadding", &Graphic::m_HitPadding)
        .Field("material", &Graphic::m_Material)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

Color Graphic::DrawnColor() const {
    return {m_Color.r * m_Tint.r, m_Color.g * m_Tint.g, m_Color.b * m_Tint.b, m_Color.a * m_Tint.a};
}

bool Graphic::IsHitAt(Vec2 point) const {
    if (!m_RaycastTarget) return false;
    const Rect rect = GetObject().LocalRect();
    return Rect{rect.min - m_HitPadding, rect.max + m_HitPadding}.Contains(point);
}

void Outline::Describe(Class<Outline, Component>& c) {
    c.Field("color", &Outline::m_Color).Field("width", &Outline::m_Width);
}

}  // namespace Quenby
