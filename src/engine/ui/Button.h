#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Quenby {

/// Raises `onClick` for a tap on any graphic on or below its object, and tints one graphic while it is held.
class Button : public Component,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    static void Describe(Class<Button, Component>& c);

    /// One that is not interactable still takes the tap, and does nothing with it.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled, and under no canvas group that forbids it.
    bool CanBePressed() const;
    /// The graphic that is tinted: the one that the template names, else the one on its own object.
    Ref<Graphic> TargetGraphic() const { return m_Target ? m_Target : Get<Graphic>(); }

    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState();

    bool m_Interactable = true;
    Ref<Graphic> m_Target;
    Color m_PressedTint{0.8f, 0.8f, 0.8f, 1};
    Color m_DisabledTint{0.8f, 0.8f, 0.8f, 1};
    bool m_Held = false;
    bool m_SlidOff = false;
};

}  // namespace Quenby
