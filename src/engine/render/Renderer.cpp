/*
 * Redraws only what differs between two recorded frames. Prepare records a Frame, compares it with
 * the one before and leaves the regions to draw in damage; Draw hands these to the painter and
 * notes them in changed, in the surface's pixels. The drawn flag links the two calls: Prepare
 * relies on the earlier frame only if Draw finished it and the surface kept its size, and Forget
 * breaks that link.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "engine/render/Damage.h"
#include "engine/render/gl/GlPainter.h"

namespace Quenby {

// For a 16 by 9 screen, a 200 by 90 surface allows a height of (1800 + 15) / 16 = 113, cut to 90,
// which gives a width of 160 and an x of 20. The least height of 2 keeps it positive on an empty
// surface, as ToScreen divides by it.
Letterbox Letterbox::Fit(int surfaceWidth, int surfaceHeight) {
    constexpr int kWidth = kScreenSize.x, kHeight = kScreenSize.y;
    // The width rounds down, so that a picture as wide as the screen leaves no column bare.
    const int height = std::max(2, std::min(surfaceHeight, (surfaceWidth * kHeight + kWidth - 1) / kWidth));
    const int width = height * kWidth / kHeight;
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

struct Renderer::State {
    FrameRecorder recorder;
    GlPainter painter;
    Frame frame, previous;
    Vec2 surfaceSize{0};
    Letterbox box;
    /// Whether the surface, or the texture, holds the picture of `previous`, or of `frame` once it is drawn.
    bool drawn = false;
    bool keepsPicture = false;
    /// What is to change, in the screen's pixels; none to draw it all.
    std::optional<std::vector<Rect>> damage;
    std::vector<Rect> changed;
};

Renderer::Renderer() : m_State(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::Prepare(int surfaceWidth, int surfaceHeight) {
    State& state = *m_State;
    const Vec2 surfaceSize(surfaceWidth, surfaceHeight);
    const Letterbox box = Letterbox::Fit(surfaceWidth, surfaceHeight);
    std::swap(state.frame, state.previous);
    state.recorder.Record(state.frame, box.width, box.height);
    // Has to be worked out before surfaceSize is overwritten below.
    const bool holdsPrevious = state.drawn && state.surfaceSize == surfaceSize;
    state.box = box;
    state.surfaceSize = surfaceSize;
    if (holdsPrevious && state.frame == state.previous) {
        // An empty list, unlike none, means that a Draw called anyway has no region to paint.
        state.damage.emplace();
        return false;
    }
    // Stays false until Draw, so a second Prepare without a Draw between them asks for the whole
    // picture instead of a difference from a frame that was not drawn.
    state.drawn = false;
    state.damage.reset();
    if (holdsPrevious) state.damage = Damage::Between(state.previous, state.frame, Vec2(box.width, box.height));
    return true;
}

void Renderer::Draw() {
    State& state = *m_State;
    const Letterbox& box = state.box;
    const Vec2 origin(box.x, box.y);
    state.painter.Paint(state.frame, {.origin = origin,
                                      .hasBars = state.surfaceSize != Vec2(box.width, box.height),
                                      .keepsPicture = state.keepsPicture,
                                      .regions = state.damage ? &*state.damage : nullptr});
    state.changed.clear();
    if (!state.damage) {
        state.changed.push_back({{0, 0}, state.surfaceSize});
    } else {
        for (const Rect& region : *state.damage) state.changed.push_back({region.min + origin, region.max + origin});
    }
    // Drawn again, the same frame changes nothing.
    state.damage.emplace();
    state.drawn = true;
}

const std::vector<Rect>& Renderer::Changed() const { return m_State->changed; }

void Renderer::Forget() {
    m_State->drawn = false;
    m_State->damage.reset();
}

void Renderer::KeepPictureInTexture(bool keeps) {
    // The other place does not hold the last picture, so nothing there can be drawn over in part.
    if (keeps != m_State->keepsPicture) Forget();
    m_State->keepsPicture = keeps;
}

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::ReadPixels() const {
    const Letterbox& box = m_State->box;
    Bitmap bitmap(box.width, box.height);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace Quenby
