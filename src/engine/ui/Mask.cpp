/*
 * Turns the mask's settings into a drawing scope and decides whether a point may be hit.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Image.h"

namespace Quenby {

void Mask::Describe(Class<Mask, Component>& c) {
    c.Field("shape", &Mask::m_Shape).Field("showGraphic", &Mask::m_ShowGraphic);
}

DrawScope Mask::Scope() const {
    return {.mask = m_Shape == MaskShape::Picture ? DrawScope::Mask::Picture : DrawScope::Mask::Rectangle,
            .showOwnPicture = m_ShowGraphic};
}

bool Mask::AdmitsHitAt(Vec2 point) const {
    constexpr float kLeastVisibleAlpha = 0.1f;
    // A disabled mask holds back no hits.
    if (!Enabled()) return true;
    if (!GetObject().LocalRect().Contains(point)) return false;
    // Without an Image, a picture mask tests hits by the rectangle alone.
    const Image* picture = m_Shape == MaskShape::Picture ? GetObject().TryGet<Image>() : nullptr;
    return !picture || picture->PictureAlphaAt(point) >= kLeastVisibleAlpha;
}

}  // namespace Quenby
