#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Quenby {

class Camera;

/// All that the renderer is to do for one picture, as plain data. Two equal frames look the same.
struct Frame {
    /// A run of the list's batches and where it goes.
    struct Step {
        Shared<Texture> target;
        int firstBatch = 0, endBatch = 0;
        Vec2 pixelsPerUnit{1};
        /// Whether it starts from black, or draws over what the target holds.
        bool clears = false;

        bool operator==(const Step&) const = default;
    };

    /// The render texture that stands for the letterboxed part of the window.
    Shared<Texture> screen;
    DrawList list;
    std::vector<Step> steps;

    bool operator==(const Frame&) const = default;
};

/// Turns the current World's scene and its cameras' passes into Frames. It needs no GL context.
class FrameRecorder {
public:
    /// Overwrites `frame` with the picture for a screen of that many pixels.
    void Record(Frame& frame, int width, int height);

    // What the functions in Graphics do while it records.

    void Blit(const Shared<Texture>& source, const Shared<Texture>& target, const Shared<Material>& material = {});
    Shared<Texture> Lend(int width, int height);
    void TakeBack(const Shared<Texture>& texture);

private:
    struct Stage;
    struct Temporary {
        Shared<Texture> texture;
        bool lent = false, used = false;
    };

    std::vector<Stage> WalkScene();
    /// Returns the texture that holds the picture afterwards: the screen itself after the last stage.
    Shared<Texture> RunStage(const Stage& stage, Shared<Texture> picture, bool isLast);

    Frame* m_Frame = nullptr;
    Shared<Texture> m_Screen;
    /// Lent in the same order every frame, so that an unchanged pass gives an equal Frame.
    std::vector<Temporary> m_Temporaries;
};

}  // namespace Quenby
