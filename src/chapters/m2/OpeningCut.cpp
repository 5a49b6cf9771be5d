/*
 * Plays the chapter's opening as a chain of chats and room changes. Opening the cut room calls
 * StartCut; the end of a paragraph calls CutChatEnd, which moves to the next room and starts the
 * paragraph there, and the last one leads to CutEnd. m_NowIndex carries the position along the
 * chain. CutEnd gives the mail and the phone chat, saves the key and lets the held rooms save
 * again.
 */
#include "chapters/m2/OpeningCut.h"

#include "engine/scene/UnderWay.h"
#include "game/flow/MissionManager.h"
#include "game/flow/PhoneLink.h"
#include "game/hud/Window_Main.h"

namespace Quenby {

void M2StartCutPanel::Describe(Class<M2StartCutPanel, MPanelBase>& c) {
    c.Field("m_CutOp", &M2StartCutPanel::m_CutOp).Field("isCut", &M2StartCutPanel::isCut);
}

void M2StartCutPanel::Open() {
    MPanelBase::Open();
    // isCut keeps a second entry from restarting a cut under way; the value keeps a played one
    // from starting.
    if (isCut || m_CutOp->m_Value() > 0) return;
    isCut = true;
    m_CutOp->StartCut();
}

void M2StartOp::Describe(Class<M2StartOp, OperationBase>& c) {
    c.Field("m_Mission", &M2StartOp::m_Mission)
        .Field("m_StartCutChats", &M2StartOp::m_StartCutChats, Names::Paragraph)
        .Field("m_StartCutPlaces", &M2StartOp::m_StartCutPlaces)
        .Field("m_1panel", &M2StartOp::m_1panel)
        .Field("m_MpanelIndex", &M2StartOp::m_MpanelIndex)
        .Field("m_PhoneChat", &M2StartOp::m_PhoneChat, Names::PhoneChat)
        .Field("m_MailID", &M2StartOp::m_MailID, Names::Mail)
        .Field("m_RemindID", &M2StartOp::m_RemindID, Names::Paragraph)
        .Field("m_Mpanel", &M2StartOp::m_Mpanel)
        .Field("m_StartCutChat2", &M2StartOp::m_StartCutChat2, Names::Paragraph)
        .Method("StartCut", &M2StartOp::StartCut)
        .Method("CutChatEnd", &M2StartOp::CutChatEnd)
        .Method("CutEnd", &M2StartOp::CutEnd);
}

void M2StartOp::Init() {
    OperationBase::Init();
    if (m_Value() > 0) RetireCutRoom();
}

void M2StartOp::StartCut() {
    m_NowIndex = 0;
    UnderWay::End(m_UnderWay, false);
    m_UnderWay = UnderWay::Begin(*this, m_OperationName);
    StartChat(m_StartCutChats[0], {this, &M2StartOp::CutChatEnd});
}

void M2StartOp::CutChatEnd() {
    constexpr float kMoveTime = 0.7f;
    // With three paragraphs, the first end gives index 1 and the second gives 2, which is the
    // last, so that chat leads to CutEnd.
    const int index = ++m_NowIndex;
    LogInfo("Index 现在是 {}", index);
    if (!m_StartCutChats.HasIndex(index)) return;

    const bool isLast = index == m_StartCutChats.Count() - 1;
    SetCanUITouch(false);
    if (isLast) {
        m_StartCutPlaces->isCut = false;
        KeepFromSaving(m_1panel);
    }
    // Comes before the move, so that the room is already held when it is entered.
    KeepFromSaving(m_Mission->FindRoom(m_MpanelIndex[index]).As<MPanelBase>());
    m_Mission->Btn_NextMPanel(m_MpanelIndex[index]);
    After(kMoveTime, [this, index, isLast] {
        SetCanUITouch(true);
        StartChat(m_StartCutChats[index], {this, isLast ? &M2StartOp::CutEnd : &M2StartOp::CutChatEnd});
    });
}

void M2StartOp::CutEnd() {
    PhoneLink::Get().AddMail(m_MailID);
    Bag()->GetPhoneChat(m_PhoneChat, true, m_RemindID, true);
    SaveDo(m_OperationName);
    UnderWay::End(m_UnderWay);
    for (const Ref<MPanelBase>& room : std::exchange(m_HeldRooms, {})) room->isSaveExitScene = true;
    // The room the player is left in saves itself from now on, whatever its template said.
    m_1panel->isSaveExitScene = true;
    // The held rooms did not record themselves as the place to resume, so it is set by hand.
    DataMgr::SetExitSceneName(m_1panel->Name());
    RetireCutRoom();
}

void M2StartOp::KeepFromSaving(const Ref<MPanelBase>& room) {
    // A room that comes twice is listed once, because its flag is already false the second time.
    if (room && std::exchange(room->isSaveExitScene, false)) m_HeldRooms.push_back(room);
}

/// The cut's room goes by number 1 so that the chapter opens on it. Afterwards that number must lead to the street.
void M2StartOp::RetireCutRoom() const { MissionManagerEx::Instance().m_PanelDic.Remove(m_StartCutPlaces->Name()); }

}  // namespace Quenby
