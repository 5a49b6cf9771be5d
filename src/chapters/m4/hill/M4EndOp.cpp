/*
 * Runs the ending as a chain of callbacks set off by one tap. OnPointerClick picks the ending,
 * Chat plays its own conversation, GoOnFrom changes rooms if need be, and CommonChat plays the
 * shared conversation before the fade into the end chapter. Each link starts the next when it is
 * over, so the order rests on the callbacks and not on any stored state.
 */
#include "chapters/m4/hill/M4EndOp.h"

#include "chapters/shared/Ending.h"
#include "core/lib/EngineExtensions.h"
#include "core/lib/StringUtil.h"
#include "engine/anim/Animation.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/scene/PanelBase.h"

namespace Quenby {
namespace {

/// As long as a move between rooms takes.
constexpr float kMoveTime = 1.5f;

MissionBase& Chapter() { return *MissionManager::Instance().m_MissionNow; }

/// 16 in "M4_16_Temple".
int CurrentRoomNumber() {
    // The number is the second piece between underscores. A name without one gives 0.
    const List<std::string> pieces = Split(Chapter().m_CurrentPanel->Name(), "_");
    return pieces.HasIndex(1) ? ToInt(pieces[1]) : 0;
}

}  // namespace

void M4EndOp::Describe(Class<M4EndOp, GameBase>& c) {
    c.Field("m_PreOp", &M4EndOp::m_PreOp)
        .Field("m_UncompleteChatID", &M4EndOp::m_UncompleteChatID, Names::Paragraph)
        .Field("m_SensibilityChatID", &M4EndOp::m_SensibilityChatID, Names::Paragraph)
        .Field("m_SensibilityAnim", &M4EndOp::m_SensibilityAnim)
        .Field("m_SenseChatID", &M4EndOp::m_SenseChatID, Names::Paragraph)
        .Field("m_SenseAnim", &M4EndOp::m_SenseAnim)
        .Field("m_GoToPanelIndex", &M4EndOp::m_GoToPanelIndex)
        .Field("m_GoToPanel", &M4EndOp::m_GoToPanel)
        .Field("m_CommonChatID", &M4EndOp::m_CommonChatID, Names::Paragraph)
        .Field("m_EndTrueObj", &M4EndOp::m_EndTrueObj);
}

void M4EndOp::OnPointerClick(const PointerEvent& event) {
    if (!IsDo(m_PreOp)) return StartChat(m_UncompleteChatID);
    ChooseEnding() == Ending::Sense ? SenseEnd() : SensibilityEnd();
}

// The room is read at the tap, before the chat starts, and travels with the callback to GoOnFrom.
void M4EndOp::SenseEnd() { Chat(m_SenseChatID, CurrentRoomNumber(), m_SenseAnim); }

void M4EndOp::SensibilityEnd() { Chat(m_SensibilityChatID, CurrentRoomNumber(), m_SensibilityAnim); }

void M4EndOp::Chat(const std::string& chatId, int roomNumber, const Ref<Animator>& film) {
    Chapter().SetEndAnim(film);
    ActiveObject(m_EndTrueObj, true);
    StartChat(chatId, {this, [this, roomNumber] { GoOnFrom(roomNumber); }});
}

void M4EndOp::GoOnFrom(int roomNumber) {
    // With the tap made in the target room there is no move to wait for, so the shared chat
    // follows at once.
    if (roomNumber == m_GoToPanelIndex) return CommonChat();
    // Whoever quits during the ending starts again beside the knot.
    const bool savesExitScene = std::exchange(m_GoToPanel->isSaveExitScene, false);
    Chapter().Btn_NextMPanel(m_GoToPanelIndex);
    // The flag is put back to what it was, not simply to true, and only after the move has had its
    // time. The shared chat waits for the same moment.
    After(kMoveTime, [this, savesExitScene] {
        m_GoToPanel->isSaveExitScene = savesExitScene;
        CommonChat();
    });
}

void M4EndOp::CommonChat() {
    StartChat(m_CommonChatID, {this, [this] { FadeIntoEndChapter(this); }});
}

}  // namespace Quenby
