#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Quenby {

/// What images and texts share: a colour, a material, and a rectangle that takes the pointer. One of alpha 0 still
/// takes hits; a disabled one is neither drawn nor hit.
class Graphic : public Component, public Drawable, public HitShape, public LayoutSource {
public:
    static void Describe(Class<Graphic, Component>& c);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    /// Multiplies the colour when it is drawn. It is how a button shows its state without touching the colour.
    void SetTint(Color tint) { m_Tint = tint; }
    Color DrawnColor() const;

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool takesHits) { m_RaycastTarget = takesHits; }
    /// How far beyond its rectangle it is still hit, on every side.
    float HitPadding() const { return m_HitPadding; }
    void SetHitPadding(float padding) { m_HitPadding = padding; }
    /// The rectangle that takes hits, in the object's own space.
    Rect HitRect() const;

    /// Shared with every graphic that names it; empty for plain drawing.
    const Shared<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Shared<Material> material) { m_Material = std::move(material); }

    bool IsHitAt(Vec2 point) const override;

protected:
    void OnEnable() override { Layout::MarkDirty(GetObject()); }
    void OnDisable() override { Layout::MarkDirty(GetObject()); }

private:
    Color m_Color;
    Color m_Tint;
    bool m_RaycastTarget = true;
    float m_HitPadding = 0;
    /// Left, top, right, bottom: how much of each edge takes no hits. A negative number adds to the edge.
    Vec4 m_HitInsets{0};
    Shared<Material> m_Material;
};

/// While it is enabled, the graphic on its object has a rim.
class Outline : public Component {
public:
    static void Describe(Class<Outline, Component>& c);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }

private:
    Color m_Color = Color::Black();
    float m_Width = 2;
};

}  // namespace Quenby
