#pragma once

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// The angles of a pair of hands, in each of its states.
struct FoHandRotate {
    static void Describe(Class<FoHandRotate>& c);

    List<float> m_Rotate1, m_Rotate2;
};

/// A figure whose arms move in pairs.
class M4TempleFo : public WheelLock {
public:
    static void Describe(Class<M4TempleFo, WheelLock>& c);

    M4TempleFo() { m_MaxKey = 2; }

    float m_RotateTime = 0;
    Objects m_Hand1, m_Hand2;
    List<FoHandRotate> m_RotateInfo;

protected:
    void CloseInit() override;
    void ShowValue(int pair) override;
    void PlayStepSound() override {}
};

/// Beads in a door: two large ones, then two columns of three small ones. Each place has pictures of its own.
class M4LockBall : public WheelLock {
public:
    using Sprites = List<Shared<Sprite>>;

    static void Describe(Class<M4LockBall, WheelLock>& c);

    Sprites MUpSprs, MDownSprs, SUpSprs, SMidSprs, SDownSprs;
    Images m_TriggerImgs;
    /// As many beads as it has entries are drawn at the start.
    List<int> m_InitKey;

protected:
    void Prepare() override;
    void CloseInit() override;
    void ShowValue(int bead) override { m_TriggerImgs[bead]->SetSprite(m_Sprs[m_MyKey[bead] + bead * m_MaxKey]); }
    void PlayStepSound() override {}
    void PlayOpening() override;

private:
    /// The pictures of all the beads, one after the other.
    Sprites m_Sprs;
};

}  // namespace Quenby
