#pragma once

// The wheel locks of the later chapters whose faces slide.

#include "puzzles/locks/LockSpriteBase.h"
#include "puzzles/locks/LockTextBase.h"

namespace Quenby {

/// Wheels that each carry characters of their own.
class LockMixPassword : public LockTextBase {
public:
    /// One wheel's characters, as codes.
    struct MixPasswordSelectKey {
        static void Describe(Class<MixPasswordSelectKey>& c) { c.Field("m_Index", &MixPasswordSelectKey::m_Index); }

        List<int> m_Index;
    };

    static void Describe(Class<LockMixPassword, LockTextBase>& c);

    int ValueCount(int wheel) const override { return m_SelectKey[wheel].m_Index.Count(); }

    /// The answer holds positions in these lists.
    List<MixPasswordSelectKey> m_SelectKey;

protected:
    std::string Face(int wheel, int value) const override;
    void OnRight() override;
};

/// A step in which the face leaves its window on one side and comes back, changed, from the other. Faces rest at an
/// anchored position of zero. The entry is judged when a face is back, and only that wheel is dead until then.
struct FaceSlide {
    template <class Builder>
    static void DescribeSlide(Builder& c) {
        c.Field("m_MoveOffset", &FaceSlide::m_MoveOffset)
            .Field("m_Duration", &FaceSlide::m_Duration)
            .Field("m_TriggerSound", &FaceSlide::m_TriggerSound, Names::Sound);
    }

    Vec2 m_MoveOffset{0};
    /// Of each half.
    float m_Duration = 0.1f;
    /// The button sound when empty.
    std::string m_TriggerSound;

protected:
    void PlaySlideSound() const;
    void Slide(WheelLock& lock, int wheel, Object& face, Action changeFace) const;

private:
    static void CheckCorrect(WheelLock& lock);
};

/// Wheels of pictures that slide.
class LockSpriteMove : public LockSpriteBase, public FaceSlide {
public:
    static void Describe(Class<LockSpriteMove, LockSpriteBase>& c);

    /// The faces.
    Images m_TriggerImages;

protected:
    void ShowValue(int wheel) override { m_TriggerImages[wheel]->SetSprite(m_Sprites[m_MyKey[wheel]]); }
    void ShowStep(int wheel) override { DoMoveImage(wheel); }
    void PlayStepSound() override { PlaySlideSound(); }
    void OnRight() override {}

private:
    void DoMoveImage(int wheel);
};

/// Wheels of numbers that slide. The solved look leaves the faces as the template has them.
class LockTextMove : public WheelLock, public FaceSlide {
public:
    static void Describe(Class<LockTextMove, WheelLock>& c);

    Texts m_Texts;

protected:
    void OpenInit() override { LockBase::OpenInit(); }
    void ShowValue(int wheel) override { m_Texts[wheel]->SetText(std::to_string(m_MyKey[wheel])); }
    void ShowStep(int wheel) override { DoMoveText(wheel); }
    void PlayStepSound() override { PlaySlideSound(); }
    void OnRight() override {}

private:
    void DoMoveText(int wheel);
};

}  // namespace Quenby
