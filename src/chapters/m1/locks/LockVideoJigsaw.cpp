/*
 * Slides strips of a picture as rods are pulled, and opens when each rod's value is close enough
 * to its key. The solved layout in the template yields each strip's place at value 0, and from
 * there `SetRodValue` moves it in proportion.
 */
#include "chapters/m1/locks/LockVideoJigsaw.h"

#include "chapters/m1/locks/DragBtn.h"

namespace Quenby {

void LockVideoJigsaw::Describe(Class<LockVideoJigsaw, LockBase>& c) {
    c.Field("m_Key", &LockVideoJigsaw::m_Key)
        .Field("m_MistakeValue", &LockVideoJigsaw::m_MistakeValue)
        .Field("m_JigsawParts", &LockVideoJigsaw::m_JigsawParts)
        .Field("m_TriggerContrlNum", &LockVideoJigsaw::m_TriggerContrlNum)
        .Field("m_MoveDis", &LockVideoJigsaw::m_MoveDis)
        .Method("ReStart", &LockVideoJigsaw::ReStart);
}

PushPullRod& LockVideoJigsaw::Rod(int rod) const { return *m_Triggers[rod]->Get<PushPullRod>(); }

void LockVideoJigsaw::CloseInit() {
    m_MyKey.assign(m_Key.size(), 0);
    for (int i = 0; i < m_JigsawParts.Count(); ++i) {
        m_FinalPos.push_back(m_JigsawParts[i]->AnchoredPosition());
        // Reverses `SetRodValue`: a strip solved at x 100 that moves 40 per unit, with a key of
        // 0.5, has its zero at 80. With two strips for each rod, strip 3 belongs to rod 1 and uses
        // the second distance.
        m_JigsawPartsZeroPos.push_back(m_FinalPos[i] - m_MoveDis[i % StripsPerRod()] * m_Key[i / StripsPerRod()]);
    }
    for (int rod = 0; rod < m_Triggers.Count(); ++rod) {
        // Moves the strips out of the solved layout, so it must follow the loop that reads it.
        SetRodValue(rod, 0);
        Rod(rod).OnPushPullEvent.AddListener({this, [this, rod](float value) { Btn_PullPush(rod, value); }});
    }
}

void LockVideoJigsaw::SetRodValue(int rod, float value) {
    m_MyKey[rod] = value;
    for (int strip = 0; strip < StripsPerRod(); ++strip) {
        const int i = rod * StripsPerRod() + strip;
        m_JigsawParts[i]->SetAnchoredPosition(m_JigsawPartsZeroPos[i] + m_MoveDis[strip] * value);
    }
}

void LockVideoJigsaw::Btn_PullPush(int rod, float value) {
    // The rod has already moved itself before it raised the event; only its strips stay put.
    if (!AcceptsInput()) return;
    SetRodValue(rod, value);
    const auto isNear = [this](float entered, float right) { return std::abs(entered - right) <= m_MistakeValue; };
    if (std::ranges::equal(m_MyKey, m_Key, isNear)) LockOpen();
}

void LockVideoJigsaw::PlayOpening() {
    // Removes the small offset that the tolerance allowed.
    for (int i = 0; i < m_JigsawParts.Count(); ++i) m_JigsawParts[i]->SetAnchoredPosition(m_FinalPos[i]);
    GiveRewards();
}

void LockVideoJigsaw::ReStart() {
    for (int rod = 0; rod < m_Triggers.Count(); ++rod) {
        // Raises no event, so the strips have to be moved separately.
        Rod(rod).SetStartPos(0);
        SetRodValue(rod, 0);
    }
}

}  // namespace Quenby
