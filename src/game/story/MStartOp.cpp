/*
 * Plays the opening paragraphs one after another and then delivers the mail and the phone chat.
 * StartOpenChat resets the index and plays the first; the end of a paragraph calls ChatEnd, which
 * moves on until the list runs out and Deliver finishes. The stretch from start to delivery is one
 * UnderWay entry, which Deliver ends last.
 */
#include "game/story/MStartOp.h"

#include "core/config/Names.h"
#include "core/save/DataMgr.h"
#include "engine/scene/UnderWay.h"
#include "game/flow/PhoneLink.h"
#include "game/hud/Window_Main.h"
#include "game/story/Window_Chat.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

constexpr float kPauseBetweenParagraphs = 0.2f;

}  // namespace

void MStartOp::Describe(Class<MStartOp, GameBase>& c) {
    c.Field("m_OperationName", &MStartOp::m_OperationName)
        .Field("m_OpenChats", &MStartOp::m_OpenChats, Names::Paragraph)
        .Field("m_PhoneChat", &MStartOp::m_PhoneChat, Names::PhoneChat)
        .Field("m_MailID", &MStartOp::m_MailID, Names::Mail)
        .Field("m_RemindID", &MStartOp::m_RemindID, Names::Paragraph)
        .Method("StartOpenChat", &MStartOp::StartOpenChat);
}

void MStartOp::StartOpenChat() {
    m_NowIndex = 0;
    // Under way to its deliveries, pauses between paragraphs included: a quit plays it out (its chats noted unread).
    UnderWay::End(m_UnderWay, false);
    m_UnderWay = UnderWay::Begin(*this, m_OperationName);
    if (m_OpenChats.empty()) return Deliver();
    PlayCurrent();
}

void MStartOp::PlayCurrent() { Window_Chat::StartChat(m_OpenChats[m_NowIndex], {this, &MStartOp::ChatEnd}, true); }

void MStartOp::ChatEnd() {
    // With two paragraphs, the first end gives index 1 and plays on, the second gives 2 and
    // delivers.
    if (++m_NowIndex >= m_OpenChats.Count()) return Deliver();
    LogInfo("开启对话 {}", m_OpenChats[m_NowIndex]);
    // Touch is off for the pause and must come back before the next paragraph, which taps move
    // along.
    SetCanUITouch(false);
    After(kPauseBetweenParagraphs, [this] {
        SetCanUITouch(true);
        PlayCurrent();
    });
}

// An empty id skips its delivery, yet the operation is saved in either case.
void MStartOp::Deliver() {
    LogInfo("对话结束");
    if (!m_MailID.empty()) PhoneLink::Get().AddMail(m_MailID);
    const auto hud = WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main);
    if (hud && !m_PhoneChat.empty()) hud->GetPhoneChat(m_PhoneChat, true, m_RemindID, true);
    DataMgr::SaveDo(m_OperationName);
    UnderWay::End(m_UnderWay);
}

}  // namespace Quenby
