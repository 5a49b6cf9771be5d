#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Fades, locks or lets the pointer through its object and all below it. Alpha alone changes no hit.
class CanvasGroup : public Component, public Drawable, public HitFilter {
public:
    static void Describe(Class<CanvasGroup, Component>& c);

    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const Object& object);

    /// Kept within [0, 1].
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = glm::clamp(alpha, 0.f, 1.f); }
    /// When false, the buttons and input fields below take hits and do nothing.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// When false, nothing below is hit.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    DrawScope Scope() const override { return {.alpha = m_Alpha}; }
    bool AdmitsHitAt(Vec2 point) const override { return m_BlocksRaycasts || !Enabled(); }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace Quenby
