#pragma once

// The wheel locks whose values are places along a line.

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Sliders: a tap moves a piece one step along its track, and from the last place back to the first.
class LockMoveBase : public WheelLock {
public:
    static void Describe(Class<LockMoveBase, WheelLock>& c);

    Objects m_MoveTrans;
    /// One step.
    Vec2 m_Distance{0};

protected:
    void Prepare() override;
    void ShowValue(int wheel) override;
    void ShowStep(int wheel) override;
    void PlayStepSound() override {}

    /// Where the template has the pieces.
    List<Vec2> m_RegionPos;

private:
    Vec2 PlaceOf(int wheel) const;
};

/// Sliding lights, which click and pause before they pay.
class LockAlphabetLight : public LockMoveBase {
protected:
    void PlayStepSound() override { WheelLock::PlayStepSound(); }
    void OnRight() override;
};

/// Strips of values that slide up behind a window.
class LockSliderText : public WheelLock {
public:
    static void Describe(Class<LockSliderText, WheelLock>& c);

    /// A strip shows value 0 at an anchored y of 0.
    Objects m_ContentTrans;
    float m_ItemSpace = 0;

protected:
    void ShowValue(int wheel) override;
    void ShowStep(int wheel) override;
    void PlayStepSound() override {}
    void OnRight() override { OpenAfter(kStepTime); }

private:
    float HeightOf(int wheel) const { return m_ItemSpace * static_cast<float>(m_MyKey[wheel]); }
};

}  // namespace Quenby
