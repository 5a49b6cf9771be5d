#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Class.h"

namespace Quenby {

class Object;
struct InputEvent;

/// What a pointer handler is told. Positions are screen points: `Object::ScreenToLocal` converts them.
struct PointerEvent {
    /// So that an event can carry one to what a template binds to it. The objects stay out of it.
    static void Describe(Class<PointerEvent>& c) {
        c.Field("position", &PointerEvent::position)
            .Field("delta", &PointerEvent::delta)
            .Field("pressPosition", &PointerEvent::pressPosition)
            .Field("scroll", &PointerEvent::scroll);
    }

    Vec2 position{0};
    /// The movement since the last event of the drag, or since the last frame outside one.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel.
    Vec2 scroll{0};
    /// The topmost hit under the pointer, if any.
    Ref<Object> hovered;
    /// The topmost hit when the press began.
    Ref<Object> pressed;
    /// The object that is being dragged, if any.
    Ref<Object> dragged;
};

// A component takes pointer events by also deriving, publicly, from the interfaces below. An event goes to the topmost
// hit or, failing a handler there, to its nearest ancestor with one that is enabled.

/// A press and its release over the same handler, with no drag between them.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is and even if the object was switched off since:
/// on release, on loss of focus, or when another object's drag takes the press over.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer came over the object or something below it, pressed or not.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A press that would drag this object if the pointer moved.
struct PotentialDragHandler {
    virtual ~PotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;
};

/// The press moved past the threshold. `position` is still where it was pressed, so that a grab offset taken here
/// is exact; `delta` is the way it has come, and the first OnDrag follows at once.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// At most once a frame, and only when the pointer moved. This is the interface that makes an object draggable.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Something was dragged here and let go; its own OnEndDrag follows.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A component that can hold the keyboard: see EventSystem::SetFocus.
struct KeyboardHandler {
    virtual ~KeyboardHandler() = default;
    /// A key, typed text or a composition.
    virtual void OnKeyboardEvent(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

/// A component that gives its object a shape for the pointer to hit.
struct HitShape {
    virtual ~HitShape() = default;
    /// `point` is in the object's own space.
    virtual bool IsHitAt(Vec2 point) const = 0;
};

/// A component that can keep the pointer from its object and all below it. It is asked whether enabled or not.
struct HitFilter {
    virtual ~HitFilter() = default;
    /// `point` is in the object's own space.
    virtual bool AdmitsHitAt(Vec2 point) const = 0;
};

}  // namespace Quenby
