/*
 * Builds one tween sequence from a list of steps and plays it. InitSequence does the building on
 * first need, whether Init, PlayTweener or SetComplete asks for it. The sequence is not killed at
 * its end, so later calls can still ask whether it is complete. Its end leads to CompleteTween,
 * which gives touch back and runs the callbacks.
 */
#include "game/anim/AnimationComponent.h"

#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kJumpHeight = 50;

Tween TweenOf(const AnimComInfo& step) {
    const Vec2 flat(step.m_Value);
    switch (step.m_AnimType) {
        case AnimType::Move: return Tweens::MoveAnchored(step.m_Trans, flat, step.m_Time);
        case AnimType::Rotate: return Tweens::Rotate(step.m_Trans, step.m_Value, step.m_Time, Turn::Added);
        case AnimType::RotateFast: return Tweens::Rotate(step.m_Trans, step.m_Value, step.m_Time);
        case AnimType::Jump: return Tweens::JumpLocal(step.m_Trans, flat, kJumpHeight, 1, step.m_Time);
        case AnimType::Fade: return Tweens::Fade(step.m_Image, step.m_Value.z, step.m_Time);
        case AnimType::FadeCanvasGroup: return Tweens::Fade(step.m_CanvasGroup, step.m_Value.z, step.m_Time);
        case AnimType::Scale: return Tweens::Scale(step.m_Trans, flat, step.m_Time);
        // No tween is made for this kind; InitSequence tests for the empty result before adding
        // it.
        case AnimType::PunchRotate: break;
    }
    return {};
}

const char* LogNameOf(AnimType type) {
    switch (type) {
        case AnimType::Move: return "Move";
        case AnimType::Rotate:
        case AnimType::RotateFast: return "Rotate";
        case AnimType::Jump: return "Jump";
        case AnimType::Fade:
        case AnimType::FadeCanvasGroup: return "Fade";
        // Null means that the end of the step is not logged.
        default: return nullptr;
    }
}

}  // namespace

Enumerators EnumeratorsOf(AnimType) {
    // Each number is the enumerator's place in AnimType, so the two have to change together.
    return {{"Move", 0}, {"PunchRotate", 1},     {"Rotate", 2}, {"Jump", 3},
            {"Fade", 4}, {"FadeCanvasGroup", 5}, {"Scale", 6},  {"RotateFast", 7}};
}

void AnimComInfo::Describe(Class<AnimComInfo>& c) {
    c.Field("m_AnimType", &AnimComInfo::m_AnimType)
        .Field("m_Image", &AnimComInfo::m_Image)
        .Field("m_CanvasGroup", &AnimComInfo::m_CanvasGroup)
        .Field("m_Trans", &AnimComInfo::m_Trans)
        .Field("m_Value", &AnimComInfo::m_Value)
        .Field("m_Delay", &AnimComInfo::m_Delay)
        .Field("m_Time", &AnimComInfo::m_Time)
        .Field("m_CallBack", &AnimComInfo::m_CallBack);
}

void AnimationComponent::Describe(Class<AnimationComponent, GameBase>& c) {
    c.Field("m_SequenceType", &AnimationComponent::m_SequenceType)
        .Field("m_AnimInfos", &AnimationComponent::m_AnimInfos)
        .Field("m_CompleteCall", &AnimationComponent::m_CompleteCall)
        .Method("PlayTweener", &AnimationComponent::PlayTweener)
        .Method("SetComplete", &AnimationComponent::SetComplete);
}

void AnimationComponent::Init() {
    GameBase::Init();
    InitSequence();
}

AnimationComponent& AnimationComponent::InitSequence() {
    // A second build would replace the sequence and lose its progress.
    if (m_Tweener) return *this;
    m_Tweener = Tweens::NewSequence(this).SetAutoKill(false).Pause();
    m_Tweener.OnComplete({this, &AnimationComponent::CompleteTween});
    for (int i = 0; i < m_AnimInfos.Count(); ++i) {
        const AnimComInfo& step = m_AnimInfos[i];
        const Tween tween = TweenOf(step);
        // In series, steps lasting 1 and 2 seconds fire their events at 1 and 3. In parallel, with
        // delays 0 and 0.5, the same steps end at 1 and 2.5.
        if (m_SequenceType == 0) {
            if (tween) m_Tweener.Append(tween);
            // The callback keeps the index and looks the step up when it runs. It is added even
            // when the step has no tween.
            m_Tweener.AppendCallback({this, [this, i] { m_AnimInfos[i].m_CallBack.Invoke(); }});
        } else if (tween) {
            tween.OnComplete({this, [this, type = step.m_AnimType] { OnParallelStepDone(type); }});
            m_Tweener.Insert(step.m_Delay, tween);
        }
    }
    return *this;
}

void AnimationComponent::OnParallelStepDone(AnimType type) {
    if (const char* name = LogNameOf(type)) LogInfo("Tweener {} OnComplete", name);
    // The steps' events run in list order, whichever step it was that ended.
    m_AnimInfos[index++].m_CallBack.Invoke();
}

void AnimationComponent::PlayTweener() {
    InitSequence();
    // With nothing left to play, the completion callbacks run at once and touch is not blocked.
    if (m_AnimInfos.empty() || m_Tweener.IsComplete()) return CompleteTween();
    SetCanTouch(false);
    m_Tweener.Play();
}

void AnimationComponent::SetComplete() {
    InitSequence();
    if (!m_Tweener.IsComplete()) m_Tweener.Complete();
}

void AnimationComponent::CompleteTween() {
    SetCanTouch(true);
    m_CompleteCall.Invoke();
    // The action is taken out before it runs, so it runs once and may itself store another for the
    // next end. m_CompleteCall stays and runs at each completion.
    std::exchange(OnEndCall, {})();
    // Whatever the callbacks did to touch, it ends up allowed.
    SetCanTouch(true);
}

}  // namespace Quenby
