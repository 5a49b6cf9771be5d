#pragma once

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Dials: each trigger turns clockwise by one step for a tap.
class LockRotateBase : public WheelLock {
public:
    static void Describe(Class<LockRotateBase, WheelLock>& c);

    /// The degrees of one step of a dial with that many values: a whole number, clockwise.
    static int StepAngle(int valueCount) { return valueCount == 0 ? 0 : -360 / valueCount; }

    /// The triggers take taps only where their pictures are opaque: for rings inside rings.
    bool EnableAlphaTest = false;
    /// The triggers' objects.
    Objects m_Trans;
    /// Degrees for a step.
    int m_Power = 0;

protected:
    void Prepare() override;
    /// Turns the dial on from where the template has it, so it serves the solved look only.
    void ShowValue(int dial) override;
    void ShowStep(int dial) override { TurnDial(dial, 1); }

    /// Turns the picture only; negative steps go back.
    void TurnDial(int dial, int steps, float seconds = kStepTime);
    /// Turns every dial back to 0, with UI touch blocked meanwhile.
    void TurnBack();
};

/// Dials that pause before they pay, and that a button sets back.
class LockRotateWait : public LockRotateBase {
public:
    using MyLockOpen = Action;

    static void Describe(Class<LockRotateWait, LockRotateBase>& c);

    virtual void ReStart() { TurnBack(); }
    void Btn_Reset();
    static Routine WaitOpen(float t, MyLockOpen func);

    float m_WaitTime = 0;

protected:
    void PlayOpening() override { RewardAfter(m_WaitTime, Blocker::Scene); }
};

/// The dress form's drums.
class LockDressForm : public LockRotateWait {};

/// Dials that are judged only when the last trigger, the confirm key, is pressed.
class LockRorateWithEnter : public LockRotateBase {
public:
    void Btn_Affirm();

protected:
    void CloseInit() override;
    void OnRight() override {}
};

}  // namespace Quenby
