#pragma once

#include <optional>
#include <string>

#include "game/ui/WindowBase.h"
#include "online/giftcode/GiftExchangeService.h"

namespace Quenby {

class CanvasGroup;
class InputField;
class Text;

/// Where a gift code is typed, from the title; its gold goes to the player through the message box.
class Window_GiftKey : public WindowBase {
public:
    static void Describe(Class<Window_GiftKey, WindowBase>& c);

    static Ref<Window_GiftKey> OpenWindow();

    void Init(WindowName name) override;
    void Open() override;

    /// The panel rises above the keyboard while the code is typed, and comes down after.
    void ChangeText();
    void EndEdit();
    void Btn_Ok() { OnGift(); }
    void OnGift();
    void OnGiftResult(const std::optional<GiftInfo>& gift);
    /// Logs each typed character and takes it as it is; the input field does not ask it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    /// The UTF-8 text of a Base64 message.
    static std::string Base64Decode(const std::string& message);

    static constexpr int kLongestCode = 20;
    static constexpr int kLongestPartnerCode = 8;
    static constexpr float kRaisedHeight = 200;

private:
    Routine FadeIn();

    Ref<InputField> m_InputField;
    Ref<Text> m_Text;
    Ref<CanvasGroup> m_bg;
    Ref<Object> m_windowBg;
};

}  // namespace Quenby
