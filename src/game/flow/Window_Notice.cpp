/*
 * Shows a typed message with link buttons and a way back to the title. OpenNoticePage opens the
 * window and passes the text id to ShowNotice, which starts the typing and decides which links
 * this build offers. The link buttons leave the window open; the back button closes it under a
 * cover.
 */
#include "game/flow/Window_Notice.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "core/localization/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/ui/Typing.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "host/Host.h"
#include "host/Settings.h"
#include "sdk/rating/JumpManager.h"

namespace Quenby {
namespace {

constexpr float kCoverFade = 0.5f;
/// Said where the channel has no such page in the store.
constexpr const char* kNoStorePage = "store_no_page";

std::string MicroblogAddress() { return Settings::Text("links.microblog"); }

}  // namespace

void Window_Notice::Describe(Class<Window_Notice, WindowBase>& c) {
    c.Field("m_NoticeText", &Window_Notice::m_NoticeText)
        .Field("m_PerWordSpeed", &Window_Notice::m_PerWordSpeed)
        .Field("m_WeiboBtn", &Window_Notice::m_WeiboBtn)
        .Field("m_TapTapBtn", &Window_Notice::m_TapTapBtn)
        .Method("Btn_DZ", &Window_Notice::Btn_DZ)
        .Method("Btn_weibo", &Window_Notice::Btn_weibo)
        .Method("Btn_TapTap", &Window_Notice::Btn_TapTap)
        .Method("Btn_BackToStart", &Window_Notice::Btn_BackToStart);
}

Ref<Window_Notice> Window_Notice::OpenNoticePage(const std::string& desID) {
    const auto window = WindowManager::Instance().OpenWindow<Window_Notice>(WindowName::Window_Notice);
    window->ShowNotice(desID);
    return window;
}

void Window_Notice::ShowNotice(const std::string& desID) {
    TypeOut(m_NoticeText, ToLanguage(desID), m_PerWordSpeed);
    m_TapTapBtn->GetObject().SetActive(JumpManager::channel() == "TapTap");
    // Without a configured address the button is hidden, so it does not lead to an empty link.
    m_WeiboBtn->GetObject().SetActive(!MicroblogAddress().empty());
}

void Window_Notice::Close() {
    // The typing runs as a tween on the text, so it is ended here and does not go on after the
    // window has closed.
    Tweens::Complete(m_NoticeText);
    WindowBase::Close();
}

void Window_Notice::Btn_DZ() {
    SoundManager::PlayBtnClick();
    // A false result means no page could be opened, and the player is told so in a floating text.
    if (!JumpManager::Dz()) UIRoot::Instance().ShowFloatingText(LanguageManager::GetText(kNoStorePage));
}

void Window_Notice::Btn_weibo() {
    SoundManager::PlayBtnClick();
    Host::Current().OpenUrl(MicroblogAddress());
}

void Window_Notice::Btn_TapTap() {
    SoundManager::PlayBtnClick();
    if (!JumpManager::MoreGame()) UIRoot::Instance().ShowFloatingText(LanguageManager::GetText(kNoStorePage));
}

void Window_Notice::Btn_BackToStart() {
    SoundManager::PlayBtnClick();
    // The callback captures nothing, since it closes the very window that started it.
    UIRoot::Instance().ShowBlack(kCoverFade, [] {
        WindowManager::Instance().CloseWindow(WindowName::Window_Notice, true);
        // The notice can also be up with no chapter open; then there is nothing to leave, and
        // closing the window is enough.
        if (MissionManager::Instance().m_MissionNow) GameManager::Instance().BackToStart();
        UIRoot::Instance().HideBlack(kCoverFade);
    });
}

}  // namespace Quenby
