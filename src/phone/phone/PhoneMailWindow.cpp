/*
 * Fills the mail list from the archive and slides in a panel that shows one mail. Init lists what
 * is archived, AddMail adds a mail during play and archives it as received, and opening a row
 * saves it as opened before the badge refresh. Rows are found by mail name in m_Mails, and
 * m_CurrentMailName remembers which one the panel shows, so that a language change can redraw it.
 * ClearData has to run before Init is called again, because Init adds rows without looking for old
 * ones.
 */
#include "phone/phone/PhoneMailWindow.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

// Indices into a mail's ChatIDS.
constexpr int kTitleLine = 0, kBodyLine = 1;
constexpr int kReceived = 0, kOpened = 1;
constexpr const char* kMailText = "147";
constexpr const char* kSenderText = "159";
constexpr const char* kRecipientText = "160";
// The vertical scroll position runs from 1 at the top to 0 at the bottom.
constexpr float kNearTheEnd = 0.05f;

struct Statics {
    Ref<PhoneMailWindow> Instance;
};

// The mail must have both lines; AddMailItem refuses one without a body before it gets a row.
void ShowTexts(const Config_ChatDataInfo& mail, Text& title, Text& body) {
    title.SetText(LanguageManager::GetChatText(mail.ChatIDS[kTitleLine]));
    body.SetText(LanguageManager::GetChatText(mail.ChatIDS[kBodyLine]));
}

}  // namespace

void PhoneMail::Describe(Class<PhoneMail, Component>& c) {
    c.Field("m_Icon", &PhoneMail::m_Icon)
        .Field("m_OpenIcon", &PhoneMail::m_OpenIcon)
        .Field("m_Title", &PhoneMail::m_Title)
        .Field("m_MainText", &PhoneMail::m_MainText);
}

void PhoneMail::Init(const Config_ChatDataInfo& row) {
    // Kept as a pointer for later language changes, so the config row must outlive this component.
    m_Info = &row;
    RefreLanguage();
}

void PhoneMail::RefreLanguage() {
    m_Title->SetText(LanguageManager::GetChatText(m_Info->ChatIDS[kTitleLine]));
    // The row shows the mail's beginning, and says so where it is cut.
    m_MainText->SetTextEllipsized(LanguageManager::GetChatText(m_Info->ChatIDS[kBodyLine]));
}

void PhoneMailWindow::Describe(Class<PhoneMailWindow, Component>& c) {
    c.Field("m_MailContainer", &PhoneMailWindow::m_MailContainer)
        .Field("m_TopText", &PhoneMailWindow::m_TopText)
        .Field("m_MailObj", &PhoneMailWindow::m_MailObj)
        .Field("m_MailPanel", &PhoneMailWindow::m_MailPanel)
        .Field("m_ConObj", &PhoneMailWindow::m_ConObj)
        .Field("m_Title", &PhoneMailWindow::m_Title)
        .Field("m_OwnerTitle", &PhoneMailWindow::m_OwnerTitle)
        .Field("m_OwnerName", &PhoneMailWindow::m_OwnerName)
        .Field("m_AttenTitle", &PhoneMailWindow::m_AttenTitle)
        .Field("m_AttenName", &PhoneMailWindow::m_AttenName)
        .Field("m_MainText", &PhoneMailWindow::m_MainText)
        .Field("m_BackButtonText", &PhoneMailWindow::m_BackButtonText)
        .Field("m_Scroll", &PhoneMailWindow::m_Scroll)
        .Field("m_Arrows", &PhoneMailWindow::m_Arrows)
        .Field("m_Empty", &PhoneMailWindow::m_Empty)
        .Method("Btn_CloseMailPanel", &PhoneMailWindow::Btn_CloseMailPanel)
        .Method("Check", &PhoneMailWindow::Check);
}

Ref<PhoneMailWindow>& PhoneMailWindow::Instance() { return PerWorld<Statics>().Instance; }

void PhoneMailWindow::Init(Window_Phone& phone) {
    Instance() = this;
    m_Phone = phone;
    SetLabel(m_BackButtonText, kBackText);
    // AddMailItem rather than AddMail: these mails are in the archive already, and nothing is
    // saved while it is being walked.
    for (const auto& [name, state] : GameDataManager::GetArcMailData()) AddMailItem(name);
    // AddMailItem updates the picture only when it adds a row; this covers an archive that yields
    // none.
    ShowWhetherEmpty();
}

void PhoneMailWindow::ShowWhetherEmpty() {
    if (m_Empty) m_Empty->SetActive(m_Mails.empty());
}

void PhoneMailWindow::AddMail(const std::string& name) {
    // The row comes before the save, so an unknown name never reaches the archive.
    if (m_Mails.Contains(name) || !AddMailItem(name)) return;
    // A mail that is archived already keeps its state, so an opened one does not turn new again.
    if (!GameDataManager::GetArcMailData().Contains(name)) GameDataManager::SaveMailData(name, kReceived);
}

bool PhoneMailWindow::AddMailItem(const std::string& name) {
    const Config_ChatDataInfo* mail = GameDataManager::GetChatData(name);
    // Having the body's index implies having the title's: a mail with one line has index 0 but not
    // 1 and is refused.
    if (!mail || !mail->ChatIDS.HasIndex(kBodyLine)) {
        LogWarning("There is no mail \"{}\"", name);
        return false;
    }
    auto& row = AddRow<PhoneMail>(m_MailObj, m_MailContainer);
    // Mail is kept in the order it came; the list shows the newest on top, as an inbox does.
    row.GetObject().SetAsFirstSibling();
    m_Mails[name] = row;
    // Must follow the insertion, since it looks at whether m_Mails is empty.
    ShowWhetherEmpty();
    row.Init(*mail);
    // The name is captured by value, because the click comes long after the caller's string may be
    // gone.
    row.Get<Button>()->onClick.AddListener({this, [this, name] { Btn_OpenMail(name); }});
    return true;
}

void PhoneMailWindow::Btn_OpenMail(const std::string& name) {
    SlideIn(*m_MailPanel, kSlowSlide);
    SoundManager::PlayBtnClick();
    // ShowCurrentMail finds the mail by this name, so it is set first.
    m_CurrentMailName = name;
    ShowCurrentMail();
    // Saved before RefreshBadge, as CheckNew picks the envelope from the saved state.
    GameDataManager::SaveMailData(name, kOpened);
    // A record of its own beside the opened state: mail "A" is saved as "WatchMailA".
    DataMgr::SaveDo("WatchMail" + name);
    RefreshBadge();
}

void PhoneMailWindow::ShowCurrentMail() {
    const Ref<PhoneMail>* row = m_Mails.Find(m_CurrentMailName);
    // No mail has been opened since the last ClearData, so there is nothing to draw; RefreLanguage
    // relies on this.
    if (!row) return;
    const Config_ChatDataInfo& mail = *(*row)->m_Info;
    SetLabel(m_TopText, kMailText);
    m_AttenName->SetText(NameOfRole(mail.AttenID));
    m_OwnerName->SetText(NameOfRole(m_Phone->m_PhoneOwner));
    MailInit(mail);
}

void PhoneMailWindow::MailInit(const Config_ChatDataInfo& row) {
    ShowTexts(row, *m_Title, *m_MainText);
    // Each mail starts at its top, and Check comes afterwards because it reads this position.
    m_Scroll->SetVerticalNormalizedPosition(1);
    Check();
}

void PhoneMailWindow::Check() {
    const bool overflows = m_Scroll->Content()->Size().y > m_Scroll->Viewport().Size().y;
    // A body that fits shows no arrows wherever the scroll stands. For a longer one, position 0.05
    // still shows them and 0.04 hides them.
    m_Arrows->SetActive(overflows && m_Scroll->VerticalNormalizedPosition() >= kNearTheEnd);
}

void PhoneMailWindow::Btn_CloseMailPanel() {
    SoundManager::PlayBtnClick();
    CloseMailPanel();
}

// m_CurrentMailName stays set after closing, so a language change also redraws the hidden panel.
void PhoneMailWindow::CloseMailPanel() { SlideOut(*m_MailPanel, kSlowSlide); }
void PhoneMailWindow::CloseMailPanelNow() { HideNow(*m_MailPanel); }

bool PhoneMailWindow::CheckNew() {
    bool hasNew = false;
    // The loop does not stop at the first new mail, because each row's two envelopes have to be
    // set.
    for (const auto& [name, row] : m_Mails) {
        const bool isNew = GameDataManager::GetMailInfo(name) == kReceived;
        row->m_Icon->SetEnabled(isNew);
        row->m_OpenIcon->SetEnabled(!isNew);
        hasNew |= isNew;
    }
    return hasNew;
}

void PhoneMailWindow::RefreLanguage() {
    SetLabel(m_BackButtonText, kBackText);
    SetLabel(m_OwnerTitle, kRecipientText);
    SetLabel(m_AttenTitle, kSenderText);
    for (const auto& [name, row] : m_Mails) row->RefreLanguage();
    // A mail stays open behind the settings page.
    ShowCurrentMail();
}

void PhoneMailWindow::ClearData() {
    DestroyRows(m_MailContainer);
    m_Mails.clear();
    // Otherwise a language change after refilling could redraw a mail opened before the clearing,
    // if it is listed again.
    m_CurrentMailName.clear();
    ShowWhetherEmpty();
}

// The action is taken by value, so the coroutine holds its own copy across the one-second wait.
Routine PhoneMailWindow::DelayStart(Action act) {
    co_await Seconds{1};
    act();
}

}  // namespace Quenby
