#pragma once

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Wheels of symbols, which change at once or by sliding on to the next. Opens half a second after the answer shows.
class LockDrawer : public WheelLock {
public:
    static void Describe(Class<LockDrawer, WheelLock>& c);

    /// A picture for each value.
    List<Shared<Sprite>> PasswordImgs;
    /// For each wheel, its symbol, and the one that follows it in during a slide.
    Images m_TriggerImgs, m_TriggerImgs2;
    /// How far a symbol slides; zero for no slide.
    Vec2 m_MoveDir{0};

protected:
    void Prepare() override;
    void ShowValue(int wheel) override { m_TriggerImgs[wheel]->SetSprite(PasswordImgs[m_MyKey[wheel]]); }
    void ShowStep(int wheel) override { m_MoveDir == Vec2(0) ? ShowValue(wheel) : MoveAnim(wheel); }
    void OnRight() override;

private:
    void MoveAnim(int wheel);
    void ReTouch(int wheel);

    /// Where the symbols rest.
    List<Vec2> m_Trans;
};

}  // namespace Quenby
