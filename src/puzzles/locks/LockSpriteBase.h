#pragma once

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Wheels of pictures: each trigger shows the picture of its value.
class LockSpriteBase : public WheelLock {
public:
    static void Describe(Class<LockSpriteBase, WheelLock>& c) { c.Field("m_Sprites", &LockSpriteBase::m_Sprites); }

    int ValueCount(int wheel) const override { return m_Sprites.Count(); }

    List<Shared<Sprite>> m_Sprites;

protected:
    void ShowValue(int wheel) override { m_Triggers[wheel]->SetSprite(m_Sprites[m_MyKey[wheel]]); }
    void PlayStepSound() override {}
};

}  // namespace Quenby
