/*
 * Shows wheel values as symbols and slides them when `m_MoveDir` is not zero. A slide starts from
 * the rest positions saved in `Prepare`, and `ReTouch` then sets both pictures.
 */
#include "chapters/m1/locks/LockDrawer.h"

namespace Quenby {

void LockDrawer::Describe(Class<LockDrawer, WheelLock>& c) {
    c.Field("PasswordImgs", &LockDrawer::PasswordImgs)
        .Field("m_TriggerImgs", &LockDrawer::m_TriggerImgs)
        .Field("m_TriggerImgs2", &LockDrawer::m_TriggerImgs2)
        .Field("m_MoveDir", &LockDrawer::m_MoveDir);
}

void LockDrawer::Prepare() {
    m_Trans.clear();
    for (const Ref<Image>& symbol : m_TriggerImgs) m_Trans.push_back(symbol->GetObject().AnchoredPosition());
}

void LockDrawer::MoveAnim(int wheel) {
    SlideAway(wheel, m_TriggerImgs[wheel]->GetObject(), m_Trans[wheel], m_MoveDir,
              {this, [this, wheel] { ReTouch(wheel); }});
}

void LockDrawer::ReTouch(int wheel) {
    ShowValue(wheel);
    // Kept one value ahead of the visible symbol, ready to come in on the next slide.
    m_TriggerImgs2[wheel]->SetSprite(PasswordImgs[NextValue(m_MyKey[wheel], m_MaxKey)]);
}

void LockDrawer::OnRight() {
    constexpr float kPause = 0.5f;
    OpenAfter(kPause);
}

}  // namespace Quenby
