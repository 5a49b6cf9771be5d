#pragma once

#include "engine/ui/ScrollView.h"

namespace Quenby {

/// Shows that a scroll view holds more than it shows: `before` while some of its content lies beyond the viewport's
/// left (or top) edge, `after` while some lies beyond the right (or bottom) one. It looks at where the content is,
/// so a scroll by drag, wheel or tween all count.
class ScrollCues : public Component {
public:
    static void Describe(Class<ScrollCues, Component>& c);

protected:
    void Update() override;

private:
    Ref<ScrollView> m_Scroll;
    Ref<Object> m_Before, m_After;
};

}  // namespace Quenby
