#include "core/lib/Extension.h"

#include "core/localization/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {
namespace {

constexpr float kTextFadeSeconds = 1;
constexpr float kScrambleSeconds = 0.5f;

template <class T>
Tween FadeAfterOthers(const Ref<T>& target, float alpha, float seconds) {
    Tweens::Complete(target);
    return Tweens::Fade(target, alpha, seconds);
}

Tween FadeImage(const Ref<Image>& image, float alpha, float seconds) {
    const Ref<CanvasGroup> group = image->Get<CanvasGroup>();
    return group ? FadeAfterOthers(group, alpha, seconds) : FadeAfterOthers(image, alpha, seconds);
}

Tween FadeText(const Ref<Text>& text, float alpha, bool raycastTarget) {
    Tweens::Complete(text);
    text->SetRaycastTarget(raycastTarget);
    return Tweens::Fade(text, alpha, kTextFadeSeconds);
}

void SetAlphaNow(const Ref<Graphic>& graphic, float alpha) {
    Tweens::Complete(graphic);
    graphic->SetAlpha(alpha);
}

void SetImageAlphaNow(const Ref<Image>& image, float alpha) {
    const Ref<CanvasGroup> group = image->Get<CanvasGroup>();
    group ? group->SetAlpha(alpha) : SetAlphaNow(image, alpha);
}

const Ref<Image>& WithRaycast(const Ref<Image>& image, bool raycastTarget) {
    image->SetRaycastTarget(raycastTarget);
    return image;
}

}  // namespace

inline namespace Extension {

Tween Show(const Ref<Image>& image, float fadeTime) { return FadeImage(image, 1, fadeTime); }

Tween Hide(const Ref<Image>& image, float fadeTime) { return FadeImage(image, 0, fadeTime); }

Tween Show(const Ref<Image>& image, bool raycastTarget) { return Show(WithRaycast(image, raycastTarget)); }

Tween Hide(const Ref<Image>& image, bool raycastTarget) { return Hide(WithRaycast(image, raycastTarget)); }

Tween Show(const Ref<Text>& text) { return FadeAfterOthers(text, 1, kTextFadeSeconds); }

Tween Hide(const Ref<Text>& text) { return FadeAfterOthers(text, 0, kTextFadeSeconds); }

Tween Show(const Ref<Text>& text, bool raycastTarget) { return FadeText(text, 1, raycastTarget); }

Tween Hide(const Ref<Text>& text, bool raycastTarget) { return FadeText(text, 0, raycastTarget); }

void Visiable(const Ref<Image>& image) { SetImageAlphaNow(image, 1); }

void InVisiable(const Ref<Image>& image) { SetImageAlphaNow(image, 0); }

void Visiable(const Ref<Image>& image, bool raycastTarget) { Visiable(WithRaycast(image, raycastTarget)); }

void InVisiable(const Ref<Image>& image, bool raycastTarget) { InVisiable(WithRaycast(image, raycastTarget)); }

void Visiable(const Ref<Text>& text) { SetAlphaNow(text, 1); }

void InVisiable(const Ref<Text>& text) { SetAlphaNow(text, 0); }

void SetText(const Ref<Text>& text, TextID id) { SetText(text, std::to_string(static_cast<int>(id))); }

void SetText(const Ref<Text>& text, const std::string& id) { text->SetText(ToLanguage(id)); }

std::string ToLanguage(const std::string& id) { return LanguageManager::GetText(id); }

Tween PasswordRight(const Ref<Text>& text) {
    Tweens::Complete(text);
    text->SetRichText(true);
    return Tweens::ScrambleText(text, "✓", kScrambleSeconds);
}

}  // namespace Extension
}  // namespace Quenby
