#pragma once

#include <string>

#include "drive/Player.h"

namespace Quenby {

/// Which of a fork's two replies is chosen.
enum class Leaning { Sensibility, Sense };

/// Works the phone and the tutorial by pointer, from whatever state they are in. Dialogue and spotlight steps that
/// come up on the way are dealt with. Whatever cannot be done raises an Error.
namespace PhonePilot {

bool IsPhoneOpen();
bool HasUnfinishedChat();

/// Opens the phone if need be, backs out of whatever covers the tabs, and shows that Window_Phone::Page.
void OpenPage(Player& player, int page);
void ClosePhone(Player& player);

/// Taps that chat's button, and leaves it to play.
void OpenChat(Player& player, const std::string& entryId);
/// Plays the open chat to its end.
void PlayChat(Player& player, Leaning leaning);
/// Plays every unfinished chat to its end, and closes the phone.
void ReadChats(Player& player, Leaning leaning);
/// Opens every unopened mail, and closes the phone.
void ReadMail(Player& player);

/// Reads these clues or inferences, puts them in the bar and presses the button. What comes of it is left showing.
void TryReasoning(Player& player, const List<std::string>& ids);
/// The same; then it takes and reads what was gained, and closes the phone.
void Reason(Player& player, const List<std::string>& ids);

/// By its number in Languages. The phone stays open.
void ChooseLanguage(Player& player, int language);
void BackToTitle(Player& player);

/// Does the spotlight's step; false when none is armed, or it cannot be reached now.
bool FollowGuide(Player& player);

}  // namespace PhonePilot
}  // namespace Quenby
