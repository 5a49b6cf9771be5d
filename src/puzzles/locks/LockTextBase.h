#pragma once

#include "engine/ui/Text.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {

using Texts = List<Ref<Text>>;

/// Wheels that show their values as numbers, changing at once or by sliding on to the next.
class LockTextBase : public WheelLock {
public:
    static void Describe(Class<LockTextBase, WheelLock>& c);

    /// Slides the wheel's text away; its trigger is dead until ReTouch has put the new value in its place.
    void MoveAnim(int index);
    void ReTouch(int index);

    Texts m_Texts;
    /// How far a text slides; zero for no slide.
    Vec2 m_MoveDir{0};
    /// For the slide: below each text, the one that follows it in.
    Texts m_Texts2;
    /// The button sound when empty.
    std::string m_TriggerSound;

protected:
    /// What the wheel shows for a value.
    virtual std::string Face(int wheel, int value) const { return std::to_string(value); }

    void Prepare() override;
    void ShowValue(int wheel) override;
    void ShowStep(int wheel) override;
    void PlayStepSound() override;
    void OnRight() override;

    /// Where the texts rest.
    List<Vec2> m_Trans;
};

/// A padlock of number wheels, whose hook lifts before it pays.
class M1_LockBox : public LockTextBase {
public:
    static void Describe(Class<M1_LockBox, LockTextBase>& c);

    Ref<Object> m_LockHook;

protected:
    void PlayOpening() override;
};

/// Number wheels that also complete operations of the room.
class LockTextKai : public LockTextBase {
public:
    static void Describe(Class<LockTextKai, LockTextBase>& c);

    List<Ref<OperationBase>> m_CompleteOperation;

protected:
    void OpenInit() override;
    void OnRight() override;
    void PlayOpening() override;
};

/// Wheels of the letters from A on.
class LockAlphabet : public LockTextBase {
public:
    static void Describe(Class<LockAlphabet, LockTextBase>& c);

    LockAlphabet() { m_MaxKey = kLetterCount; }

    /// Templates may set it; nothing reads it.
    Ref<Object> test;

protected:
    std::string Face(int wheel, int value) const override;
    void OnRight() override { LockOpen(); }

private:
    static constexpr int kLetterCount = 26;
};

/// Wheels that all carry one chosen set of letters.
class LockAlphabet2 : public LockTextBase {
public:
    static void Describe(Class<LockAlphabet2, LockTextBase>& c);

    int ValueCount(int wheel) const override { return m_SelectKey.Count(); }

    /// The letters, as distances from A. The answer holds positions in this list.
    List<int> m_SelectKey;

protected:
    std::string Face(int wheel, int value) const override;
    void OnRight() override;
};

}  // namespace Quenby
