#pragma once

#include <string>

#include "drive/Player.h"

namespace Quenby {

/// Which of a fork's two replies is chosen.
enum class Leaning { Sensibility, Sense };

/// Works the phone and the tutorial by pointer, from whatever state they are in.
namespace PhonePilot {

bool IsPhoneOpen();
bool HasUnfinishedChat();
/// Opens the phone, plays every unfinished chat to its end and closes it.
void ReadChats(Player& player, Leaning leaning);
void ReadMail(Player& player);
/// Combines these clues or inferences on the board.
void Reason(Player& player, const List<std::string>& ids);
void ClosePhone(Player& player);
/// Does the spotlight's step; false when none is armed.
bool FollowGuide(Player& player);

}  // namespace PhonePilot
}  // namespace Quenby
