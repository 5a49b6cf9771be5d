/*
 * Handles the walk back from the cave, where an operation plays on arrival if it is still undone,
 * and a reminder paragraph that depends on a finished key and on the current room.
 */
#include "chapters/m4/Mission4.h"

namespace Quenby {
namespace {

constexpr int kEntrance = 1;
constexpr float kWalkTime = 0.7f;

}  // namespace

void Mission4::Describe(Class<Mission4, MissionBase>& c) {
    c.Field("m_Cave2VillOp", &Mission4::m_Cave2VillOp)
        .Field("m_EndTipPreOp", &Mission4::m_EndTipPreOp)
        .Field("m_ExceptPanel", &Mission4::m_ExceptPanel)
        .Field("m_EndTipChat", &Mission4::m_EndTipChat, Names::Paragraph)
        .Method("Cave2Village", &Mission4::Cave2Village)
        .Method("EndTip", &Mission4::EndTip);
}

void Mission4::Cave2Village() {
    Btn_NextMPanel(kEntrance);
    if (!m_Cave2VillOp || m_Cave2VillOp->m_Value() > 0) return;
    // The exit scene name stays at the cave until the operation's callback sets the village
    // entrance, although the move to the entrance has already been started above.
    DataMgr::SetExitSceneName("M4_22_Cave");
    AfterUnderWay(kWalkTime, m_Cave2VillOp->m_OperationName, [this] {
        m_Cave2VillOp->CompleteTween({this, [] { DataMgr::SetExitSceneName("M4_1_VillageEnt"); }});
    });
}

void Mission4::EndTip() {
    if (m_ExceptPanel && m_ExceptPanel.Get() == m_CurrentPanel.Get()) return;
    if (DataMgr::IsDo(m_EndTipPreOp) && !m_EndTipChat.empty()) GameBase::StartChat(m_EndTipChat);
}

}  // namespace Quenby
