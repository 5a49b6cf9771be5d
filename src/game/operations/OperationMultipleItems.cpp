/*
 * Lets one object accept several items in any order, with a saved key for each step and one for
 * the whole. A tap finds the step that wants the selected item, exchanges the items, shows the
 * result and saves the key. On opening, finished steps are shown again from their keys without
 * touching the bag. Both paths end in CheckAllComplete, which starts the endless turning once.
 */
#include "game/operations/OperationMultipleItems.h"

#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"

namespace Quenby {

void OperationInfo::Describe(Class<OperationInfo>& c) {
    DescribeChanges(c);
    c.Field("m_OperationName", &OperationInfo::m_OperationName)
        .Field("m_DeleteOperationName", &OperationInfo::m_DeleteOperationName)
        .Field("m_NeedSelectItemName", &OperationInfo::m_NeedSelectItemName, Names::Item)
        .Field("m_FailedTopTextId", &OperationInfo::m_FailedTopTextId, Names::Text)
        .Field("m_GetItemNames", &OperationInfo::m_GetItemNames, Names::Item)
        .Field("m_DeleteItemNames", &OperationInfo::m_DeleteItemNames, Names::Item)
        .Field("m_EndChat", &OperationInfo::m_EndChat, Names::Paragraph)
        .Field("m_CompleteCall", &OperationInfo::m_CompleteCall);
}

void OperationMultipleItems::Describe(Class<OperationMultipleItems, GameBase>& c) {
    c.Field("m_OperationName", &OperationMultipleItems::m_OperationName)
        .Field("m_Images", &OperationMultipleItems::m_Images)
        .Field("m_OperationItems", &OperationMultipleItems::m_OperationItems)
        .Field("m_SetHay", &OperationMultipleItems::m_SetHay);
}

void OperationMultipleItems::Init() {
    // A second run would repeat the chats and events of the finished steps, since ShowStep raises
    // them too.
    if (m_Init) return;
    GameBase::Init();
    for (const OperationInfo& step : m_OperationItems) {
        if (IsDo(step.m_OperationName)) ShowStep(step);
    }
    CheckAllComplete();
}

void OperationMultipleItems::OnPointerClick(const PointerEvent& event) {
    for (const OperationInfo& step : m_OperationItems) {
        // A step that names no item cannot be taken by a tap. The first step that wants the
        // selected item settles the matter, done or not, so of two steps with the same item the
        // later is not reached.
        if (step.m_NeedSelectItemName.empty() || !Bag()->IsSelect(step.m_NeedSelectItemName)) continue;
        if (!IsDo(step.m_OperationName)) TakeStep(step);
        return;
    }
    // The first step's tip speaks for the whole object, so the list must not be empty.
    if (!IsDo(m_OperationName)) ShowTopIfSet(m_OperationItems.front().m_FailedTopTextId);
}

void OperationMultipleItems::TakeStep(const OperationInfo& step) {
    for (const std::string& name : step.m_GetItemNames) Bag()->GetItemId(name, true, true);
    for (const std::string& name : step.m_DeleteItemNames) Bag()->DeleteItem(name);
    ShowStep(step);
    // Here and not in ShowStep: by the chapter's next opening, that key may have been done again.
    if (!step.m_DeleteOperationName.empty()) SaveDo(step.m_DeleteOperationName, "0");
    // Must come before CheckAllComplete, which judges by the saved keys.
    SaveDo(step.m_OperationName);
    CheckAllComplete();
}

void OperationMultipleItems::ShowStep(const OperationInfo& step) {
    for (const Ref<Image>& image : step.m_ShowImages) {
        if (image) image->GetObject().SetActive(true);
    }
    step.ApplyChanges(*this, SceneChanges::Pace::Fade);
    if (!step.m_EndChat.empty()) StartChat(step.m_EndChat);
    step.m_CompleteCall.Invoke();
}

void OperationMultipleItems::CheckAllComplete() {
    constexpr float kTurnTime = 3;
    const bool hasAll =
        std::ranges::all_of(m_OperationItems, [](const auto& step) { return IsDo(step.m_OperationName); });
    if (hasAll && !IsDo(m_OperationName)) SaveDo(m_OperationName);
    // The exchange runs only once the overall key is done, so an early call does not set the flag.
    // Later calls stop here instead of stacking another rotation on the images.
    if (!IsDo(m_OperationName) || std::exchange(m_IsTurning, true)) return;

    for (const Ref<Image>& image : m_Images) {
        // A full turn in 3 seconds is 120 degrees a second. Each loop ends where it began, and the
        // linear ease hides the join.
        Tweens::Rotate(image->GetObject(), -360.f, kTurnTime, Turn::Added).SetEase(Ease::Linear).SetLoops(kEndless);
    }
    if (m_SetHay) m_SetHay->SetRaycastTarget(true);
}

}  // namespace Quenby
