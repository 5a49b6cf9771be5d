#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

/// The settings page: the owner's profile, the sound switch, the languages, the way to the title and two store links.
class PhoneSetting : public Component {
public:
    static void Describe(Class<PhoneSetting, Component>& c);

    void Init();
    /// Some Android channels offer only the two kinds of Chinese.
    void InitLanguageBtn();
    void RefreLanguage();

    void Btn_SoundSet();
    void Btn_LanguageSetting();
    void ChangeLanguage(int index);
    void Btn_CloseLanguagePage();
    void Btn_BackToStart();
    void Btn_MoreGame();
    void Btn_ZC();

    /// The switch's knob.
    Ref<Object> m_SoundBtn;
    Ref<Object> m_LanguageSettingPage;

private:
    void ShowSoundSwitch(float seconds);

    Ref<Text> m_OwnerName, m_OwnerWX, m_OwnerID;
    Ref<Image> m_OwnerIcon;
    Ref<Text> m_SoundTitleText, m_LanguageSetting, m_LanguageText, m_MoreText, m_DZText, m_BackTitle;
    Ref<Image> m_SoundBtnImg;
    Ref<Text> m_PageText, m_BackBtnText;
    Ref<Object> LanguageBtnContainer, m_ChineseBtn1, m_ChineseBtn2;
    Event<> ChangeLanguageEvent;
};

}  // namespace Quenby
