/*
 * Stops tweens already running on the text, so that an earlier line cannot go on writing, then
 * times the new one: 20 visible characters at 0.05 take one second.
 */
#include "game/ui/Typing.h"

#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Quenby {

Tween TypeOut(const Ref<Text>& text, const std::string& content, float secondsPerCharacter) {
    Tweens::Kill(text);
    text->SetText({});
    const float seconds = static_cast<float>(RichText::VisibleLength(content)) * secondsPerCharacter;
    return Tweens::TypeText(text, content, seconds).SetEase(Ease::Linear);
}

}  // namespace Quenby
