#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scene/GameBase.h"

namespace Quenby {

enum class AnimType { Move, PunchRotate, Rotate, Jump, Fade, FadeCanvasGroup, Scale, RotateFast };
Enumerators EnumeratorsOf(AnimType);

/// One step of an AnimationComponent. Its kind decides which of the three targets it uses.
struct AnimComInfo {
    static void Describe(Class<AnimComInfo>& c);

    AnimType m_AnimType = AnimType::Move;
    Ref<Image> m_Image;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Object> m_Trans;
    /// The end value; a fade takes its alpha from z.
    Vec3 m_Value{0};
    /// Counts only in a parallel sequence.
    float m_Delay = 0;
    float m_Time = 1;
    EventTrigger m_CallBack;
};

/// A movement described in a template, which the operation on the same object plays as it completes.
class AnimationComponent : public GameBase {
public:
    static void Describe(Class<AnimationComponent, GameBase>& c);

    void Init() override;
    /// Builds the sequence, once.
    virtual AnimationComponent& InitSequence();
    /// Blocks scene touch while it plays. One that has already played completes at once.
    virtual void PlayTweener();
    /// Jumps to the end, unless it is there already.
    virtual void SetComplete();
    void CompleteTween();

    /// 0 plays the steps one after another; any other value plays each at its delay.
    int m_SequenceType = 0;
    List<AnimComInfo> m_AnimInfos;
    EventTrigger m_CompleteCall;
    Action OnEndCall;

private:
    void OnParallelStepDone(AnimType type);

    Sequence m_Tweener;
    int index = 0;
};

}  // namespace Quenby
