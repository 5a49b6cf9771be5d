/*
 * Three tap handlers that decide what to do at the moment of the tap, from saved keys, watched
 * paragraphs or the item selected in the bag. StreetAdPhoneOp and M2_WindowEvent steer their base
 * class by filling its chat fields first and then handing over to it.
 */
#include "chapters/m2/street/StreetOperations.h"

#include "game/hud/Window_Main.h"

namespace Quenby {

void StreetAdPhoneOp::Describe(Class<StreetAdPhoneOp, PhoneOperation>& c) {
    c.Field("m_FlagOp", &StreetAdPhoneOp::m_FlagOp)
        .Field("m_UnCompleteChat", &StreetAdPhoneOp::m_UnCompleteChat, Names::Paragraph)
        .Field("m_CompleteChat", &StreetAdPhoneOp::m_CompleteChat, Names::Paragraph);
}

void StreetAdPhoneOp::OnPointerClick(const PointerEvent& event) {
    // Chosen afresh on each tap and before the base handles it, so the paragraph follows the
    // current state of m_FlagOp.
    m_EndChat = IsDo(m_FlagOp) ? m_CompleteChat : m_UnCompleteChat;
    PhoneOperation::OnPointerClick(event);
}

void BellOp::Describe(Class<BellOp, OperationBase>& c) {
    c.Field("m_soundName", &BellOp::m_soundName, Names::Sound)
        .Field("m_FalseItem", &BellOp::m_FalseItem, Names::Item)
        .Field("m_FalseChatID", &BellOp::m_FalseChatID, Names::Paragraph);
}

void BellOp::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // Just the one item is turned away here. Another selection, or none, is left for TryComplete
    // to judge.
    if (!Bag()->IsSelect(m_FalseItem)) return TryComplete(m_soundName);
    PlayWrongItem();
    StartChat(m_FalseChatID);
}

void M2_WindowEvent::Describe(Class<M2_WindowEvent, OperationBase>& c) {
    c.Field("m_CatEvent", &M2_WindowEvent::m_CatEvent)
        .Field("m_ChatID1", &M2_WindowEvent::m_ChatID1, Names::Paragraph)
        .Field("m_ChatID2", &M2_WindowEvent::m_ChatID2, Names::Paragraph)
        .Field("m_ChatID3", &M2_WindowEvent::m_ChatID3, Names::Paragraph)
        .Field("m_UncompleteChatID", &M2_WindowEvent::m_UncompleteChatID, Names::Paragraph)
        .Field("m_UncompleteTips", &M2_WindowEvent::m_UncompleteTips, Names::Text);
}

void M2_WindowEvent::OnPointerClick(const PointerEvent& event) {
    constexpr int kMetBefore = 0, kMetAfter = 1;
    if (IgnoresTap()) return;
    const bool isCatHome = IsDo(m_CatEvent), metBefore = WasWatched(m_ChatID1[kMetBefore]);
    if (!metBefore && !WasWatched(m_ChatID1[kMetAfter])) {
        StartChat(m_ChatID1[isCatHome ? kMetAfter : kMetBefore]);
    } else if (isCatHome) {
        // The introduction she gave is the record of when she was met. If m_ChatID1[0] was
        // watched, version is 0 and the completion uses m_ChatID2[0] and m_ChatID3[0]; a first
        // meeting after the cat came home gives 1 throughout.
        const int version = metBefore ? kMetBefore : kMetAfter;
        m_BeforChat = m_ChatID2[version];
        m_EndChat = m_ChatID3[version];
        DoCompleteTween();
    } else {
        m_UncompleteChatID.empty() ? ShowTopIfSet(m_UncompleteTips) : StartChat(m_UncompleteChatID);
    }
}

}  // namespace Quenby
