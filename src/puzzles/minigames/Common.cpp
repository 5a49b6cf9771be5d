/*
 * Encodes one character code as UTF-8 text for labels and displays.
 */
#include "puzzles/minigames/Common.h"

#include "engine/text/Utf8.h"

namespace Quenby {

std::string CharacterText(int code) { return Utf8::Encode(std::u32string(1, static_cast<char32_t>(code))); }

}  // namespace Quenby
