#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// How a canvas fits a screen.
struct ScreenFit {
    static ScreenFit For(Vec2 screen, Vec2 reference);

    bool IsNotch() const { return ScreenAspect <= 0.5f; }

    bool IsPad = false;
    /// Width over height.
    float ScreenAspect = 0;
    /// For the canvas scaler: 0 matches the width, 1 the height.
    float Match = 0;
    Vec3 FullScreenScale{1};
    Vec3 FullScreenSize{0};
};

/// Fits the canvas that carries it to the screen, and keeps the result for all to read.
class ScreenAdaptCtrl : public Component {
public:
    static const ScreenFit& Fit();

    void ScreenAdapt();

private:
    void Start() override { ScreenAdapt(); }
};

}  // namespace Quenby
