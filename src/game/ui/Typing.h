#pragma once

#include <string>
#include "engine/tween/Tween.h"

namespace Quenby {

class Text;

/// Empties the text and types `content` into it at a steady pace. Markup takes no time.
Tween TypeOut(const Ref<Text>& text, const std::string& content, float secondsPerCharacter);

}  // namespace Quenby
