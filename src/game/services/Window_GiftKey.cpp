/*
 * Takes a gift code and sends it to the exchange service, whose answer comes back to OnGiftResult.
 * Init sets the length limit of the field, and Open fades the window in from clear. ChangeText
 * raises the panel while the code is edited, and EndEdit lowers it to height 0 again.
 */
#include "game/services/Window_GiftKey.h"

#include "core/audio/SoundManager.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "core/localization/LanguageManager.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "sdk/Platform.h"

namespace Quenby {

void Window_GiftKey::Describe(Class<Window_GiftKey, WindowBase>& c) {
    c.Field("m_InputField", &Window_GiftKey::m_InputField)
        .Field("m_Text", &Window_GiftKey::m_Text)
        .Field("m_bg", &Window_GiftKey::m_bg)
        .Field("m_windowBg", &Window_GiftKey::m_windowBg)
        .Method("ChangeText", &Window_GiftKey::ChangeText)
        .Method("EndEdit", &Window_GiftKey::EndEdit)
        .Method("Btn_Ok", &Window_GiftKey::Btn_Ok);
}

Ref<Window_GiftKey> Window_GiftKey::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_GiftKey>(WindowName::Window_GiftKey);
}

void Window_GiftKey::Init(WindowName name) {
    WindowBase::Init(name);
    // The limit is 8 characters where IsJmt holds and 20 elsewhere.
    m_InputField->SetCharacterLimit(Platform::IsJmt() ? kLongestPartnerCode : kLongestCode);
}

void Window_GiftKey::Open() {
    WindowBase::Open();
    // Cleared before the routine's one-frame wait, so the background does not show at full
    // strength for that frame.
    m_bg->SetAlpha(0);
    StartRoutine(FadeIn());
}

Routine Window_GiftKey::FadeIn() {
    co_await NextFrame{};
    Tweens::Fade(m_bg, 1, 1);
}

void Window_GiftKey::ChangeText() { Tweens::MoveAnchoredY(m_windowBg, kRaisedHeight, 0.3f); }

void Window_GiftKey::EndEdit() { Tweens::MoveAnchoredY(m_windowBg, 0, 0.3f); }

char32_t Window_GiftKey::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) {
    Log::i("====" + Utf8::Encode(std::u32string_view(&addedChar, 1)));
    return addedChar;
}

std::string Window_GiftKey::Base64Decode(const std::string& message) { return Q_SDK::Tools::Base64Decode(message); }

void Window_GiftKey::OnGift() {
    SoundManager::PlayBtnClick();
    // Lower-casing makes "AbC1" and "abc1" the same code to the service. An empty field is sent as
    // well.
    GiftExchangeService::Instance().GiftExchange(ToLower(m_InputField->GetText()),
                                                 {this, &Window_GiftKey::OnGiftResult});
}

// An empty `gift` is answered with floating text 659. A gift whose type is not "golds" ends here
// without a message.
void Window_GiftKey::OnGiftResult(const std::optional<GiftInfo>& gift) {
    if (!gift) return UIRoot::Instance().ShowFloatingText(LanguageManager::GetText("659"));
    if (gift->propType != "golds") return;
    Window_CW::OpenWindow()->ShowRewardGold(Q_SDK::Tools::Str2Int(gift->value));
}

}  // namespace Quenby
