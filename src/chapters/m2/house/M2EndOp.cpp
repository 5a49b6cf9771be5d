/*
 * A tap on the knot either plays a paragraph that leads no further or starts one of two endings,
 * picked by ChooseEnding once m_PreOp is done. The Sense ending is one paragraph and then the
 * fade, while the other goes through GoToLastRoom for a second paragraph in between. Both finish
 * in FadeToEnd.
 */
#include "chapters/m2/house/M2EndOp.h"

#include "chapters/shared/Ending.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"

namespace Quenby {
namespace {

constexpr float kRoomChangeTime = 1.5f;

}  // namespace

void M2EndOp::Describe(Class<M2EndOp, OperationBase>& c) {
    c.Field("m_PreOp", &M2EndOp::m_PreOp)
        .Field("m_PreUncompleteChatID", &M2EndOp::m_PreUncompleteChatID, Names::Paragraph)
        .Field("m_SenseEnd", &M2EndOp::m_SenseEnd, Names::Paragraph)
        .Field("m_SensibilityEnd1", &M2EndOp::m_SensibilityEnd1, Names::Paragraph)
        .Field("m_SensibilityEnd2", &M2EndOp::m_SensibilityEnd2, Names::Paragraph)
        .Field("m_MapIndex", &M2EndOp::m_MapIndex)
        .Field("m_SensibiltyMpanel", &M2EndOp::m_SensibiltyMpanel);
}

void M2EndOp::OnPointerClick(const PointerEvent& event) {
    if (!IsDo(m_PreOp)) {
        StartChat(m_PreUncompleteChatID);
    } else if (ChooseEnding() == Ending::Sense) {
        StartChat(m_SenseEnd, {this, &M2EndOp::FadeToEnd});
    } else {
        StartChat(m_SensibilityEnd1, {this, &M2EndOp::GoToLastRoom});
    }
}

void M2EndOp::GoToLastRoom() {
    // A game that is quit during the ending resumes at the knot.
    m_SensibiltyMpanel->isSaveExitScene = false;
    MissionManager::Instance().m_MissionNow->Btn_NextMPanel(m_MapIndex);
    // The wait is counted from the call above, not from a signal that the room has opened, so a
    // slower room change needs a longer kRoomChangeTime.
    After(kRoomChangeTime, [this] { StartChat(m_SensibilityEnd2, {this, &M2EndOp::FadeToEnd}); });
}

void M2EndOp::FadeToEnd() { FadeIntoEndChapter(this); }

}  // namespace Quenby
