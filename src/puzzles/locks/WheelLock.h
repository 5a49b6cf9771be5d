#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// The value after `value` on a wheel of `count` values. A wheel without values raises an Error.
int NextValue(int value, int count);

/// The counter-and-compare of every wheel lock: trigger i steps entry i round its values, and the lock opens when the
/// entry is the answer. A wrong entry is never reset, and none is saved.
///
/// A kind says how a value looks (ShowValue) and, where it differs, how a step looks and sounds and what a match does.
class WheelLock : public LockBase {
public:
    static void Describe(Class<WheelLock, LockBase>& c);

    /// The sound, the step, its picture, and then the check.
    void Btn_TriggerClick(int wheel) override;

    virtual int ValueCount(int wheel) const { return m_MaxKey; }
    virtual bool IsRight() const { return m_MyKey == m_Key; }

    /// The answer: a value for each wheel.
    List<int> m_Key;
    /// How many values a wheel has.
    int m_MaxKey = 10;
    /// The entry. It starts as zeros.
    List<int> m_MyKey;

protected:
    void CloseInit() override;
    /// Shows the answer on every wheel.
    void OpenInit() override;

    /// Takes from the template what the kind needs, before either look is set up.
    virtual void Prepare() {}
    /// Shows the wheel's value at once.
    virtual void ShowValue(int wheel) {}
    /// Shows the step that the wheel has just taken.
    virtual void ShowStep(int wheel) { ShowValue(wheel); }
    /// The button sound, unless overridden.
    virtual void PlayStepSound();
    virtual void OnRight() { LockOpen(); }

    /// Prepare, and an entry of zeros: CloseInit without the wiring.
    void StartEntry();
    void Advance(int wheel) { m_MyKey[wheel] = NextValue(m_MyKey[wheel], ValueCount(wheel)); }

    /// Slides a wheel's face from `rest` by `way`, with its trigger dead. Then the face is back, and `then` redraws it.
    void SlideAway(int wheel, const Ref<Object>& face, Vec2 rest, Vec2 way, Action then);

    /// How long most wheels take over a step.
    static constexpr float kStepTime = 0.1f;
};

}  // namespace Quenby
