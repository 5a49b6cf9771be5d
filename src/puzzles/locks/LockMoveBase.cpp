/*
 * Turns the values of wheel locks into positions, set at once by ShowValue or reached by a short
 * move in ShowStep. Each position comes from the value and a fixed starting point, not from where
 * the piece stands, so no error builds up over the steps.
 */
#include "puzzles/locks/LockMoveBase.h"

#include "core/lib/EngineExtensions.h"
#include "engine/tween/Tweens.h"

namespace Quenby {

void LockMoveBase::Describe(Class<LockMoveBase, WheelLock>& c) {
    c.Field("m_MoveTrans", &LockMoveBase::m_MoveTrans).Field("m_Distance", &LockMoveBase::m_Distance);
}

void LockMoveBase::Prepare() {
    m_RegionPos.clear();
    for (const Ref<Object>& piece : m_MoveTrans) m_RegionPos.push_back(piece->AnchoredPosition());
}

Vec2 LockMoveBase::PlaceOf(int wheel) const {
    // Value 0 is the template's place: from (100, 10) with a step of (0, 40), value 2 is at (100,
    // 90).
    return m_RegionPos[wheel] + m_Distance * static_cast<float>(m_MyKey[wheel]);
}

void LockMoveBase::ShowValue(int wheel) { m_MoveTrans[wheel]->SetAnchoredPosition(PlaceOf(wheel)); }

void LockMoveBase::ShowStep(int wheel) { Tweens::MoveAnchored(m_MoveTrans[wheel], PlaceOf(wheel), kStepTime); }

void LockAlphabetLight::OnRight() {
    constexpr float kPause = 0.8f;
    // Comes before the pause, or a tap during it could change the right answer.
    EnableTriggerButtons(false);
    OpenAfter(kPause);
}

void LockSliderText::Describe(Class<LockSliderText, WheelLock>& c) {
    c.Field("m_ContentTrans", &LockSliderText::m_ContentTrans).Field("m_ItemSpace", &LockSliderText::m_ItemSpace);
}

void LockSliderText::ShowValue(int wheel) { SetAnchoredPositionY(*m_ContentTrans[wheel], HeightOf(wheel)); }

void LockSliderText::ShowStep(int wheel) { Tweens::MoveAnchoredY(m_ContentTrans[wheel], HeightOf(wheel), kStepTime); }

}  // namespace Quenby
