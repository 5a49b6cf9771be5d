/*
 * Records a frame as one DrawList plus steps, each of which draws a range of batches into a
 * target. The scene and the overlay are listed first; then each camera stage draws up to its end,
 * runs its passes and hands on the picture that later batches go over. Blits append their batches
 * behind the scene's. The Graphics functions reach the recorder through a per-world pointer that
 * is set only while the stages run.
 */
#include "engine/render/Frame.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Recording {
    FrameRecorder* recorder = nullptr;
};

FrameRecorder& CurrentRecorder() {
    FrameRecorder* recorder = PerWorld<Recording>().recorder;
    if (!recorder) Fail("Blit and temporary textures can be used only in OnRenderImage.");
    return *recorder;
}

std::vector<ScreenPass*> ActivePasses(const Camera& camera) {
    std::vector<ScreenPass*> passes;
    for (const auto& component : camera.GetObject().Components()) {
        auto* pass = dynamic_cast<ScreenPass*>(component.get());
        if (pass && component->Enabled() && pass->IsPassActive()) passes.push_back(pass);
    }
    return passes;
}

}  // namespace

/// A camera's work on the picture as it is after `endBatch` batches.
struct FrameRecorder::Stage {
    const Camera* camera;
    std::vector<ScreenPass*> passes;
    int endBatch;
};

void FrameRecorder::Record(Frame& frame, int width, int height) {
    if (!m_Screen || m_Screen->Size() != Vec2(width, height)) m_Screen = Texture::CreateRenderTexture(width, height);
    const float pixelsPerUnit = height / kScreenSize.y;
    m_Frame = &frame;
    frame.screen = m_Screen;
    frame.steps.clear();
    frame.list.Reset(pixelsPerUnit);
    const std::vector<Stage> stages = WalkScene();
    PerWorld<Overlay>().draw.CallGuarded(frame.list);
    // Taken before the passes add batches. With 10 scene batches, a camera ending at 6 and one
    // blit, the steps are 0 to 6, the blit's 10 to 11, then 6 to 10 over the result.
    const int sceneEnd = frame.list.Split();

    Shared<Texture> picture = stages.empty() ? m_Screen : Lend(width, height);
    int drawn = 0;
    const auto drawUpTo = [&](int end) {
        // Of the scene's steps only the first clears; a later one would wipe what the passes made.
        frame.steps.push_back({picture, drawn, end, Vec2(pixelsPerUnit), frame.steps.empty()});
        drawn = end;
    };
    PerWorld<Recording>().recorder = this;
    for (const Stage& stage : stages) {
        drawUpTo(stage.endBatch);
        picture = RunStage(stage, picture, &stage == &stages.back());
    }
    PerWorld<Recording>().recorder = nullptr;
    drawUpTo(sceneEnd);

    // Textures not lent in this frame are dropped, and the rest are free again even if a pass did
    // not release them.
    std::erase_if(m_Temporaries, [](const Temporary& temporary) { return !temporary.used; });
    for (Temporary& temporary : m_Temporaries) temporary.lent = temporary.used = false;
}

std::vector<FrameRecorder::Stage> FrameRecorder::WalkScene() {
    const List<Ref<Camera>>& cameras = Camera::All();
    std::vector<View> views;
    for (const Ref<Camera>& camera : cameras) views.push_back({camera->ViewRoot().Get(), camera->ViewTransform()});
    DrawTree(Object::SceneRoot(), m_Frame->list, views);

    std::vector<Stage> stages;
    for (int i = 0; i < cameras.Count(); ++i) {
        // A camera without a view object takes in the whole scene. A view left at -1 was not
        // drawn, so its camera gets no stage.
        const int endBatch = views[i].root ? views[i].endBatch : m_Frame->list.Split();
        Stage stage{cameras[i].Get(), ActivePasses(*cameras[i]), endBatch};
        if (endBatch >= 0 && (!stage.passes.empty() || stage.camera->TargetTexture())) stages.push_back(stage);
    }
    // Steps go forward through the list, so stages need rising ends; those with equal ends keep
    // the cameras' order.
    std::ranges::stable_sort(stages, {}, &Stage::endBatch);
    return stages;
}

Shared<Texture> FrameRecorder::RunStage(const Stage& stage, Shared<Texture> picture, bool isLast) {
    const Shared<Texture>& cameraTarget = stage.camera->TargetTexture();
    for (ScreenPass* pass : stage.passes) {
        // Saves a copy by letting the very last pass write to the screen itself.
        const bool endsOnScreen = isLast && pass == stage.passes.back() && !cameraTarget;
        const Shared<Texture> result = endsOnScreen ? m_Screen : Lend(picture->Width(), picture->Height());
        // When RunGuarded returns false, the picture goes on as it was, replacing whatever the
        // pass had put there.
        if (!RunGuarded(stage.camera, [&] { pass->OnRenderImage(picture, result); })) Blit(picture, result);
        // Taken back at once, so a chain of simple passes can alternate between two textures.
        TakeBack(picture);
        picture = result;
    }
    if (cameraTarget) Blit(picture, cameraTarget);
    if (isLast && picture != m_Screen) Blit(picture, m_Screen);
    return isLast ? m_Screen : picture;
}

void FrameRecorder::Blit(const Shared<Texture>& source, const Shared<Texture>& target,
                         const Shared<Material>& material) {
    if (!target->IsRenderTexture() || target == source) Fail("A Blit needs a render texture other than its source.");
    const int first = m_Frame->list.Split();
    m_Frame->list.AddFill(*source, material.Get(), target->Size());
    m_Frame->steps.push_back({target, first, m_Frame->list.Split(), target->Size() / kScreenSize});
}

Shared<Texture> FrameRecorder::Lend(int width, int height) {
    // Only an exact size fits, and a reused texture is not cleared.
    auto free = std::ranges::find_if(m_Temporaries, [&](const Temporary& temporary) {
        return !temporary.lent && temporary.texture->Size() == Vec2(width, height);
    });
    if (free == m_Temporaries.end()) free = m_Temporaries.insert(free, {Texture::CreateRenderTexture(width, height)});
    free->lent = free->used = true;
    return free->texture;
}

void FrameRecorder::TakeBack(const Shared<Texture>& texture) {
    // Clears only `lent`; `used` stays set, so the texture is kept when the frame ends. One that
    // is not in the pool is ignored.
    for (Temporary& temporary : m_Temporaries) temporary.lent &= temporary.texture != texture;
}

void Graphics::Blit(const Shared<Texture>& source, const Shared<Texture>& target, const Shared<Material>& material) {
    CurrentRecorder().Blit(source, target, material);
}

Shared<Texture> Graphics::GetTemporary(int width, int height) { return CurrentRecorder().Lend(width, height); }

void Graphics::ReleaseTemporary(const Shared<Texture>& texture) { CurrentRecorder().TakeBack(texture); }

}  // namespace Quenby
