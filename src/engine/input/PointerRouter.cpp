/*
 * Works out from each frame's pointer position and events which handlers to call for hovering,
 * pressing, dragging, clicking and scrolling, and passes keyboard events to the focused component.
 * Route first tracks the position, which updates the hover and any drag, and then acts on the
 * events in order. A press picks its targets once and keeps them until it ends; m_Event carries
 * the shared details from call to call.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/EventSystem.h"

namespace Quenby {
namespace {

template <class Handler>
void SendTo(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // A null target is allowed, so callers can pass on the result of a search that found nothing.
    if (target) EventSystem::Send(*target, method, event);
}

void SendToFocus(const InputEvent& event) {
    const Ref<Component> focus = EventSystem::Focus();
    if (auto* handler = dynamic_cast<KeyboardHandler*>(focus.Get())) {
        RunGuarded(focus.Get(), [&] { handler->OnKeyboardEvent(event); });
    }
}

}  // namespace

void PointerRouter::Route(std::span<const InputEvent> events) {
    // During a press tracking goes on even without events, so the hover stays current when the
    // scene moves under a resting pointer.
    if (events.empty() && !m_Held) return;

    // All of a frame's moves count as one, and a press or release is always its last event.
    Track(Input::PointerPosition());
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::PointerMove: break;
            case InputEvent::Kind::PointerDown: Press(); break;
            case InputEvent::Kind::PointerUp: Release(true); break;
            case InputEvent::Kind::FocusLost:
                Release(false);
                Hover({});
                break;
            case InputEvent::Kind::Wheel: Scroll(event.wheel); break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
            case InputEvent::Kind::Text:
            case InputEvent::Kind::Composition: SendToFocus(event); break;
        }
    }
}

void PointerRouter::Track(Vec2 position) {
    m_Event.delta = position - m_Event.position;
    m_Event.position = position;
    // The hover is updated before the drag, so that drag handlers see what is under the pointer
    // now.
    Hover(EventSystem::Raycast(position));
    if (m_Held && m_Event.delta != Vec2(0)) Drag();
}

void PointerRouter::Hover(const Ref<Object>& hit) {
    m_Event.hovered = hit;
    List<Ref<Object>> chain;
    for (Ref<Object> object = hit; object; object = object->Parent()) chain.push_back(object);

    // The new chain is stored before any handler runs, and all exits go out before the enters.
    // Going from one child of a panel to its sibling sends an exit to the first and an enter to
    // the second; the panel is in both chains and hears nothing.
    const List<Ref<Object>> before = std::exchange(m_Hovered, chain);
    for (const Ref<Object>& object : before) {
        if (!chain.Contains(object)) SendTo(object, &PointerExitHandler::OnPointerExit, m_Event);
    }
    for (const Ref<Object>& object : chain) {
        if (!before.Contains(object)) SendTo(object, &PointerEnterHandler::OnPointerEnter, m_Event);
    }
}

void PointerRouter::Press() {
    // A release can get lost outside the window.
    Release(false);
    const Ref<Object> hit = m_Event.hovered;
    m_Held = true;
    m_Event.delta = Vec2(0);
    m_Event.pressPosition = m_Event.position;
    m_Event.pressed = hit;

    const Ref<Component> focus = EventSystem::Focus();
    // The focus survives a press on the focused object or anything below it; a press on nothing
    // clears it.
    if (focus && !(hit && hit->IsWithin(focus->GetObject()))) EventSystem::SetFocus({});

    m_PressTarget = EventSystem::FindHandler<PointerDownHandler>(hit);
    // An object that handles only the release can still take the press, and so gets its
    // OnPointerUp.
    if (!m_PressTarget) m_PressTarget = EventSystem::FindHandler<PointerUpHandler>(hit);
    m_ClickTarget = EventSystem::FindHandler<PointerClickHandler>(hit);
    m_DragTarget = EventSystem::FindHandler<DragHandler>(hit);
    if (m_PressTarget) {
        for (const auto& component : m_PressTarget->Components()) {
            // Collected before OnPointerDown is sent, so a component that gets switched off during
            // the press is still told of its end.
            const bool wantsUp = component->Enabled() && dynamic_cast<PointerUpHandler*>(component.get());
            if (wantsUp) m_AwaitingUp.push_back(component.get());
        }
    }
    SendTo(m_PressTarget, &PointerDownHandler::OnPointerDown, m_Event);
    SendTo(m_DragTarget, &PotentialDragHandler::OnInitializePotentialDrag, m_Event);
}

void PointerRouter::Drag() {
    if (!m_DragTarget) return;
    if (!m_Dragging) {
        const Vec2 moved = m_Event.position - m_Event.pressPosition;
        // Measured from the press position, not from the last frame: a move by (6, 8) has length
        // 10 and starts the drag, one by (6, 7) does not.
        if (glm::length(moved) < EventSystem::kDragThreshold) return;

        m_Dragging = true;
        m_ClickTarget = nullptr;
        m_Event.dragged = m_DragTarget;
        m_Event.delta = moved;
        // SendUp empties the list, so the object that loses the press here gets no second call on
        // release. When one object has both roles, its call waits for the release.
        if (m_PressTarget != m_DragTarget) SendUp();

        PointerEvent begin = m_Event;
        begin.position = m_Event.pressPosition;
        SendTo(m_DragTarget, &BeginDragHandler::OnBeginDrag, begin);
    }
    SendTo(m_DragTarget, &DragHandler::OnDrag, m_Event);
}

void PointerRouter::Release(bool onPurpose) {
    // Clearing the flag first makes a further call do nothing, so Press and FocusLost can call
    // this without checking.
    if (!std::exchange(m_Held, false)) return;

    SendUp();
    if (std::exchange(m_Dragging, false)) {
        // A press that was cut short skips the drop and the click, but the drag is still ended.
        // The drop finds its target by what is hovered now.
        if (onPurpose) SendTo(EventSystem::FindHandler<DropHandler>(m_Event.hovered), &DropHandler::OnDrop, m_Event);
        SendTo(m_DragTarget, &EndDragHandler::OnEndDrag, m_Event);
    } else if (onPurpose && m_ClickTarget == EventSystem::FindHandler<PointerClickHandler>(m_Event.hovered)) {
        // Without a click handler on either side both are null and compare equal; SendTo then does
        // nothing.
        SendTo(m_ClickTarget, &PointerClickHandler::OnPointerClick, m_Event);
    }
    // Cleared last, since the calls above still report both objects.
    m_Event.pressed = m_Event.dragged = nullptr;
}

void PointerRouter::SendUp() {
    // The list is emptied before the calls, so each entry is told at most once. Press admits only
    // components that passed the same cast, so the cast to a reference holds.
    for (const Ref<Component>& component : std::exchange(m_AwaitingUp, {})) {
        if (!component) continue;
        RunGuarded(component.Get(), [&] { dynamic_cast<PointerUpHandler&>(*component).OnPointerUp(m_Event); });
    }
}

void PointerRouter::Scroll(Vec2 notches) {
    // A copy takes the notches, so they do not linger in m_Event for later handlers.
    PointerEvent event = m_Event;
    event.scroll = notches;
    SendTo(EventSystem::FindHandler<ScrollHandler>(event.hovered), &ScrollHandler::OnScroll, event);
}

}  // namespace Quenby
