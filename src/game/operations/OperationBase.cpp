/*
 * Carries an operation from the tap to its saved result. TryComplete checks the selected item and
 * starts the sequence, PlayAnimations puts the engine clip ahead of the base class's animations,
 * and CompleteEnd saves the value 1 once the bag has been settled. That value makes Init treat the
 * operation as finished and IgnoresTap turn further taps away.
 */
#include "game/operations/OperationBase.h"

#include "game/anim/AnimBase.h"
#include "game/anim/AnimationComponent.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopBase.h"
#include "game/scene/Remarks.h"

namespace Quenby {
namespace {

bool TakeFromBag(const std::string& itemName) {
    if (GameBase::Bag()->DeleteItem(itemName)) return true;
    LogError("没有对应要删除的道具:{}", itemName);
    return false;
}

}  // namespace

void OperSelectItem::Describe(Class<OperSelectItem>& c) {
    c.Field("m_ItemName", &OperSelectItem::m_ItemName, Names::Item)
        .Field("m_IsUseDelete", &OperSelectItem::m_IsUseDelete)
        .Field("m_NoSelectItemTextID", &OperSelectItem::m_NoSelectItemTextID, Names::Text)
        .Field("m_FailedTopTextId", &OperSelectItem::m_FailedTopTextId, Names::Text)
        .Field("m_NoSelectItemChatID", &OperSelectItem::m_NoSelectItemChatID, Names::Paragraph)
        .Field("m_FailedChatID", &OperSelectItem::m_FailedChatID, Names::Paragraph);
}

void DeleteItem::Describe(Class<DeleteItem>& c) {
    c.Field("m_ItemName", &DeleteItem::m_ItemName, Names::Item)
        .Field("m_OperationCompletes", &DeleteItem::m_OperationCompletes)
        .Field("m_LockCompletes", &DeleteItem::m_LockCompletes)
        .Field("m_KeyCompletes", &DeleteItem::m_KeyCompletes);
}

// Every condition has to hold, but an empty list of operations or locks sets none, as all_of is
// true for it. Without an item name the entry is never due.
bool DeleteItem::IsDue() const {
    return !m_ItemName.empty() &&
           std::ranges::all_of(m_OperationCompletes, [](const auto& operation) { return operation->m_Value() > 0; }) &&
           std::ranges::all_of(m_LockCompletes, [](const auto& lock) { return lock->m_Value(); }) &&
           GameBase::AllDone(m_KeyCompletes);
}

void AnimBeforAction::Describe(Class<AnimBeforAction>& c) {
    c.Field("m_ObjActiveTrue", &AnimBeforAction::m_ObjActiveTrue)
        .Field("m_ObjActiveFalse", &AnimBeforAction::m_ObjActiveFalse);
}

void OperationBase::Describe(Class<OperationBase, StagedOperation>& c) {
    c.Field("m_NoCluesTipID", &OperationBase::m_NoCluesTipID, Names::Text)
        .Field("m_DeleteOperationName", &OperationBase::m_DeleteOperationName)
        .Field("m_SelectItem", &OperationBase::m_SelectItem)
        .Field("m_GetItemNames", &OperationBase::m_GetItemNames, Names::Item)
        .Field("m_DeleteItems", &OperationBase::m_DeleteItems)
        .Field("m_AnimBeforAction", &OperationBase::m_AnimBeforAction)
        .Field("m_NoSaveDataCompleteCall", &OperationBase::m_NoSaveDataCompleteCall);
}

void OperationBase::Init() {
    GameBase::Init();
    m_EngineAnimCom = Get<EngineAnimComponent>();
    InitAnimation();
    // An operation already done is not played again: the tween component, if there is one, is told
    // that it is complete, and Complete runs at once.
    if (m_Value() == 1) {
        if (m_AnimCom) m_AnimCom->SetComplete();
        Complete();
    }
    InitFollowers(Name() + "是这个东西没有");
}

// An undone operation ignores taps while it runs, so a second tap cannot start the sequence twice.
bool OperationBase::IgnoresTap() const {
    if (m_Value() != 1) return IsRunning();
    LogInfo("已经完成了:{}", m_OperationName);
    return true;
}

// The first check is silent and only remembers whether a wrong item is selected; the second may
// explain the refusal to the player. With nothing selected, `failSound` plays here.
void OperationBase::TryComplete(const std::string& sound, const std::string& failSound, Action callBack) {
    // A wrong item has been heard already, by the item check that refused it.
    const bool isWrongItem = IsSelectFailedItem(false);
    if (!IsItemSelect(true)) return isWrongItem ? void() : PlayEffectIfSet(failSound);
    PlayEffectIfSet(sound);
    CompleteTween(std::move(callBack));
}

// Asks whether something is selected, not whether it is right. If a key is needed, an empty
// selection gives false, but a selected knife gives true and is left to IsSelectFailedItem.
bool OperationBase::IsSelectItem(bool showTip) const {
    if (m_SelectItem.m_ItemName.empty() || Bag()->IsSelectItem()) return true;
    if (showTip) Explain(m_SelectItem.m_NoSelectItemChatID, m_SelectItem.m_NoSelectItemTextID);
    return false;
}

bool OperationBase::IsSelectFailedItem(bool showTip) const {
    const std::string& needed = m_SelectItem.m_ItemName;
    // Not a wrong item: none is needed, the right one is selected, or nothing is selected at all.
    if (needed.empty() || Bag()->IsSelect(needed) || !Bag()->IsSelectItem()) return false;
    if (!showTip) return true;
    Explain(m_SelectItem.m_FailedChatID, m_SelectItem.m_FailedTopTextId);
    PlayWrongItem();
    return true;
}

void OperationBase::PlayAnimations(Action next) {
    if (!isTweenFirstRun) {
        ActiveObject(m_AnimBeforAction.m_ObjActiveTrue, true);
        ActiveObject(m_AnimBeforAction.m_ObjActiveFalse, false);
    }
    // When the changes come first, a tween sequence takes the clip's place instead of following it.
    const bool playsClip = m_EngineAnimCom && !(isTweenFirstRun && m_AnimCom);
    if (!playsClip) return StagedOperation::PlayAnimations(std::move(next));
    // The base class's animations start from the clip's completion, so the two follow each other
    // and `next` runs after both.
    m_EngineAnimCom->PlayAnim({this, [this, next] { StagedOperation::PlayAnimations(next); }});
}

void OperationBase::CompleteEnd(Action callBack) {
    // Invoked before the bag is settled, so it runs even when the operation ends up unsaved.
    // m_CompleteCall, by contrast, needs success.
    m_NoSaveDataCompleteCall.Invoke();
    // An error in the bookkeeping (a condition left empty in the template) is logged and counts as a failure.
    bool settled = false;
    RunGuarded(this, [&] { settled = GetDeleteItem(); });
    if (settled) {
        if (!m_DeleteOperationName.empty()) SaveDo(m_DeleteOperationName, "0");
        // Set before m_CompleteCall and the callback, so that what they start finds this operation
        // done.
        SetValue(1);
        m_CompleteCall.Invoke();
        callBack.CallGuarded();
    } else {
        LogError("获得||删除道具失败! 当前操作不保存!");
    }
    // Outside the branches, so a failure gives touch back to the player too.
    SetCanTouch(true);
}

bool OperationBase::SettleBag(bool showPop) {
    // The conditions are read before anything changes, so that one that cannot be read changes nothing.
    Strings removals = m_DeleteItemNames;
    for (const DeleteItem& item : m_DeleteItems) {
        if (item.IsDue()) removals.push_back(item.m_ItemName);
    }
    // The used item leaves before new ones arrive. A bag of 6 that swaps one item goes to 5 and
    // back to 6, with no seventh slot and no scrolling. Unlike the removals below, its absence
    // does not count as a failure.
    if (m_SelectItem.m_IsUseDelete) Bag()->DeleteItem(m_SelectItem.m_ItemName);
    for (const std::string& name : m_GetItemNames) {
        if (Bag()->GetItem(name, showPop)) continue;
        LogError("没有对应要获得的道具:{}", name);
        return false;
    }
    // Stops at the first name that the bag does not hold, and the result is then false.
    return std::ranges::all_of(removals, TakeFromBag);
}

void ChapterOperationDatas::Describe(Class<ChapterOperationDatas, Component>& c) {
    c.Field("m_ChapterOperationDatas", &ChapterOperationDatas::m_ChapterOperationDatas);
}

}  // namespace Quenby
