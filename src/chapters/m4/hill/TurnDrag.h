#pragma once

#include "game/scene/DragBase.h"

namespace Quenby {

/// A handle that is dragged round its parent's pivot. It stays where it is and reports the angle swept.
class TurnDrag : public DragBase {
public:
    static void Describe(Class<TurnDrag, DragBase>& c) {}

    void OnBeginDrag(const PointerEvent& event) override { m_lastClick = PointerInParent(event); }
    void OnDrag(const PointerEvent& event) override {
        const Vec2 pointer = PointerInParent(event);
        m_lastClick = glm::mix(m_lastClick, pointer, Sweep(SignedAngle(m_lastClick, pointer)));
    }

protected:
    /// Takes a counter-clockwise sweep, and answers the share of it that is used up. The rest comes again.
    virtual float Sweep(float degrees) = 0;

    Vec2 m_lastClick{0};
};

}  // namespace Quenby
