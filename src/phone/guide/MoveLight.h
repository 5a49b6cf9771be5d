#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/scene/DragBase.h"

namespace Quenby {

/// A circle of light that the player drags across a dark room.
class MoveLight : public DragBase {
public:
    static void Describe(Class<MoveLight, DragBase>& c);

    /// Puts the light there at once.
    void InitClick(float Pos_x, float Pos_y, float Radius);
    /// The light is centred on the pointer, wherever it was grabbed.
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    /// The darkness, with the hole shader for a material.
    Ref<Image> m_Mask;
    /// These two sway and breathe.
    Ref<Object> m_Light;
    Ref<Image> m_BlackEffect;
    /// Marks where the light is.
    Ref<Object> m_FingerTrans;
    Vec2 m_InitPos{0};
    float m_TargetRadius = 240;
    Shared<Material> m_Material;
    Tween m_LightRotate, m_BlackFade;
};

/// Lies over a dark room, and lets taps reach its buttons and item operations only near the light.
class LightMask : public Component, public PointerClickHandler {
public:
    static void Describe(Class<LightMask, Component>& c);

    void OnPointerClick(const PointerEvent& event) override;

    /// A tap has been passed on.
    bool isOperation = false;

private:
    /// The light's marker, a sibling.
    Ref<Object> m_FingerTrans;
    float m_ClickScope = 240;
};

}  // namespace Quenby
