#pragma once

// What a room hands to the phone when the player first comes in. Rooms call these from ChatEnd.

#include "game/scene/PanelBase.h"

namespace Quenby {

/// True until the base ChatEnd has run once, so ask before calling it.
bool IsFirstVisit(const MPanelBase& room);

/// Delivers the mail unless the phone has it. An empty id does nothing.
void GiveMailOnce(const std::string& mailId);

/// On the first visit, delivers the chat, plays the reminder if there is one, and points the player at the phone.
/// An empty id does nothing.
void GiveChatOnFirstVisit(const MPanelBase& room, const std::string& chatId, const std::string& remindId = {});

}  // namespace Quenby
