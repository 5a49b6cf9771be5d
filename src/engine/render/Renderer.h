#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Quenby {

/// The largest part of a surface that has the screen's shape, in the middle of it. In pixels, y up.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;

    static Letterbox Fit(int surfaceWidth, int surfaceHeight);
    float PixelsPerUnit() const { return height / kScreenSize.y; }
    Vec2 ToScreen(Vec2 surfacePoint) const { return (surfacePoint - Vec2(x, y)) * kScreenSize / Vec2(width, height); }
    Vec2 ToSurface(Vec2 screenPoint) const { return screenPoint * Vec2(width, height) / kScreenSize + Vec2(x, y); }
};

/// Draws the current World on the surface of the current OpenGL ES 3 context, which must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Walks the scene and its passes for a surface of that size, without touching GL.
    /// False when the picture is the same as the one last drawn.
    bool Prepare(int surfaceWidth, int surfaceHeight);
    /// Draws what was prepared.
    void Draw();
    /// Returns when the drawing is done, which a surface that is never shown does not bring about.
    void Finish() const;
    /// The letterboxed part of the surface, as just drawn.
    Bitmap ReadPixels() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quenby
