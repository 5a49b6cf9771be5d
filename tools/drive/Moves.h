#pragma once

#include <string>
#include <string_view>

#include "drive/Pilot.h"

namespace Quenby {

/// The blank-separated words of a line.
List<std::string> WordsOf(std::string_view line);
/// Raises an Error for a word that is not a number.
float NumberOf(const std::string& word);

/// Makes one move of a walkthrough, such as "use M1_Key door". With `skipsPuzzles`, "solve" takes the skip button.
void MakeMove(Pilot& pilot, const List<std::string>& words, bool skipsPuzzles);

}  // namespace Quenby
