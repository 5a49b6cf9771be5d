/*
 * Moves a hole of light through a dark picture and lets taps through only near it. Dragging
 * updates the shader's centre and a marker object together, and the mask measures each tap from
 * that marker, so the marker is what links the two classes. The size of the light and the reach of
 * a tap are separate fields, both 240 by default; changing one alone makes the lit area and the
 * tappable area differ.
 */
#include "phone/guide/MoveLight.h"

#include "engine/input/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/operations/OperationItem.h"
#include "game/ui/OwnMaterial.h"
#include "game/ui/UIRoot.h"
#include "phone/guide/Guide.h"

namespace Quenby {
namespace {

constexpr float kSwayAngle = 3, kSwayTime = 2;
constexpr float kBreathAlpha = 0.2f, kBreathTime = 1.5f;
constexpr const char* kTooDarkTip = "TopTips_6131";

Tween ToAndFro(const Tween& tween) { return tween.SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo); }

/// False when the object has nothing to take it.
bool PassTap(const Object& object, const PointerEvent& event) {
    if (const auto button = object.Get<Button>(); button && button->Enabled()) {
        button->onClick.Invoke();
        return true;
    }
    if (const auto operation = object.Get<OperationItem>(); operation && operation->Enabled()) {
        operation->OnPointerClick(event);
        return true;
    }
    return false;
}

}  // namespace

void MoveLight::Describe(Class<MoveLight, DragBase>& c) {
    c.Field("m_Mask", &MoveLight::m_Mask)
        .Field("m_Light", &MoveLight::m_Light)
        .Field("m_BlackEffect", &MoveLight::m_BlackEffect)
        .Field("m_FingerTrans", &MoveLight::m_FingerTrans)
        .Field("m_InitPos", &MoveLight::m_InitPos)
        .Field("m_TargetRadius", &MoveLight::m_TargetRadius);
}

// The material and the endless tweens are made once, on the first enable; later ones only restart
// the tweens. The light returns to its first position each time.
void MoveLight::OnEnable() {
    if (!m_Material) {
        m_Material = OwnMaterial(*m_Mask);
        m_LightRotate = ToAndFro(Tweens::Rotate(m_Light, kSwayAngle, kSwayTime));
        m_BlackFade = ToAndFro(Tweens::Fade(m_BlackEffect, kBreathAlpha, kBreathTime));
    }
    InitClick(m_InitPos.x, m_InitPos.y, m_TargetRadius);
    m_LightRotate.Restart();
    m_BlackFade.Restart();
}

void MoveLight::InitClick(float Pos_x, float Pos_y, float Radius) {
    GetObject().SetActive(true);
    // Marker and hole must get the same position, or taps would be measured from a place other
    // than the one that is lit.
    m_FingerTrans->SetAnchoredPosition({Pos_x, Pos_y});
    m_Material->SetVector(HoleShader::kCentre, {Pos_x, Pos_y, 0, 0});
    m_Material->SetFloat(HoleShader::kRadius, Radius);
}

void MoveLight::OnDrag(const PointerEvent& event) {
    // The limits hold the centre of the light, so its rim may reach beyond them.
    m_NowPos = glm::clamp(PointerInParent(event), m_Min, m_Max);
    InitClick(m_NowPos.x, m_NowPos.y, m_TargetRadius);
}

void LightMask::Describe(Class<LightMask, Component>& c) {
    c.Field("m_FingerTrans", &LightMask::m_FingerTrans).Field("m_ClickScope", &LightMask::m_ClickScope);
}

void LightMask::OnPointerClick(const PointerEvent& event) {
    // The marker's position is relative to the shared parent, so the tap is converted into the
    // parent's space.
    const Vec2 tap = GetObject().Parent()->ScreenToLocal(event.position);
    if (glm::distance(tap, m_FingerTrans->AnchoredPosition()) > m_ClickScope) {
        return UIRoot::Instance().ShowTop(kTooDarkTip);
    }
    for (const Ref<Object>& hit : EventSystem::RaycastAll(event.position)) {
        // Hits that take no tap are passed over, and the first that does ends the search, so one
        // tap sets off one thing at most.
        if (!PassTap(*hit, event)) continue;
        isOperation = true;
        return;
    }
}

}  // namespace Quenby
