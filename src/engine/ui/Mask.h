#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Quenby {

enum class MaskShape { Rectangle, Picture };
inline Enumerators EnumeratorsOf(MaskShape) { return {{"Rectangle", 0}, {"Picture", 1}}; }

/// Clips the drawing and the hits of everything below it, to its rectangle or to the picture of its object's Image.
class Mask : public Component, public Drawable, public HitFilter {
public:
    static void Describe(Class<Mask, Component>& c);

    void SetShape(MaskShape shape) { m_Shape = shape; }
    /// Whether the graphic on its own object is drawn too.
    void SetShowGraphic(bool show) { m_ShowGraphic = show; }

    DrawScope Scope() const override;
    bool AdmitsHitAt(Vec2 point) const override;

private:
    MaskShape m_Shape = MaskShape::Rectangle;
    bool m_ShowGraphic = true;
};

}  // namespace Quenby
