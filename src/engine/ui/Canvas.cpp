/*
 * Fits an object to the screen: enabling the scaler or setting either value runs Fit, which scales
 * and sizes the object.
 */
#include "engine/ui/Canvas.h"

namespace Quenby {

void CanvasScaler::Describe(Class<CanvasScaler, Component>& c) {
    c.Field("referenceResolution", &CanvasScaler::m_ReferenceResolution).Field("match", &CanvasScaler::m_Match);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    m_ReferenceResolution = resolution;
    Fit();
}

void CanvasScaler::SetMatch(float match) {
    m_Match = glm::clamp(match, 0.f, 1.f);
    Fit();
}

void CanvasScaler::Fit() {
    if (m_ReferenceResolution.x <= 0 || m_ReferenceResolution.y <= 0) Fail("The reference resolution has no area.");
    if (!Enabled()) return;
    const Vec2 fits = kScreenSize / m_ReferenceResolution;
    // A geometric blend: with fits of 2 across and 0.5 down, a match of 0.5 gives a scale of 1.
    const float scale = std::pow(fits.x, 1 - m_Match) * std::pow(fits.y, m_Match);
    GetObject().SetScale(scale);
    GetObject().SetSize(kScreenSize / scale);
}

}  // namespace Quenby
