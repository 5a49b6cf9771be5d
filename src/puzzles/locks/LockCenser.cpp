/*
 * Gives a WheelLock its moving parts. Prepare flattens the four slider groups into m_Sliders, so
 * wheel numbers run through the sliders first and the rings after them; ShowStep then moves or
 * turns the part for a wheel's current value.
 */
#include "puzzles/locks/LockCenser.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

void LockCenser::Describe(Class<LockCenser, WheelLock>& c) {
    c.Field("m_HorMoveTrans", &LockCenser::m_HorMoveTrans)
        .Field("m_VerMoveTrans", &LockCenser::m_VerMoveTrans)
        .Field("m_ObliqueMoveTrans0", &LockCenser::m_ObliqueMoveTrans0)
        .Field("m_ObliqueMoveTrans1", &LockCenser::m_ObliqueMoveTrans1)
        .Field("m_CirMoveTrans", &LockCenser::m_CirMoveTrans)
        .Field("m_LineMaxKey", &LockCenser::m_LineMaxKey)
        .Field("m_CirMaxKey", &LockCenser::m_CirMaxKey)
        .Field("m_Distances", &LockCenser::m_Distances);
}

void LockCenser::Prepare() {
    int track = 0;
    for (const Objects* group : {&m_HorMoveTrans, &m_VerMoveTrans, &m_ObliqueMoveTrans0, &m_ObliqueMoveTrans1}) {
        for (const Ref<Object>& slider : *group) {
            m_Sliders.push_back({slider, slider->AnchoredPosition(), m_Distances[track]});
        }
        // Advances for an empty group too, so m_Distances keeps one place per kind of track.
        ++track;
    }
}

void LockCenser::ShowStep(int wheel) {
    const auto value = static_cast<float>(m_MyKey[wheel]);
    if (IsRing(wheel)) {
        // With m_CirMaxKey 8 and value 3 this is -45 * 3 = -135 degrees.
        const float angle = -360.f / static_cast<float>(m_CirMaxKey) * value;
        LogInfo("{}", angle);
        Tweens::Rotate(m_CirMoveTrans[wheel - m_Sliders.Count()], angle, kStepTime);
    } else {
        const Slider& slider = m_Sliders[wheel];
        // Measured from the start position, not from the last one, so a tap during a tween adds no
        // drift.
        Tweens::MoveAnchored(slider.object, slider.start + slider.step * value, kStepTime);
    }
}

void LockCenser::OnRight() {
    constexpr float kPause = 0.5f;
    DisableTriggers();
    OpenAfter(kPause);
}

}  // namespace Quenby
