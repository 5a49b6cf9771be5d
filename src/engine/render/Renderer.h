#pragma once

#include <memory>
#include <vector>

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

/// Draws the current World on the surface of the current OpenGL ES 3 context, which must outlive it. A frame costs
/// what changed: only the parts of the screen that differ from the picture last drawn are drawn again, over it. So it
/// takes the surface, or its own texture, to hold that picture still, with nothing else drawn on it in between.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Walks the scene and its passes for a surface of that size, without touching GL.
    /// False when the picture is the same as the one last drawn.
    bool Prepare(int surfaceWidth, int surfaceHeight);
    /// Draws what was prepared: what changed since the picture last drawn, or all of it.
    void Draw();
    /// The parts of the picture that the last Draw drew again, in the surface's pixels, y up; the whole surface when
    /// it drew all. A picture kept in a texture is copied onto the surface whole all the same.
    const std::vector<Rect>& Changed() const;
    /// Takes it that the picture last drawn is lost, so that the next Draw draws everything: after the surface was
    /// shown in a way that does not keep it, was drawn on by anyone else, or anything else it cannot know about.
    void Forget();
    /// For a surface that loses what was drawn on it once it is shown: the picture is kept in a texture, drawn in part
    /// there, and copied whole onto the surface by each Draw.
    void KeepPictureInTexture(bool keeps);
    /// Returns when the drawing is done, which a surface that is never shown does not bring about.
    void Finish() const;
    /// The letterboxed part of the surface, as just drawn.
    Bitmap ReadPixels() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quenby
