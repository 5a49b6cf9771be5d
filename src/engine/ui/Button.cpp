/*
 * Turns pointer events into clicks and a tint. The handlers only note whether the button is held
 * and whether the pointer has slid off, and ShowState works out the tint from these notes afresh,
 * so each change of them has to be followed by a call to it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Quenby {

void Button::Describe(Class<Button, Component>& c) {
    c.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::m_Interactable)
        .Field("target", &Button::m_Target)
        .Field("pressedTint", &Button::m_PressedTint)
        .Field("disabledTint", &Button::m_DisabledTint)
        .Method("SetInteractable", &Button::SetInteractable);
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowState();
}

bool Button::CanBePressed() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (CanBePressed()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& event) {
    // Decided at the press: a button that becomes pressable under a resting finger shows nothing
    // until the next press.
    m_Held = CanBePressed();
    m_SlidOff = false;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent& event) {
    m_Held = false;
    ShowState();
}

void Button::OnPointerEnter(const PointerEvent& event) {
    m_SlidOff = false;
    ShowState();
}

// Still held, so sliding back on tints it again.
void Button::OnPointerExit(const PointerEvent& event) {
    m_SlidOff = true;
    ShowState();
}

void Button::OnDisable() {
    m_Held = false;
    ShowState();
}

void Button::ShowState() {
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic) return;
    // Goes before being held. A canvas group that forbids interaction does not bring on this tint.
    if (Enabled() && !m_Interactable) {
        graphic->SetTint(m_DisabledTint);
    } else {
        graphic->SetTint(m_Held && !m_SlidOff ? m_PressedTint : Color::White());
    }
}

}  // namespace Quenby
