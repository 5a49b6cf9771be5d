#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

class PushPullRod;

/// A picture in strips, which rods slide until it is whole. The rods are the triggers, and the template holds the
/// strips as they lie when it is solved.
class LockVideoJigsaw : public LockBase {
public:
    static void Describe(Class<LockVideoJigsaw, LockBase>& c);

    virtual void Btn_PullPush(int rod, float value);
    void ReStart();
    PushPullRod& Rod(int rod) const;

    /// For each rod, its right value and its present one.
    List<float> m_Key, m_MyKey;
    /// How far off a rod may be.
    float m_MistakeValue = 0;
    /// The first rod's strips, then the second's, and so on.
    Objects m_JigsawParts;
    /// Strips for each rod.
    int m_TriggerContrlNum = 1;
    /// How far a rod's first, second... strip moves for a value of 1.
    List<Vec2> m_MoveDis;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    int StripsPerRod() const { return std::max(m_TriggerContrlNum, 1); }
    void SetRodValue(int rod, float value);

    List<Vec2> m_FinalPos, m_JigsawPartsZeroPos;
};

}  // namespace Quenby
