#pragma once

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Sliders on four kinds of track, and rings. The triggers and the answer list them in the order of the fields.
class LockCenser : public WheelLock {
public:
    static void Describe(Class<LockCenser, WheelLock>& c);

    int ValueCount(int wheel) const override { return IsRing(wheel) ? m_CirMaxKey : m_LineMaxKey; }
    /// A ring is a wheel like the sliders; only its count and its picture differ.
    void Btn_CirTriggerClick(int wheel) { Btn_TriggerClick(wheel); }

    Objects m_HorMoveTrans, m_VerMoveTrans, m_ObliqueMoveTrans0, m_ObliqueMoveTrans1;
    Objects m_CirMoveTrans;
    /// How many positions a slider has, and a ring.
    int m_LineMaxKey = 0, m_CirMaxKey = 0;
    /// One step on each of the four kinds of track.
    List<Vec2> m_Distances;

protected:
    void Prepare() override;
    void ShowStep(int wheel) override;
    void OnRight() override;

private:
    struct Slider {
        Ref<Object> object;
        Vec2 start, step;
    };

    bool IsRing(int wheel) const { return wheel >= m_Sliders.Count(); }

    List<Slider> m_Sliders;
};

}  // namespace Quenby
