/*
 * Works out from the screen's size how the canvas should scale, stores the result per world, where
 * Fit reads it, and sets the canvas scaler from it.
 */
#include "game/ui/ScreenAdaptCtrl.h"

#include <cctype>

#include "core/lib/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "host/Host.h"

namespace Quenby {

ScreenFit ScreenFit::For(Vec2 screen, Vec2 reference) {
    constexpr float kLongestPadRatio = 1.7f;
    constexpr Vec2 kLandscape{1136, 640};

    // The longer side is divided by the shorter, so orientation does not matter: 1024 by 768 gives
    // 1.33, a pad, and 1136 by 640 gives 1.775, not one.
    ScreenFit fit{.IsPad = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kLongestPadRatio,
                  .ScreenAspect = screen.x / screen.y,
                  .FullScreenSize = {reference, 0}};
    if (fit.ScreenAspect >= reference.x / reference.y) {
        // Reached only when the screen is at least as wide in shape as the reference; 2272 by 640
        // gives a scale of 2 and a full size of 2272 by 1280.
        const float scale = screen.x / (screen.y / kLandscape.y * kLandscape.x);
        fit.Match = 1;
        fit.FullScreenScale = {scale, scale, 1};
        fit.FullScreenSize = {kLandscape * scale, 0};
    }
    return fit;
}

const ScreenFit& ScreenAdaptCtrl::Fit() { return PerWorld<ScreenFit>(); }

void ScreenAdaptCtrl::ScreenAdapt() {
    std::string model = Host::Current().DeviceModel();
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::tolower(c); });
    LogInfo("{}", model);
    if (model.starts_with("ipad")) LogInfo("Screen adapt IPad");

    CanvasScaler& scaler = *Get<CanvasScaler>();
    // Stored first, because the next line and the log read it back through Fit.
    PerWorld<ScreenFit>() = ScreenFit::For(Object::SceneRoot().Size(), scaler.ReferenceResolution());
    scaler.SetMatch(Fit().Match);
    Log::i(fmt::format("适配 is ipad {}", Fit().IsPad ? "True" : "False"));
}

}  // namespace Quenby
