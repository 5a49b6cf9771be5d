/*
 * Gates completion on the saved state of other operations, keys and locks. A tap is first measured
 * against the prerequisites; an unready one ends in Refuse, which the subclasses override to
 * choose between chat and tip, and a ready one goes on to the item check and sequence of the base
 * class. The group works the other way round: completion events of its members call it, and it
 * looks at their saved keys again after a short pause. Readiness is read afresh from those keys,
 * so a prerequisite need not announce that it has changed.
 */
#include "game/operations/OperationCheck.h"

#include "game/anim/AnimationComponent.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopBase.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

void OperationCheck::Describe(Class<OperationCheck, OperationBase>& c) {
    c.Field("m_PreOp", &OperationCheck::m_PreOp)
        .Field("m_PreOpStr", &OperationCheck::m_PreOpStr)
        .Field("m_RejectOp", &OperationCheck::m_RejectOp)
        .Field("m_PreLock", &OperationCheck::m_PreLock)
        .Field("isClose", &OperationCheck::isClose)
        .Field("m_SoundName", &OperationCheck::m_SoundName, Names::Sound)
        .Field("m_FailChat", &OperationCheck::m_FailChat, Names::Paragraph);
}

bool OperationCheck::IsReady() const {
    using std::ranges::all_of;
    // Empty lists pass. The tests differ on purpose-made values: a saved 2 satisfies m_PreOp,
    // which takes anything but 0, yet does not block in m_RejectOp, where just 1 does.
    return all_of(m_PreOp, [](const auto& operation) { return operation->m_Value() != 0; }) &&
           all_of(m_PreOpStr, [](const auto& key) { return GetInt(key) != 0; }) &&
           all_of(m_PreLock, [](const auto& lock) { return GetInt(lock->m_OpreationName) != 0; }) &&
           all_of(m_RejectOp, [](const auto& operation) { return operation->m_Value() != 1; });
}

void OperationCheck::OnPointerClick(const PointerEvent& event) {
    // Readiness comes before the done check, so a finished operation still refuses aloud if one of
    // m_RejectOp has been done since.
    if (!IsReady()) return Refuse();
    if (IgnoresTap()) return;
    TryComplete(m_SoundName);
    // Does not depend on what TryComplete decided: a ready tap with the wrong item closes the
    // close-up too.
    if (isClose) UIRoot::Instance().Btn_ClosePop();
}

void OperationCheck::Refuse() {
    if (!m_FailChat.empty()) StartChat(m_FailChat);
}

void OperationCheck2::Describe(Class<OperationCheck2, OperationCheck>& c) {
    c.Field("m_FailTips", &OperationCheck2::m_FailTips, Names::Text);
}

void OperationCheck2::Refuse() { Bag()->IsSelectItem() ? OperationCheck::Refuse() : ShowTopIfSet(m_FailTips); }

void OperationCheck3::Describe(Class<OperationCheck3, OperationCheck>& c) {
    c.Field("m_FailTip", &OperationCheck3::m_FailTip, Names::Text)
        .Method("CheckComplete", &OperationCheck3::CheckComplete)
        .Method("CheckComplete2", &OperationCheck3::CheckComplete2);
}

void OperationCheck3::Refuse() { m_FailChat.empty() ? ShowTopIfSet(m_FailTip) : OperationCheck::Refuse(); }

// True means that the prerequisites held, not that a sequence started: CompleteTween drops a call
// made while one is running.
bool OperationCheck3::CheckComplete2() {
    if (!IsReady()) return false;
    CompleteTween({});
    return true;
}

void OperationGroup::Describe(Class<OperationGroup, StagedOperation>& c) {
    c.Field("m_OperationBase", &OperationGroup::m_OperationBase)
        .Field("m_LockBase", &OperationGroup::m_LockBase)
        .Method("On_Complete", &OperationGroup::On_Complete);
}

// Null entries count as done, and so does an empty group.
bool OperationGroup::AreMembersDone() const {
    return std::ranges::all_of(m_OperationBase, [](const auto& member) { return !member || member->m_Value() > 0; }) &&
           std::ranges::all_of(m_LockBase, [](const auto& lock) { return !lock || IsDo(lock->m_OpreationName); });
}

void OperationGroup::Init() {
    GameBase::Init();
    LogInfo("{}的Group", Name());
    InitAnimation();

    // CompleteEnd reads this later: a group found complete here skips m_CompleteCall even if
    // On_Complete plays its sequence again.
    canCall = !AreMembersDone();
    for (const auto& member : m_OperationBase) member ? member->Init() : LogError("{}", Name());
    for (const auto& lock : m_LockBase) lock ? lock->Init({}) : LogError("{}", Name());
    if (!canCall) {
        DoComplete();
        if (m_AnimCom) m_AnimCom->SetComplete();
    }
    InitFollowers({});
}

// Brings the scene to its finished state without fades, and saves the group's key if the members
// were done but the key had not been written.
void OperationGroup::DoComplete() {
    ApplyChanges(*this, Pace::AtOnce);
    if (!IsDo(m_OperationName)) SaveDo(m_OperationName);
}

void OperationGroup::On_Complete() {
    constexpr float kSettleTime = 0.05f;
    // The member that called has saved; the group saves after the pause, which a quit therefore waits out.
    AfterUnderWay(kSettleTime, m_OperationName, [this] {
        // With three members, the calls after the first and second stop here, and the third goes
        // on.
        if (!AreMembersDone()) return;
        for (const std::string& name : m_DeleteItemNames) Bag()->DeleteItem(name);
        // Saved before the sequence because this class's CompleteEnd does not save it, and
        // RunEndChat asks for the key once that returns.
        SaveDo(m_OperationName);
        CompleteTween({});
    });
}

void OperationGroup::CompleteEnd(Action callBack) {
    if (canCall) m_CompleteCall.Invoke();
    SetCanTouch(true);
}

}  // namespace Quenby
