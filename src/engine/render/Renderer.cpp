#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/GlPainter.h"

namespace Quenby {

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
    bool drawn = false;
};

Renderer::Renderer() : m_State(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::Prepare(int surfaceWidth, int surfaceHeight) {
    State& state = *m_State;
    const Vec2 surfaceSize(surfaceWidth, surfaceHeight);
    state.box = Letterbox::Fit(surfaceWidth, surfaceHeight);
    std::swap(state.frame, state.previous);
    state.recorder.Record(state.frame, state.box.width, state.box.height);
    state.drawn = state.drawn && state.surfaceSize == surfaceSize && state.frame == state.previous;
    state.surfaceSize = surfaceSize;
    return !state.drawn;
}

void Renderer::Draw() {
    State& state = *m_State;
    const Letterbox& box = state.box;
    state.painter.Paint(state.frame, Vec2(box.x, box.y), state.surfaceSize != Vec2(box.width, box.height));
    state.drawn = true;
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
