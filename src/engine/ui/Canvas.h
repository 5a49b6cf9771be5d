#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// A touch switch for a part of the scene: while it is disabled nothing on or below its object is hit, though all of
/// it is still drawn.
class Canvas : public Component, public HitFilter {
public:
    static void Describe(Class<Canvas, Component>& c) {}

    bool AdmitsHitAt(Vec2 point) const override { return Enabled(); }
};

/// Sizes and scales its object so that a layout made for the reference resolution fills the screen.
class CanvasScaler : public Component {
public:
    static void Describe(Class<CanvasScaler, Component>& c);

    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    /// 0 makes the reference width fill the screen, 1 the reference height.
    float Match() const { return m_Match; }
    void SetMatch(float match);

protected:
    void OnEnable() override { Fit(); }

private:
    void Fit();

    Vec2 m_ReferenceResolution = kScreenSize;
    float m_Match = 0;
};

}  // namespace Quenby
