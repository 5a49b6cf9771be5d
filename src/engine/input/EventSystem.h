#pragma once

#include <functional>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Finds what lies under the pointer and turns the pointer's input into calls of the handlers in Pointer.h.
/// Handlers run guarded, and may destroy or deactivate anything.
class EventSystem {
public:
    /// How far, in screen units, a press must move to become a drag.
    static constexpr float kDragThreshold = 10;

    /// Every object that is hit at a screen point, topmost first.
    static List<Ref<Object>> RaycastAll(Vec2 screenPoint);
    /// The topmost of them.
    static Ref<Object> Raycast(Vec2 screenPoint);
    /// Whether the object is among them.
    static bool IsHit(const Object& object, Vec2 screenPoint);
    /// The object whose handlers would get a click, or a drag, that began at that point.
    static Ref<Object> ClickTargetAt(Vec2 screenPoint);
    static Ref<Object> DragTargetAt(Vec2 screenPoint);

    /// Calls the enabled handlers of one object, not of its parents; false when it has none:
    ///
    ///     EventSystem::Send(*hits[1], &PointerClickHandler::OnPointerClick, event);
    template <class Handler>
    static bool Send(Object& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
        List<Ref<Component>> handlers;
        for (const auto& component : target.Components()) {
            if (IsReady<Handler>(*component)) handlers.push_back(component.get());
        }
        for (const Ref<Component>& handler : handlers) {
            if (!handler || !handler->IsActiveAndEnabled()) continue;
            RunGuarded(handler.Get(), [&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
        }
        return !handlers.empty();
    }

    /// Whether the object has an enabled handler of one of these kinds.
    template <class... Handlers>
    static bool Handles(const Object& object) {
        for (const auto& component : object.Components()) {
            if ((IsReady<Handlers>(*component) || ...)) return true;
        }
        return false;
    }

    /// The object itself or its nearest ancestor with an enabled handler of one of these kinds.
    template <class... Handlers>
    static Ref<Object> FindHandler(Ref<Object> object) {
        while (object && !Handles<Handlers...>(*object)) object = object->Parent();
        return object;
    }

    /// The KeyboardHandler that gets what is typed, if any. A press outside its object takes the focus away.
    static Ref<Component> Focus();
    static void SetFocus(Ref<Component> component);

    /// For what is drawn over the scene and reads the input itself: where `covers` says so, nothing is hit.
    static void SetOverlay(std::function<bool(Vec2 screenPoint)> covers);

private:
    template <class Handler>
    static bool IsReady(const Component& component) {
        return component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component);
    }
};

}  // namespace Quenby
