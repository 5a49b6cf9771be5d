#pragma once

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Follows the pointer from frame to frame: what it hovers over, what it pressed and what it drags.
class PointerRouter {
public:
    /// Sends the handlers what this frame's input means.
    void Route(std::span<const InputEvent> events);

private:
    void Track(Vec2 position);
    void Hover(const Ref<Object>& hit);
    void Press();
    void Drag();
    void Release(bool onPurpose);
    void SendUp();
    void Scroll(Vec2 notches);

    PointerEvent m_Event;
    /// The hovered object and its ancestors.
    List<Ref<Object>> m_Hovered;
    List<Ref<Component>> m_AwaitingUp;
    Ref<Object> m_PressTarget, m_ClickTarget, m_DragTarget;
    bool m_Held = false;
    bool m_Dragging = false;
};

}  // namespace Quenby
