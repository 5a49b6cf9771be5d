/*
 * Hands out mail and chats on entering a room. Mail is checked against what the phone holds,
 * whichever visit it is, while a chat depends on the room's own saved value.
 */
#include "chapters/shared/FirstVisit.h"

#include "core/save/GameDataManager.h"
#include "game/hud/Window_Main.h"

namespace Quenby {

bool IsFirstVisit(const MPanelBase& room) { return room.m_Value() != "1"; }

void GiveMailOnce(const std::string& mailId) {
    if (!mailId.empty() && !GameDataManager::HasMailByName(mailId)) GameBase::Bag()->GetMail(mailId);
}

void GiveChatOnFirstVisit(const MPanelBase& room, const std::string& chatId, const std::string& remindId) {
    if (!chatId.empty() && IsFirstVisit(room)) GameBase::Bag()->GetPhoneChat(chatId, true, remindId, true);
}

}  // namespace Quenby
