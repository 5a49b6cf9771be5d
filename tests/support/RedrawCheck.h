#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"

namespace Quenby {

/// Draws each frame twice, in part over the picture that the frame before left and then whole, and fails the test
/// where the two pictures differ by a single pixel. Needs a current GL context, on which nothing else draws meanwhile.
class RedrawCheck {
public:
    RedrawCheck(glm::ivec2 surface, bool keepsPicture);

    /// After each step of the world.
    void Compare();
    /// Frames that changed, and of those the ones drawn in part.
    int Changed() const { return m_Changed; }
    int DrawnInPart() const { return m_DrawnInPart; }

private:
    Renderer m_Renderer;
    glm::ivec2 m_Surface;
    int m_Frames = 0, m_Changed = 0, m_DrawnInPart = 0;
};

}  // namespace Quenby
