#include "engine/ui/ScrollCues.h"

namespace Quenby {
namespace {

/// Less than this beyond an edge is rounding, not more to see.
constexpr float kSlack = 1;

}  // namespace

void ScrollCues::Describe(Class<ScrollCues, Component>& c) {
    c.Field("scroll", &ScrollCues::m_Scroll)
        .Field("before", &ScrollCues::m_Before)
        .Field("after", &ScrollCues::m_After);
}

void ScrollCues::Update() {
    if (!m_Scroll || !m_Scroll->Content()) return;
    // Bottom left and top right corners, in the world, where both rectangles can be compared.
    const auto content = m_Scroll->Content()->WorldCorners();
    const auto viewport = m_Scroll->Viewport().WorldCorners();
    bool before = false, after = false;
    if (m_Scroll->IsHorizontal()) {
        before = content[0].x < viewport[0].x - kSlack;
        after = content[2].x > viewport[2].x + kSlack;
    } else {
        before = content[2].y > viewport[2].y + kSlack;
        after = content[0].y < viewport[0].y - kSlack;
    }
    if (m_Before && m_Before->ActiveSelf() != before) m_Before->SetActive(before);
    if (m_After && m_After->ActiveSelf() != after) m_After->SetActive(after);
}

}  // namespace Quenby
