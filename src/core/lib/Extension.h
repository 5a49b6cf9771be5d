#pragma once

#include <string>

#include "core/localization/TextID.h"
#include "engine/tween/Tween.h"

namespace Quenby {

class Image;
class Text;

/// Fades and texts. On an image's object, a canvas group is faded in place of the image. A fade first completes the
/// one before it. In a class with its own Show or Hide, write `Extension::Show(m_Image)`.
inline namespace Extension {

Tween Show(const Ref<Image>& image, float fadeTime = 1);
Tween Hide(const Ref<Image>& image, float fadeTime = 1);
/// Over one second; the flag says whether it takes the pointer.
Tween Show(const Ref<Image>& image, bool raycastTarget);
Tween Hide(const Ref<Image>& image, bool raycastTarget);
Tween Show(const Ref<Text>& text);
Tween Hide(const Ref<Text>& text);
Tween Show(const Ref<Text>& text, bool raycastTarget);
Tween Hide(const Ref<Text>& text, bool raycastTarget);

/// At once.
void Visiable(const Ref<Image>& image);
void InVisiable(const Ref<Image>& image);
void Visiable(const Ref<Image>& image, bool raycastTarget);
void InVisiable(const Ref<Image>& image, bool raycastTarget);
void Visiable(const Ref<Text>& text);
void InVisiable(const Ref<Text>& text);

/// Shows the text of that id in the player's language.
void SetText(const Ref<Text>& text, TextID id);
void SetText(const Ref<Text>& text, const std::string& id);
std::string ToLanguage(const std::string& id);
/// Scrambles an entered code into a tick.
Tween PasswordRight(const Ref<Text>& text);

}  // namespace Extension
}  // namespace Quenby
