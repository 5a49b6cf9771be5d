#pragma once

#include "game/scene/DragBase.h"

namespace Quenby {

/// A handle that jumps to the pointer and follows it, and tells its puzzle about the drag.
class DragBtn : public Component,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler,
                public PuzzleControl {
public:
    static void Describe(Class<DragBtn, Component>& c);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { onEndDrageEvent.Invoke(event); }

    /// With its anchored position at that moment.
    Event<Vec2> OnBeginDragEvent;
    Event<PointerEvent> OnDragEvent, onEndDrageEvent;

protected:
    void OnEnable() override;

    Ref<Object> m_RectTransform, m_Parent;
    /// The pointer in the parent's space.
    Vec2 m_NowPos{0};
};

/// A rod on a straight track, whose value runs from -1 to 1.
class PushPullRod : public DragBtn {
public:
    static void Describe(Class<PushPullRod, DragBtn>& c);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override {}
    /// Moves it without telling anyone.
    void SetStartPos(float value);
    /// Its anchored position at a value.
    Vec2 PositionAt(float value) const;

    /// With the value, for every drag event.
    Event<float> OnPushPullEvent;
    bool m_IsHorizontal = false;
    /// How far along the track, and how far aside, it stands at value 1.
    float m_PullDistance = 1, m_SlopePara = 0;
    float m_Value = 0;

protected:
    void Awake() override { m_ZeroPos = GetObject().AnchoredPosition(); }

private:
    Vec2 m_ZeroPos{0};
};

}  // namespace Quenby
