/*
 * Runs the staged sequence that operations share: opening chat, scene change and animations in
 * either order, closing chat, then CompleteEnd. Each stage receives the next as a callback, so
 * control returns to the caller while chats and animations are still going. A running flag and a
 * touch lock cover that time, and the sequence is registered as under way until its end.
 */
#include "game/operations/StagedOperation.h"

#include "engine/scene/UnderWay.h"
#include "game/anim/AnimationComponent.h"

namespace Quenby {

void StagedOperation::Describe(Class<StagedOperation, GameBase>& c) {
    DescribeChanges(c);
    c.Field("m_AfterInit", &StagedOperation::m_AfterInit)
        .Field("m_OperationName", &StagedOperation::m_OperationName)
        .Field("m_DeleteItemNames", &StagedOperation::m_DeleteItemNames, Names::Item)
        .Field("isTweenFirstRun", &StagedOperation::isTweenFirstRun)
        .Field("m_BeforChat", &StagedOperation::m_BeforChat, Names::Paragraph)
        .Field("m_EndChat", &StagedOperation::m_EndChat, Names::Paragraph)
        .Field("m_CompleteCall", &StagedOperation::m_CompleteCall)
        .Method("DoCompleteTween", &StagedOperation::DoCompleteTween)
        .Method("Complete", &StagedOperation::Complete)
        .Method("RunTween", &StagedOperation::RunTween)
        .Method("FlipTween", &StagedOperation::FlipTween);
}

void StagedOperation::InitAnimation() {
    m_AnimCom = Get<AnimationComponent>();
    if (m_AnimCom) m_AnimCom->InitSequence();
}

// Initialises the followers in list order; a null entry is logged and the rest still run.
void StagedOperation::InitFollowers(const std::string& errorIfMissing) {
    for (const Ref<GameBase>& follower : m_AfterInit) {
        if (follower) {
            follower->Init();
        } else {
            LogError("{}", errorIfMissing);
        }
    }
}

void StagedOperation::CompleteTween(Action callBack) {
    // A call during a running sequence is dropped together with its callBack.
    if (std::exchange(m_IsRunning, true)) return;
    SetCanTouch(false);
    // Its chats and animations need no hurrying: a settling quit taps the chats through and lets the time pass.
    m_UnderWay = UnderWay::Begin(*this, m_OperationName);
    // Built from the last stage backwards, as each needs its successor. With isTweenFirstRun set,
    // the scene changes and then the animations play; otherwise the animations come first.
    const Action finish{this, [this, callBack] { RunEndChat(callBack); }};
    const Action changeThenAnimate{this, [this, finish] {
                                       ChangeScene({this, [this, finish] { PlayAnimations(finish); }});
                                   }};
    const Action animateThenChange{this, [this, finish] {
                                       PlayAnimations({this, [this, finish] { ChangeScene(finish); }});
                                   }};
    RunBeforChat(isTweenFirstRun ? changeThenAnimate : animateThenChange);
}

void StagedOperation::RunBeforChat(Action callBack) { PlayChat(m_BeforChat, std::move(callBack)); }

void StagedOperation::RunEndChat(Action callBack) {
    PlayChat(m_EndChat, {this, [this, callBack] {
                             // Cleared before CompleteEnd, so an event or callback raised there
                             // can start this operation again.
                             m_IsRunning = false;
                             CompleteEnd(callBack);
                             // Has to follow CompleteEnd, where a subclass may save the key that
                             // is reported here.
                             UnderWay::End(m_UnderWay, IsDo(m_OperationName));
                         }});
}

void StagedOperation::PlayChat(const std::string& paragraphId, Action next) {
    // Without a chat, the next stage runs at once, inside this call.
    if (paragraphId.empty()) return next();
    StartChat(paragraphId, std::move(next), SavesChats());
}

void StagedOperation::ChangeScene(Action next) {
    RunTween();
    // The fades are not waited for.
    Scheduler::NextFrame(std::move(next));
}

void StagedOperation::PlayAnimations(Action next) {
    if (!m_AnimCom) return next();
    // Set before playing, so that even a sequence that ends immediately finds its continuation.
    m_AnimCom->OnEndCall = std::move(next);
    m_AnimCom->PlayTweener();
}

}  // namespace Quenby
