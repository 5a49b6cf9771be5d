/*
 * Renders the same frame twice through one renderer, first incrementally and then after Forget,
 * reads both pictures back and counts the pixels that differ. The whole picture left at the end of
 * Compare is what the next partial draw goes over.
 */
#include "support/RedrawCheck.h"

#include <gtest/gtest.h>

namespace Quenby {

RedrawCheck::RedrawCheck(glm::ivec2 surface, bool keepsPicture) : m_Surface(surface) {
    m_Renderer.KeepPictureInTexture(keepsPicture);
}

void RedrawCheck::Compare() {
    ++m_Frames;
    const bool changed = m_Renderer.Prepare(m_Surface.x, m_Surface.y);
    m_Renderer.Draw();
    float area = 0;
    for (const Rect& part : m_Renderer.Changed()) area += part.Size().x * part.Size().y;
    m_Changed += changed;
    // On a 100 by 50 surface, changed parts that add up to less than 5000 count as a partial draw.
    m_DrawnInPart += changed && area < m_Surface.x * m_Surface.y;
    const Bitmap inPart = m_Renderer.ReadPixels();

    // Must follow the first ReadPixels, or the partial picture would be lost.
    m_Renderer.Forget();
    m_Renderer.Prepare(m_Surface.x, m_Surface.y);
    m_Renderer.Draw();
    const Bitmap whole = m_Renderer.ReadPixels();

    ASSERT_EQ(inPart.width, whole.width);
    int differing = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const Pixel a = inPart.At(x, y), b = whole.At(x, y);
            if (a == b) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    }
    EXPECT_EQ(differing, 0) << "frame " << m_Frames << " drawn in part differs from it drawn whole, first at " << firstX
                            << ", " << firstY << " (y up)";
}

}  // namespace Quenby
