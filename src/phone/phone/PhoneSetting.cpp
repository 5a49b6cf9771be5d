/*
 * Runs the settings page: the sound switch, the language choice, the return to the title and the
 * store links. The saved sound setting decides how the switch looks, so a change is saved first
 * and drawn from there. A new language is saved and then announced by an event, which Window_Phone
 * answers by refreshing its pages, this one included. Init reads the owner through
 * Window_Phone::Instance(), so the window must have been registered and given its owner before.
 */
#include "phone/phone/PhoneSetting.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/EventCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/Window_CW.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"
#include "sdk/Platform.h"
#include "sdk/rating/JumpManager.h"

namespace Quenby {

using namespace PhonePages;

namespace {

/// Said where the channel has no such page in the store.
constexpr const char* kNoStorePage = "store_no_page";
// The distance from the centre to either side, so a full switch moves the knob from -24 to 24, or
// 48 units.
constexpr float kKnobTravel = 24;
constexpr float kKnobTime = 0.15f;
constexpr float kLeaveFade = 0.3f;

void LeaveForTitle() {
    // The return to the title runs in ShowBlack's callback, and the black is lifted only after
    // BackToStart has been called.
    UIRoot::Instance().ShowBlack(kLeaveFade, [] {
        GameManager::Instance().BackToStart();
        UIRoot::Instance().HideBlack(kLeaveFade);
    });
}

}  // namespace

void PhoneSetting::Describe(Class<PhoneSetting, Component>& c) {
    c.Field("m_OwnerName", &PhoneSetting::m_OwnerName)
        .Field("m_OwnerWX", &PhoneSetting::m_OwnerWX)
        .Field("m_OwnerIcon", &PhoneSetting::m_OwnerIcon)
        .Field("m_SoundTitleText", &PhoneSetting::m_SoundTitleText)
        .Field("m_LanguageSetting", &PhoneSetting::m_LanguageSetting)
        .Field("m_LanguageText", &PhoneSetting::m_LanguageText)
        .Field("m_MoreText", &PhoneSetting::m_MoreText)
        .Field("m_DZText", &PhoneSetting::m_DZText)
        .Field("m_BackTitle", &PhoneSetting::m_BackTitle)
        .Field("m_SoundBtn", &PhoneSetting::m_SoundBtn)
        .Field("m_SoundBtnImg", &PhoneSetting::m_SoundBtnImg)
        .Field("m_OwnerID", &PhoneSetting::m_OwnerID)
        .Field("m_LanguageSettingPage", &PhoneSetting::m_LanguageSettingPage)
        .Field("m_PageText", &PhoneSetting::m_PageText)
        .Field("m_BackBtnText", &PhoneSetting::m_BackBtnText)
        .Field("LanguageBtnContainer", &PhoneSetting::LanguageBtnContainer)
        .Field("m_ChineseBtn1", &PhoneSetting::m_ChineseBtn1)
        .Field("m_ChineseBtn2", &PhoneSetting::m_ChineseBtn2)
        .Field("ChangeLanguageEvent", &PhoneSetting::ChangeLanguageEvent);
    c.Method("Btn_SoundSet", &PhoneSetting::Btn_SoundSet)
        .Method("Btn_LanguageSetting", &PhoneSetting::Btn_LanguageSetting)
        .Method("ChangeLanguage", &PhoneSetting::ChangeLanguage)
        .Method("Btn_CloseLanguagePage", &PhoneSetting::Btn_CloseLanguagePage)
        .Method("Btn_BackToStart", &PhoneSetting::Btn_BackToStart)
        .Method("Btn_MoreGame", &PhoneSetting::Btn_MoreGame)
        .Method("Btn_ZC", &PhoneSetting::Btn_ZC);
}

void PhoneSetting::Init() {
    // Zero seconds puts the knob in its saved place without a visible slide.
    ShowSoundSwitch(0);
    InitLanguageBtn();
    // Set here alone, as the picture does not depend on the language; the owner's name does, and
    // is set in RefreLanguage.
    SetPicture(m_OwnerIcon, AvatarOfRole(Window_Phone::Instance()->m_PhoneOwner));
    RefreLanguage();
}

void PhoneSetting::InitLanguageBtn() {
    // All buttons show off Android, whatever the channel, and on Android for an overseas channel.
    // On Android with any other channel, just the two Chinese buttons stay active.
    const bool offersAll = !Platform::IsAndroid() || IsOverseasChannel();
    for (const Ref<Object>& button : LanguageBtnContainer->Children()) {
        button->SetActive(offersAll || button == m_ChineseBtn1 || button == m_ChineseBtn2);
    }
}

void PhoneSetting::RefreLanguage() {
    m_OwnerName->SetText(NameOfRole(Window_Phone::Instance()->m_PhoneOwner));
    SetLabel(m_SoundTitleText, "113");
    SetLabel(m_LanguageSetting, "112");
    SetLabel(m_MoreText, "140");
    SetLabel(m_DZText, "125");
    SetLabel(m_BackTitle, "141");
    SetLabel(m_LanguageText, "100");
    // The same text id as m_LanguageSetting, so the two labels always read alike.
    SetLabel(m_PageText, "112");
    SetLabel(m_BackBtnText, kBackText);
}

void PhoneSetting::Btn_SoundSet() {
    SoundManager::PlayBtnClick();
    const bool on = !DataMgr::IsOpenSound();
    // Saved before ShowSoundSwitch, which reads the setting back. With sound on, this saves false,
    // disables the sound and sends the knob to -24.
    DataMgr::SetIsOpenSound(on);
    on ? SoundManager::Instance().EnableSound() : SoundManager::Instance().DisAbleSound();
    ShowSoundSwitch(kKnobTime);
}

void PhoneSetting::ShowSoundSwitch(float seconds) {
    const bool on = DataMgr::IsOpenSound();
    m_SoundBtnImg->SetSprite(AssetBundleManager::GetSprite(on ? "开关按钮On" : "开关按钮Off"));
    // A quick second press would otherwise leave two moves pulling the knob in opposite
    // directions.
    Tweens::Kill(m_SoundBtn);
    Tweens::MoveLocal(m_SoundBtn, {on ? kKnobTravel : -kKnobTravel, 0}, seconds);
}

void PhoneSetting::Btn_LanguageSetting() {
    SoundManager::PlayBtnClick();
    SlideIn(*m_LanguageSettingPage, kQuickSlide);
}

void PhoneSetting::Btn_CloseLanguagePage() {
    SoundManager::PlayBtnClick();
    SlideOut(*m_LanguageSettingPage, kQuickSlide);
}

void PhoneSetting::ChangeLanguage(int index) {
    // Must precede the event, whose listeners fetch their texts anew in the language set here.
    DataMgr::SetLanguage(index);
    EventCenter::SendEvent(kRefreshLanguage);
    // Plays the click as well, which is why this method does not play one itself.
    Btn_CloseLanguagePage();
}

void PhoneSetting::Btn_BackToStart() {
    SoundManager::PlayBtnClick();
    // LeaveForTitle is handed over and not run here; leaving is up to the window that opens.
    Window_CW::OpenWindow()->ShowBack(&LeaveForTitle);
}

void PhoneSetting::Btn_MoreGame() {
    SoundManager::PlayBtnClick();
    // The floating text appears only when the jump reports failure.
    if (!JumpManager::MoreGame()) Window_Phone::Instance()->ShowFloatText(LanguageManager::GetText(kNoStorePage));
}

void PhoneSetting::Btn_ZC() {
    SoundManager::PlayBtnClick();
    if (!JumpManager::Dz()) Window_Phone::Instance()->ShowFloatText(LanguageManager::GetText(kNoStorePage));
}

}  // namespace Quenby
