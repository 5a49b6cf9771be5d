#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// Marks a component as a way of working a puzzle: the lock around it switches it off once it is solved.
struct PuzzleControl {
    virtual ~PuzzleControl() = default;
};

/// A piece that follows the pointer within its parent, held where it was grabbed. Subclasses decide what a drop means.
class DragBase : public Component,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public PuzzleControl {
public:
    static void Describe(Class<DragBase, Component>& c);

    /// Runs when the piece wakes, unless its puzzle has run it already.
    virtual void Init();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override {}

    /// The pointer in the parent's space.
    Vec2 PointerInParent(const PointerEvent& event) const { return m_parent->ScreenToLocal(event.position); }

    /// The limits of its anchored position.
    Vec2 m_Max{9999}, m_Min{-9999};
    Ref<Object> m_trans, m_parent;

protected:
    void Awake() override;

    Vec2 m_NowPos{0};
    Vec2 m_Offset{0};
    bool m_Init = false;
};

/// A lens dragged over a picture, showing an enlarged copy through its opening.
class MagnifierBase : public DragBase {
public:
    static void Describe(Class<MagnifierBase, DragBase>& c);

    void Init() override;
    void OnDrag(const PointerEvent& event) override;

private:
    Ref<Object> m_MaskTrans, m_BigPicTrans;
    Vec2 m_PixelRate{1};
    Vec2 m_MagnifierRegionPos{0};
};

}  // namespace Quenby
