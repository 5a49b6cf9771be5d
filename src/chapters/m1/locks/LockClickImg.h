#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Switches that must each be tapped once, in the right order. The order is judged when all are lit.
class LockClickImg : public LockBase {
public:
    static void Describe(Class<LockClickImg, LockBase>& c);

    void Btn_TriggerClick(int index) override;
    virtual void ReStart();
    void Btn_ReStart();

    /// The triggers, in the order to tap them.
    List<int> m_Key;
    /// The entry; -1 where it is empty.
    List<int> m_Mykey;
    int m_CurrentIndex = 0;
    /// A glow for each trigger.
    Images m_TriggerImgs;

protected:
    void CloseInit() override;

private:
    void ClearEntry();
    void FadeGlows() const;
    // The two steps that follow the red flash of a wrong order.
    void R1();
    void R2();
};

/// Lamps to be lit in a random order, which a moth's wings show one lamp at a time. A wrong lamp draws a new order.
class LockWallLamp : public LockClickImg {
public:
    static void Describe(Class<LockWallLamp, LockClickImg>& c);

    void Btn_TriggerClick(int lamp) override;
    void ReStart() override;

    /// The wings for each lamp, and then two poses: open and folded.
    List<Shared<Sprite>> m_ButterflySpr;
    Ref<Image> m_ButterflyWings;
    /// How long a pose is held.
    float m_WaitTime = 0;

protected:
    void OpenInit() override;
    void CloseInit() override;
    /// Every lamp glows, and the moth rests with its wings open, as it does when the chapter opens on a solved lock.
    void ShowSolved() override;
    void PlayOpening() override;

private:
    int OpenPose() const { return m_Triggers.Count(); }
    int FoldedPose() const { return m_Triggers.Count() + 1; }

    void InitKey();
    void Twinkle(int lamp);
    void ChangeWings(int picture) { m_ButterflyWings->SetSprite(m_ButterflySpr[picture]); }
    void WaveWings(int lamp) { PlayWings({FoldedPose(), lamp}); }
    void ShakeWings(int lamp) { PlayWings({FoldedPose(), OpenPose(), FoldedPose(), lamp}); }
    /// Shows the pictures in turn, in place of any that are still to come, and then frees the lamps.
    void PlayWings(const List<int>& pictures);
    void ReTouch() { EnableTriggerButtons(true); }

    List<int> m_RandomList;
    List<DelayHandle> m_WingSteps;
};

}  // namespace Quenby
