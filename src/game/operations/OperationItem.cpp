/*
 * Variants of the tappable operation, each overriding the tap to add its own condition, tip or
 * side effect. Most first leave if IgnoresTap says so, then hand over to TryComplete, which checks
 * the selected item and plays the sequence. The multi-select and the group call CompleteTween
 * themselves, so they must do their own running and item checks. Effects that belong to the end of
 * a sequence travel as a callback or sit in an override of CompleteEnd.
 */
#include "game/operations/OperationItem.h"

#include "core/audio/SoundManager.h"
#include "game/hud/Window_Main.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

void OperationItem::Describe(Class<OperationItem, OperationBase>& c) {
    c.Field("m_soundName", &OperationItem::m_soundName, Names::Sound)
        .Field("m_FailsoundName", &OperationItem::m_FailsoundName, Names::Sound);
}

void OperationItem::OnPointerClick(const PointerEvent& event) {
    if (!IgnoresTap()) TryComplete(m_soundName, m_FailsoundName);
}

void OperationItem2::Describe(Class<OperationItem2, OperationItem>& c) {
    c.Field("m_NeedItems", &OperationItem2::m_NeedItems, Names::Item)
        .Field("m_FailChatId", &OperationItem2::m_FailChatId, Names::Paragraph)
        .Field("m_FailTopTips", &OperationItem2::m_FailTopTips, Names::Text)
        .Field("m_FailAct", &OperationItem2::m_FailAct);
}

// Two separate demands: m_NeedItems must be in the bag, selected or not, and TryComplete then
// looks at the selected item. When something is missing, a chat takes precedence over the tip, and
// m_FailAct follows the chat alone.
void OperationItem2::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    if (HoldsAll(m_NeedItems)) {
        TryComplete(m_soundName, m_FailsoundName);
    } else if (!m_FailChatId.empty()) {
        StartChat(m_FailChatId, {this, [this] { m_FailAct.Invoke(); }});
    } else {
        ShowTopIfSet(m_FailTopTips);
    }
}

void OperationItemTip::Describe(Class<OperationItemTip, OperationItem>& c) {
    c.Field("SpecialItem", &OperationItemTip::SpecialItem, Names::Item)
        .Field("SpecialTip", &OperationItemTip::SpecialTip, Names::Text);
}

void OperationItemTip::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // Tested before the normal item check, so SpecialItem gets its tip even if it is also the item
    // that the operation needs.
    if (Bag()->IsSelect(SpecialItem)) {
        PlayWrongItem();
        return UIRoot::Instance().ShowTop(SpecialTip);
    }
    TryComplete(m_soundName, m_FailsoundName);
}

void OperationItemCount::Describe(Class<OperationItemCount, OperationItem>& c) {
    c.Field("m_Tips", &OperationItemCount::m_Tips, Names::Text).Field("m_TipIndex", &OperationItemCount::m_TipIndex);
}

void OperationItemCount::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // With three tips and an index starting at 0, taps one to three show tips 0, 1 and 2; the
    // fourth finds 3 >= 3 and completes. A tap with the wrong item goes straight to TryComplete
    // for its failure response and uses up no tip.
    if (m_TipIndex >= m_Tips.Count() || !IsItemSelect(false)) return TryComplete(m_soundName, m_FailsoundName);
    PlayEffectIfSet(m_soundName);
    UIRoot::Instance().ShowTop(m_Tips[m_TipIndex++]);
}

void OperationItemAnim::Describe(Class<OperationItemAnim, OperationBase>& c) {
    c.Field("m_soundName", &OperationItemAnim::m_soundName, Names::Sound)
        .Field("m_Sound", &OperationItemAnim::m_Sound, Names::Sound);
}

void OperationItemAnim::OnPointerClick(const PointerEvent& event) {
    constexpr float kFailPause = 0.5f;
    if (IgnoresTap()) return;
    // A silent look ahead, just to decide on the pause; TryComplete repeats the check and gives
    // the player the response. Touch returns after half a second.
    if (!IsItemSelect(false)) {
        SetCanTouch(false);
        DelayAction(kFailPause, [] { SetCanTouch(true); });
    }
    TryComplete(m_soundName, m_Sound);
}

void OperationItemKai::Describe(Class<OperationItemKai, OperationBase>& c) {
    c.Field("m_NeedItemName", &OperationItemKai::m_NeedItemName, Names::Item);
}

void OperationItemKai::OnPointerClick(const PointerEvent& event) {
    if (!IgnoresTap() && HoldsAll(m_NeedItemName)) TryComplete();
}

void OperationMultiSelect::Describe(Class<OperationMultiSelect, OperationBase>& c) {
    c.Field("m_SelectItemNames", &OperationMultiSelect::m_SelectItemNames, Names::Item);
}

void OperationMultiSelect::OnPointerClick(const PointerEvent& event) {
    // Asks whether a sequence is running and not whether the key is done, which is what lets the
    // operation be repeated.
    if (IsRunning()) return;
    const auto selected =
        std::ranges::find_if(m_SelectItemNames, [](const auto& name) { return Bag()->IsSelect(name); });
    // Makes the item in hand the needed one, so the checks of the base class work unchanged. With
    // no match the first name stands in, and IsItemSelect then fails with its tip. The list must
    // hold at least one name.
    m_SelectItem.m_ItemName = selected != m_SelectItemNames.end() ? *selected : m_SelectItemNames.front();
    if (!IsItemSelect(true)) return;
    LogInfo("{}", m_SelectItem.m_IsUseDelete ? "True" : "False");
    CompleteTween({});
}

void OperationSound::Describe(Class<OperationSound, OperationBase>& c) {
    c.Field("m_SoundName", &OperationSound::m_SoundName, Names::Sound).Method("StopSound", &OperationSound::StopSound);
}

void OperationSound::OnPointerClick(const PointerEvent& event) {
    if (!IgnoresTap()) TryComplete();
}

void OperationConnect::Describe(Class<OperationConnect, OperationBase>& c) {
    c.Field("m_ParentTrans", &OperationConnect::m_ParentTrans).Field("m_Childs", &OperationConnect::m_Childs);
}

void OperationConnect::OnPointerClick(const PointerEvent& event) {
    // Connect goes along as the callback of the sequence, so the parts stay loose until the
    // operation has completed.
    if (!IgnoresTap()) TryComplete({}, {}, {this, &OperationConnect::Connect});
}

void OperationConnect::Complete() {
    OperationBase::Complete();
    Connect();
}

void OperationConnect::Connect() {
    for (const Ref<Object>& part : m_Childs) {
        part->SetActive(true);
        // Keeping the world placement stops the parts from jumping when the new parent stands
        // elsewhere.
        part->SetParent(&*m_ParentTrans, Keep::World);
    }
}

void OperationItemGroup::Describe(Class<OperationItemGroup, OperationBase>& c) {
    c.Field("m_Operations", &OperationItemGroup::m_Operations)
        .Field("m_ItemsCompleteCall", &OperationItemGroup::m_ItemsCompleteCall)
        .Field("m_SelectItemName", &OperationItemGroup::m_SelectItemName, Names::Item)
        .Field("m_SelectItemTipID", &OperationItemGroup::m_SelectItemTipID, Names::Text)
        .Method("CheckItemComplete", &OperationItemGroup::CheckItemComplete);
}

// Filters a copy, so m_Operations keeps its members and order. A member is closed at exactly 1;
// other values leave it open.
List<Ref<OperationBase>> OperationItemGroup::OpenMembers() const {
    List<Ref<OperationBase>> open = m_Operations;
    std::erase_if(open, [](const auto& member) { return member->m_Value() == 1; });
    return open;
}

void OperationItemGroup::OnPointerClick(const PointerEvent& event) {
    if (m_Value() == 1 || IsRunning()) return;
    if (!m_SelectItemName.empty() && Bag()->IsSelect(m_SelectItemName)) {
        return UIRoot::Instance().ShowTopID(m_SelectItemTipID);
    }
    const List<Ref<OperationBase>> open = OpenMembers();
    // Reached when the members are done but the group is not, for instance because its own item
    // was not selected when the last member finished.
    if (open.empty()) return RunCompleteTween(false);

    // Searches from the back: if two open members accept the selected item, the one listed later
    // is completed first.
    const auto match =
        std::find_if(open.rbegin(), open.rend(), [](const auto& member) { return member->IsSelectItem(false); });
    if (match != open.rend()) {
        (*match)->CompleteTween({this, &OperationItemGroup::CheckItemComplete});
    } else {
        // Nothing fits the selected item, so the first open member explains what it needs.
        open.front()->IsItemSelect(true);
    }
}

// Runs as the callback of a member's sequence, when that member's key is saved and it no longer
// counts as open. With three members, the third callback finds the list empty.
void OperationItemGroup::CheckItemComplete() {
    if (OpenMembers().empty()) RunCompleteTween(false);
}

// Repeats the done and running checks because member callbacks arrive here without passing through
// the tap. m_ItemsCompleteCall fires as the group's sequence starts, whereas m_CompleteCall
// belongs to its end.
void OperationItemGroup::RunCompleteTween(bool showTip) {
    if (m_Value() == 1 || IsRunning() || !IsItemSelect(showTip)) return;
    m_ItemsCompleteCall.Invoke();
    CompleteTween({});
}

void PhoneOperation::Describe(Class<PhoneOperation, OperationBase>& c) {
    c.Field("m_GetClues", &PhoneOperation::m_GetClues, Names::Clue)
        .Field("m_GetMail", &PhoneOperation::m_GetMail, Names::Mail)
        .Field("m_GetPhoneChat", &PhoneOperation::m_GetPhoneChat, Names::PhoneChat)
        .Field("m_SoundName", &PhoneOperation::m_SoundName, Names::Sound)
        .Field("m_FailSoundName", &PhoneOperation::m_FailSoundName, Names::Sound)
        .Field("m_RemindChatID", &PhoneOperation::m_RemindChatID, Names::Paragraph);
}

void PhoneOperation::OnPointerClick(const PointerEvent& event) {
    // No success sound is passed, since CompleteEnd plays one when clues arrive. Failure falls
    // back to the button sound.
    if (!IgnoresTap()) TryComplete({}, m_FailSoundName.empty() ? NameOf(SoundName::button) : m_FailSoundName);
}

// Delivers before calling the base class, so the events raised there come after the deliveries.
// The sound depends on clues: mail or chats alone do not trigger it here.
void PhoneOperation::CompleteEnd(Action callBack) {
    if (!m_GetClues.empty()) PlayEffectIfSet(m_SoundName.empty() ? "sound_165" : m_SoundName);
    for (const std::string& id : m_GetClues) Bag()->GetPhoneClue(id, true, true);
    for (const std::string& id : m_GetMail) Bag()->GetMail(id);
    for (const std::string& id : m_GetPhoneChat) Bag()->GetPhoneChat(id, true, m_RemindChatID, true);
    OperationBase::CompleteEnd(std::move(callBack));
}

}  // namespace Quenby
