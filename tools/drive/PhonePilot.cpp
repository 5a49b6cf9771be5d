#include "drive/PhonePilot.h"

namespace Quenby::PhonePilot {

bool IsPhoneOpen() { return false; }
bool HasUnfinishedChat() { return false; }
void ReadChats(Player&, Leaning) {}
void ReadMail(Player&) {}
void Reason(Player&, const List<std::string>&) {}
void ClosePhone(Player&) {}
bool FollowGuide(Player&) { return false; }

}  // namespace Quenby::PhonePilot
