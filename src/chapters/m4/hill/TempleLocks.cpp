/*
 * Two wheel locks that differ in how they show a state: one turns pairs of hands, the other swaps
 * the pictures of beads. Both look up the state in `m_MyKey` and draw it through ShowValue, once
 * for the start in CloseInit.
 */
#include "chapters/m4/hill/TempleLocks.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

void FoHandRotate::Describe(Class<FoHandRotate>& c) {
    c.Field("m_Rotate1", &FoHandRotate::m_Rotate1).Field("m_Rotate2", &FoHandRotate::m_Rotate2);
}

void M4TempleFo::Describe(Class<M4TempleFo, WheelLock>& c) {
    c.Field("m_RotateTime", &M4TempleFo::m_RotateTime)
        .Field("m_Hand1", &M4TempleFo::m_Hand1)
        .Field("m_Hand2", &M4TempleFo::m_Hand2)
        .Field("m_RotateInfo", &M4TempleFo::m_RotateInfo);
}

void M4TempleFo::CloseInit() {
    WheelLock::CloseInit();
    for (int pair = 0; pair < m_MyKey.Count(); ++pair) ShowValue(pair);
}

// Each hand's list needs an angle for every state that the pair can take.
void M4TempleFo::ShowValue(int pair) {
    const auto turn = [&](const Ref<Object>& hand, const List<float>& angles) {
        Tweens::Kill(hand);
        Tweens::Rotate(hand, angles[m_MyKey[pair]], m_RotateTime);
    };
    turn(m_Hand1[pair], m_RotateInfo[pair].m_Rotate1);
    turn(m_Hand2[pair], m_RotateInfo[pair].m_Rotate2);
}

void M4LockBall::Describe(Class<M4LockBall, WheelLock>& c) {
    c.Field("MUpSprs", &M4LockBall::MUpSprs)
        .Field("MDownSprs", &M4LockBall::MDownSprs)
        .Field("SUpSprs", &M4LockBall::SUpSprs)
        .Field("SMidSprs", &M4LockBall::SMidSprs)
        .Field("SDownSprs", &M4LockBall::SDownSprs)
        .Field("m_TriggerImgs", &M4LockBall::m_TriggerImgs)
        .Field("m_InitKey", &M4LockBall::m_InitKey);
}

// ShowValue finds a picture at state + bead * `m_MaxKey`, so each list must hold exactly
// `m_MaxKey` pictures, in bead order. With 4 each, bead 5 in state 2 takes picture 22, the third
// of the second `SUpSprs`.
void M4LockBall::Prepare() {
    m_Sprs.clear();
    for (const Sprites& place : {MUpSprs, MDownSprs, SUpSprs, SMidSprs, SDownSprs, SUpSprs, SMidSprs, SDownSprs}) {
        m_Sprs.insert(m_Sprs.end(), place.begin(), place.end());
    }
}

void M4LockBall::CloseInit() {
    WheelLock::CloseInit();
    for (int bead = 0; bead < m_InitKey.Count(); ++bead) ShowValue(bead);
}

void M4LockBall::PlayOpening() {
    constexpr float kPause = 0.2f;
    RewardAfter(kPause, Blocker::Scene);
}

}  // namespace Quenby
