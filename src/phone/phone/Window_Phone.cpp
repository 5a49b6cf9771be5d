/*
 * Runs the phone as a whole: it switches pages, passes new chats, mails and clues on to them, and
 * fires the chapter's operations that wait for the phone. InitMissisonInfo empties and refills the
 * pages for a chapter and needs both Init and a current mission before it. ClosePhone puts
 * everything away and then either reminds the player of an unfinished chat or starts one due
 * operation, while CloseClearPhoneNow also empties the pages and does neither. IsOpen holds the
 * reminder back, so it is cleared before the closing checks.
 */
#include "phone/phone/Window_Phone.h"

#include "core/audio/SoundManager.h"
#include "core/lib/EventCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/flow/MissionManager.h"
#include "game/hud/Window_Main.h"
#include "game/operations/OperationBase.h"
#include "game/ui/UIRoot.h"
#include "phone/phone/ClueDetail.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhoneChatsWindow.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/PhoneMailWindow.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/PhoneSetting.h"

namespace Quenby {
namespace {

/// By page.
constexpr std::array kTitles{"146", "143", "147", "148"};
constexpr const char* kReSelectKey = "IsReSelect";

/// The HUD's phone button.
constexpr Vec2 kLimitCentre{-228, -400}, kLimitHalfSize{75, 30};
constexpr float kEndOpDelay = 0.1f;

constexpr Color kMaskColor{0, 0, 0, 0.5f};
constexpr float kMaskFade = 0.25f;
constexpr float kZoomTime = 0.3f;
constexpr float kFloatHold = 1.5f, kFloatFade = 0.5f;
constexpr float kFloatWidthFactor = 2.5f;
constexpr Vec2 kFloatMargin{50, 30};

struct Statics {
    Ref<Window_Phone> Instance;
};

/// An operation that has gone with its chapter counts too.
bool IsSpent(const PhoneEndOp& entry) { return !entry.EndOp || DataMgr::IsDo(entry.EndOp->m_OperationName); }

}  // namespace

void PhoneBottomBtn::Describe(Class<PhoneBottomBtn, Component>& c) {
    c.Field("m_Select", &PhoneBottomBtn::m_Select)
        .Field("m_Border", &PhoneBottomBtn::m_Border)
        .Field("m_RedLight", &PhoneBottomBtn::m_RedLight);
}

void PhoneBottomBtn::Init(Window_Phone& phone) { m_Phone = phone; }

// Leaves m_RedLight alone, which belongs to CheckHasNew: a tab can be selected and marked at once.
void PhoneBottomBtn::ShowSelected(bool selected) {
    m_Select->SetEnabled(selected);
    m_Border->SetEnabled(selected);
}

void Window_Phone::Describe(Class<Window_Phone, WindowBase>& c) {
    c.Field("m_PhoneTop", &Window_Phone::m_PhoneTop)
        .Field("m_Triggers", &Window_Phone::m_Triggers)
        .Field("m_PhoneChatsWindow", &Window_Phone::m_PhoneChatsWindow)
        .Field("m_PhoneMailWindow", &Window_Phone::m_PhoneMailWindow)
        .Field("m_PhoneClueWindow", &Window_Phone::m_PhoneClueWindow)
        .Field("m_DetailWindow", &Window_Phone::m_DetailWindow)
        .Field("m_PhoneSetting", &Window_Phone::m_PhoneSetting)
        .Field("m_BackButton", &Window_Phone::m_BackButton)
        .Field("m_Mask", &Window_Phone::m_Mask)
        .Field("m_SurveyPanel", &Window_Phone::m_SurveyPanel)
        .Field("m_ChatsPanel", &Window_Phone::m_ChatsPanel)
        .Field("m_MailsPanel", &Window_Phone::m_MailsPanel)
        .Field("m_SettingPanel", &Window_Phone::m_SettingPanel)
        .Field("m_DetailTrans", &Window_Phone::m_DetailTrans)
        .Field("m_FloatTextBg", &Window_Phone::m_FloatTextBg)
        .Field("m_FloatText", &Window_Phone::m_FloatText);
    c.Method("Btn_SurveryMenu", &Window_Phone::Btn_SurveryMenu)
        .Method("Btn_ChatsMenu", &Window_Phone::Btn_ChatsMenu)
        .Method("Btn_MailMenu", &Window_Phone::Btn_MailMenu)
        .Method("Btn_SettingMenu", &Window_Phone::Btn_SettingMenu)
        .Method("Btn_ClosePhone", &Window_Phone::Btn_ClosePhone);
}

Ref<Window_Phone>& Window_Phone::Instance() { return PerWorld<Statics>().Instance; }

void Window_Phone::Init(WindowName name) {
    WindowBase::Init(name);
    Instance() = this;
    IsOpen = false;
    Connect(*this, *this);
    EventCenter::AddEvent(this, kRefreshLanguage, {this, &Window_Phone::RefreLanguage});
}

// Undoes the registration made in Init, so that a language change does not call a window that is
// gone.
void Window_Phone::OnDestroy() { EventCenter::RemoveEvent(this); }

void Window_Phone::InitMissisonInfo(const std::string& owner, const std::string& limitChatID) {
    // Set before the pages are filled, because the mail and settings pages read the owner from
    // here.
    m_PhoneOwner = owner;
    m_LimitChatID = limitChatID;
    // Dereferenced unchecked, so the mission must be current before the phone is set up.
    const MissionBase& chapter = *MissionManager::Instance().m_MissionNow;
    InitPhoneEndOp(chapter.m_PhoneEndOp, chapter.m_NoClosePhoneEndOp);
    m_CurrentMaxClues = GameDataManager::GetCurrentMaxClues(MissionManager::GetNowChapter());

    // Comes before the Init calls: the mail page, for one, adds rows and would list its mails
    // twice.
    ClearData();
    m_PhoneChatsWindow->Init(*this);
    m_PhoneMailWindow->Init(*this);
    m_PhoneClueWindow->Init(*this);
    m_PhoneSetting->Init();
    m_DetailWindow->Init();
    for (const Ref<PhoneBottomBtn>& tab : m_Triggers) tab->Init(*this);
    // Set before RefreLanguage, which takes the top title from it.
    CurrentPage = kCluePage;

    InitTweens();
    RefreLanguage();
    CheckChatEnd();
    // An operation whose condition was met earlier can start here, without waiting for the phone
    // to be closed.
    CheckClosePhoneEvent();
}

void Window_Phone::InitPhoneEndOp(const List<PhoneEndOp>& onClose, const List<PhoneEndOp>& noClose) {
    // The lists are copied, so removing entries here and later leaves the chapter's own lists
    // whole.
    m_PhoneEndOp = onClose;
    m_NoCloseEndOp = noClose;
    std::erase_if(m_PhoneEndOp, IsSpent);
    std::erase_if(m_NoCloseEndOp, IsSpent);
}

void Window_Phone::InitTweens() {
    // Tweens keep the start values of their first play, which a second pair would take from the first one's end.
    if (m_DetailWindowTweener) return;
    // Not killed at its end, so that PlayTween can restart it each time, and paused so that it
    // does not play now.
    m_DetailWindowTweener =
        Tweens::Scale(m_DetailTrans, 1.f, kZoomTime).SetEase(Ease::OutBack).SetAutoKill(false).Pause();
    m_FloatTextTrans = m_FloatTextBg->GetObject();
    // Both fades start at 1.5 s and last 0.5 s, so background and text vanish together after 2 s.
    m_FloatingTweener = Tweens::NewSequence(this)
                            .Insert(kFloatHold, Tweens::Fade(m_FloatTextBg, 0, kFloatFade))
                            .Insert(kFloatHold, Tweens::Fade(m_FloatText, 0, kFloatFade))
                            .SetAutoKill(false);
}

void Window_Phone::Open() {
    IsOpen = true;
    WindowBase::Open();
    CheckHasNew();
    // The page number doubles as the tab index, as m_Triggers is in Page order. Going through the
    // button's handler also plays the click.
    Btn_SurveryMenu(kCluePage);
}

void Window_Phone::Btn_ClosePhone() {
    SoundManager::PlayBtnClick();
    ClosePhone();
}

void Window_Phone::ClosePhone() {
    // Must come before CheckChatEnd below, which gives up while the phone counts as open.
    IsOpen = false;
    m_PhoneChatsWindow->CloseChat();
    m_PhoneMailWindow->CloseMailPanel();
    m_PhoneClueWindow->CloseCluePanel();
    m_PhoneClueWindow->CloseInferencePanel();
    m_PhoneClueWindow->m_clueDetail->Close();
    m_DetailWindow->Close();
    CloseMask();
    // Close is passed as a callback, so the window itself is closed by the HUD's move and not by
    // this method.
    GameBase::Bag()->MoveOutPhone({this, &Window_Phone::Close});
    // The reminder goes first. If it starts, a due operation stays in m_PhoneEndOp and gets its
    // chance at a later check.
    if (!CheckChatEnd()) CheckClosePhoneEvent();
}

void Window_Phone::CloseClearPhoneNow() {
    IsOpen = false;
    m_PhoneChatsWindow->CloseChatNow();
    m_PhoneMailWindow->CloseMailPanelNow();
    m_PhoneClueWindow->CloseCluePanelNow();
    m_PhoneClueWindow->CloseInferencePanelNow();
    m_DetailWindow->Close();
    CloseMask();
    // Follows the detail window's Close, which may still put an inference on the board; clearing
    // earlier would leave it there.
    ClearData();
    GameBase::Bag()->MoveOutPhone({this, &Window_Phone::Close}, true);
}

void Window_Phone::ClearData() {
    m_PhoneClueWindow->ClearData();
    m_PhoneMailWindow->ClearData();
    m_PhoneChatsWindow->ClearData();
}

void Window_Phone::ShowMask() {
    m_Mask->GetObject().SetActive(true);
    Tweens::Tint(m_Mask, kMaskColor, kMaskFade);
}

void Window_Phone::CloseMask() {
    m_Mask->GetObject().SetActive(false);
    // A fade still running would write its colour over the reset below. Starting from clear, the
    // next ShowMask fades in again.
    Tweens::Complete(m_Mask);
    m_Mask->SetColor({0, 0, 0, 0});
}

bool Window_Phone::IsReSelect() const { return DataMgr::GetBool(kReSelectKey); }
void Window_Phone::SetIsReSelect(bool value) { DataMgr::SaveBool(kReSelectKey, value); }

void Window_Phone::AddChatItem(const std::string& paragraphID, bool isSave) {
    m_PhoneChatsWindow->AddChatItem(paragraphID, isSave);
}
void Window_Phone::AddMail(const std::string& name) { m_PhoneMailWindow->AddMail(name); }
ClueInfo* Window_Phone::AddClues(const std::string& id, bool isSave) { return m_PhoneClueWindow->AddClues(id, isSave); }

bool Window_Phone::CheckHasNew() {
    HasNewMessage = false;
    // Sets one tab's red light and adds its result to the total. With new mail alone, the mail tab
    // lights up, the other two go dark and the result is true. The settings tab is not marked.
    const auto mark = [this](Page page, bool hasNew) {
        m_Triggers[page]->m_RedLight->SetEnabled(hasNew);
        HasNewMessage |= hasNew;
    };
    // Each CheckNew runs whatever the others return; joining them with || would skip later pages
    // and leave their marks stale.
    mark(kCluePage, m_PhoneClueWindow->CheckNew());
    mark(kMailPage, m_PhoneMailWindow->CheckNew());
    mark(kChatsPage, m_PhoneChatsWindow->CheckNew());
    return HasNewMessage;
}

bool Window_Phone::CheckChatEnd() {
    // False means that no reminder was started, either because no chat is unfinished or because
    // the phone is open.
    if (!m_PhoneChatsWindow->isExistUncompleteChat() || IsOpen) return false;
    UIRoot::Instance().StartLimit(kLimitCentre, kLimitHalfSize.x, kLimitHalfSize.y, m_LimitChatID);
    return true;
}

bool Window_Phone::CheckClosePhoneEvent() {
    // Entries may have been completed by another route, or lost their operation, since the last
    // check.
    std::erase_if(m_PhoneEndOp, IsSpent);
    // Takes the first entry in list order whose PreOpName is done; the operation itself is not
    // done yet, as spent ones have just been removed.
    const auto due = std::ranges::find_if(m_PhoneEndOp, &DataMgr::IsDo, &PhoneEndOp::PreOpName);
    if (due == m_PhoneEndOp.end()) return false;
    // The entry is captured by value, since the one in the list is erased below, before the
    // delayed action runs.
    AfterUnderWay(kEndOpDelay, due->EndOp->m_OperationName, [entry = *due] {
        // Asked again because the operation may have been done or destroyed during the delay.
        if (!IsSpent(entry)) entry.EndOp->DoCompleteTween();
    });
    // Removed at once, so that another check during the delay cannot start it twice. One entry
    // goes per call: if two are due, the second waits for the next check.
    m_PhoneEndOp.erase(due);
    return true;
}

// Passes `act` to the first due operation, or runs it at once when none is due, so the caller's
// next step is never dropped here.
void Window_Phone::CheckEndEvent(Action act) {
    for (int i = 0; i < m_NoCloseEndOp.Count(); ++i) {
        // A copy, because RemoveAt takes the entry out of the list while its operation is still
        // needed.
        const PhoneEndOp entry = m_NoCloseEndOp[i];
        if (IsSpent(entry)) continue;
        LogInfo("开始检查{}", entry.PreOpName);
        if (!DataMgr::IsDo(entry.PreOpName)) continue;
        LogInfo("前置{}完成", entry.PreOpName);
        // Removed first: an operation that delivers something comes back here before it returns.
        m_NoCloseEndOp.RemoveAt(i);
        return entry.EndOp->CompleteTween(std::move(act));
    }
    act();
}

// In these four handlers the page is fixed and the index only says which tab to highlight.
void Window_Phone::Btn_SurveryMenu(int index) { ShowPage(kCluePage, index); }
void Window_Phone::Btn_ChatsMenu(int index) { ShowPage(kChatsPage, index); }
void Window_Phone::Btn_MailMenu(int index) { ShowPage(kMailPage, index); }
void Window_Phone::Btn_SettingMenu(int index) { ShowPage(kSettingsPage, index); }

void Window_Phone::ShowPage(Page page, int tab) {
    PhonePages::SetLabel(m_PhoneTop, kTitles[page]);
    SoundManager::PlayBtnClick();
    // Closing it may put an inference on the board, so it comes before the lists.
    m_DetailWindow->Close();
    // Unselects all tabs, so it has to come before the Select below.
    Refre();
    m_SurveyPanel->SetActive(page == kCluePage);
    m_ChatsPanel->SetActive(page == kChatsPage);
    m_MailsPanel->SetActive(page == kMailPage);
    m_SettingPanel->SetActive(page == kSettingsPage);
    m_Triggers[tab]->Select();
    CurrentPage = page;
}

// Mail rows are not touched here; their envelopes are brought up to date by CheckNew.
void Window_Phone::Refre() {
    for (const Ref<PhoneBottomBtn>& tab : m_Triggers) tab->UnSelect();
    m_PhoneClueWindow->Refre();
    m_PhoneChatsWindow->Refre();
}

void Window_Phone::RefreLanguage() {
    // CurrentPage is a plain public int, so it is checked before it indexes the four titles.
    if (CurrentPage >= kCluePage && CurrentPage <= kSettingsPage)
        PhonePages::SetLabel(m_PhoneTop, kTitles[CurrentPage]);
    m_PhoneClueWindow->RefreLanguage();
    m_PhoneChatsWindow->RefreLanguage();
    m_PhoneMailWindow->RefreLanguage();
    m_PhoneSetting->RefreLanguage();
}

// Needs InitTweens to have run, which sets m_FloatTextTrans and builds the fade.
void Window_Phone::ShowFloatText(const std::string& text) {
    m_FloatText->SetText(text);
    m_FloatTextTrans->SetActive(true);
    // Measured after SetText, since the preferred size follows the text. A text of 100 by 20 gives
    // 100 * 2.5 + 50 = 300 wide and 20 + 30 = 50 high.
    m_FloatTextTrans->SetSizeDelta(
        Vec2(m_FloatText->PreferredWidth() * kFloatWidthFactor, m_FloatText->PreferredHeight()) + kFloatMargin);
    // Starts from the beginning even in mid-fade, so a text that replaces another gets its full
    // 1.5 s.
    m_FloatingTweener.Restart();
}

void Window_Phone::PlayTween() { m_DetailWindowTweener.Restart(); }

}  // namespace Quenby
