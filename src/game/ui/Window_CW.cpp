/*
 * Fills one shared box with whichever dialog is asked for. A dialog sets title and text, picks a
 * button layout, and only then stores its actions, because the OK and Yes/No layouts clear them.
 * The buttons later run those actions. Gold dialogs also pay out as they appear, and the clue card
 * closes itself by a timer that any later layout cancels.
 */
#include "game/ui/Window_CW.h"

#include "core/audio/SoundManager.h"
#include "core/config/ConfigRows.h"
#include "core/lib/Extension.h"
#include "core/lib/StringUtil.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveNotices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/hud/Window_Main.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/WindowManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/GameAnalysis.h"

namespace Quenby {
namespace {

// These two index Bg, so the list has to hold the normal background first and the clue card's
// second.
constexpr int kNormalBackground = 0;
constexpr int kClueBackground = 1;
/// A text at least this wide is set flush left.
constexpr float kLongTextWidth = 360;
// Here it only feeds the count of videos left in the offer; ShowAd does not check it.
constexpr int kVideosPerDay = 20;
constexpr float kClueActionTime = 1;
// Slightly longer than kClueActionTime, so that the clue's action falls due before the card
// closes.
constexpr float kClueCloseTime = 1.01f;

// Changes the saved amount first, since the main window is refreshed from here and may also be
// absent.
void GiveGold(int amount) {
    DataMgr::SetGold(DataMgr::Gold() + amount);
    if (const auto hud = WindowManager::Instance().FindWindow<Window_Main>(WindowName::Window_Main)) hud->RefreGold();
}

std::string WithNumber(const std::string& textId, std::string_view placeholder, int number) {
    return ReplaceAll(ToLanguage(textId), placeholder, std::to_string(number));
}

/// The time of a save as the player's clock shows it, with its day when that is not today.
std::string ClockTime(std::chrono::system_clock::time_point time) {
    // localtime_r fills the caller's own struct, so converting the second time cannot overwrite
    // the first, as the shared buffer of localtime could.
    const auto Local = [](std::chrono::system_clock::time_point at) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
        std::tm local{};
        localtime_r(&seconds, &local);
        return local;
    };
    const std::tm then = Local(time);
    const std::tm now = Local(std::chrono::system_clock::now());
    // The day of the year alone would take the same day of another year for today.
    const bool isToday = then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
    // The longer form takes 16 characters and a terminator for a four-digit year, as in
    // "2024-03-05 09:07".
    char text[32];
    std::strftime(text, sizeof text, isToday ? "%H:%M" : "%Y-%m-%d %H:%M", &then);
    return text;
}

std::string TextOf(const SaveNotices::Notice& notice) {
    using Kind = SaveNotices::Kind;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind. A value outside the list ends in the empty text below.
    switch (notice.kind) {
        case Kind::DamagedNothingLost: return ToLanguage("Save_DamagedNothingLost");
        case Kind::DamagedWentBack:
            return ReplaceAll(ToLanguage("Save_DamagedWentBack"), "{0}", ClockTime(notice.since));
        case Kind::DamagedStartedOver: return ToLanguage("Save_DamagedStartedOver");
        case Kind::DiskFull: return ToLanguage("Save_DiskFull");
        case Kind::NotWritable: return ToLanguage("Save_NotWritable");
        case Kind::SavingAgain: return ToLanguage("Save_SavingAgain");
    }
    return {};
}

}  // namespace

void Window_CW::Describe(Class<Window_CW, WindowBase>& c) {
    c.Field("Bg", &Window_CW::Bg)
        .Field("m_CWTitleText", &Window_CW::m_CWTitleText)
        .Field("m_CWContent", &Window_CW::m_CWContent)
        .Field("m_CWOKText", &Window_CW::m_CWOKText)
        .Field("m_CWYesText", &Window_CW::m_CWYesText)
        .Field("m_CWNoText", &Window_CW::m_CWNoText)
        .Field("m_CWSelect1", &Window_CW::m_CWSelect1)
        .Field("m_CWSelect2", &Window_CW::m_CWSelect2)
        .Field("m_Icon", &Window_CW::m_Icon)
        .Field("m_CWOkGo", &Window_CW::m_CWOkGo)
        .Field("m_CWYNGo", &Window_CW::m_CWYNGo)
        .Field("m_Mutil", &Window_CW::m_Mutil)
        .Method("Btn_CWYes", &Window_CW::Btn_CWYes)
        .Method("Btn_CWCancel", &Window_CW::Btn_CWCancel);
}

Ref<Window_CW> Window_CW::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_CW>(WindowName::Window_CW);
}

void Window_CW::Open() {
    WindowBase::Open();
    SoundManager::Instance().PlayEffect("sound_102");
}

void Window_CW::Close() {
    WindowBase::Close();
    // Dialogs that pass false for ischangealignment never set the alignment themselves, so a long
    // text shown earlier must not leave them flush left.
    m_CWContent->SetAlignment(Alignment::MiddleCenter);
}

void Window_CW::ShowButtons(const Ref<Object>& group, bool ischangealignment) {
    if (ischangealignment) {
        // Measures the text now in the box, so the content has to be set before a layout is
        // chosen. A width of 360 goes left, 359 stays centred.
        const bool isLong = m_CWContent->PreferredWidth() >= kLongTextWidth;
        m_CWContent->SetAlignment(isLong ? Alignment::MiddleLeft : Alignment::MiddleCenter);
    }
    // Exactly the group passed in ends up active, whichever one the last dialog used.
    for (const auto& each : {m_CWOkGo, m_CWYNGo, m_Mutil}) each->SetActive(each == group);
    // Every layout resets this, so a caller that wants the box to stay open after Yes has to clear
    // it after choosing the layout.
    YesClose = true;
    ShowClueCard(false);
}

void Window_CW::OpenCWOk(bool ischangealignment) {
    SetText(m_CWOKText, "151");
    ShowButtons(m_CWOkGo, ischangealignment);
    // Drops the last dialog's actions so that they cannot run from this one. Callers therefore
    // store theirs after this call.
    m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::OpenCWYesNo(bool ischangealignment) {
    SetText(m_CWYesText, "151");
    SetText(m_CWNoText, "152");
    ShowButtons(m_CWYNGo, ischangealignment);
    m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::OpenMutil(const std::string& selectstr1, const std::string& selectstr2, bool ischangealignment) {
    SetText(m_CWSelect1, selectstr1);
    SetText(m_CWSelect2, selectstr2);
    ShowButtons(m_Mutil, ischangealignment);
}

void Window_CW::Btn_CWYes() {
    SoundManager::PlayBtnClick();
    // Closing comes before the action because the action may open this same box again, as ShowAd
    // does when no video is ready. Closing afterwards would take the new dialog away.
    if (YesClose) Close();
    m_YesCallback();
}

void Window_CW::Btn_CWCancel() {
    SoundManager::PlayBtnClick();
    // Unlike Yes, this closes whatever YesClose says.
    Close();
    m_CancelCallback();
}

void Window_CW::Tell(const std::string& title, const std::string& text, bool ischangealignment) {
    m_CWTitleText->SetText(title);
    m_CWContent->SetText(text);
    OpenCWOk(ischangealignment);
}

void Window_CW::Ask(const std::string& title, const std::string& text, Action yes, Action no) {
    m_CWTitleText->SetText(title);
    m_CWContent->SetText(text);
    OpenCWYesNo();
    // Stored after OpenCWYesNo, which has just cleared both.
    m_YesCallback = std::move(yes);
    m_CancelCallback = std::move(no);
}

void Window_CW::ShowConFall() { Tell({}, ToLanguage("110")); }
void Window_CW::ShowDeleteData(Action act) { Ask({}, ToLanguage("115"), act); }
void Window_CW::ShowReStart(Action act) { Ask(ToLanguage("138"), ToLanguage("129"), act); }
void Window_CW::ShowReSelect(Action yesAct, Action noAct) { Ask({}, ToLanguage("173"), yesAct, noAct); }
void Window_CW::ShowBack(Action act) { Ask({}, ToLanguage("123"), act); }
void Window_CW::ShowLeaveGame(Action act) { Ask({}, ToLanguage("cw_leave_game"), act); }
void Window_CW::ShowSkipGuide(Action act) { Ask({}, ToLanguage("157"), act); }
void Window_CW::ShowSkipAnim(Action yesAct, Action noAct) { Ask({}, ToLanguage("166"), yesAct, noAct); }
// Passes the current title back in, so the box keeps the one it had.
void Window_CW::ShowQuickMove(Action yesAction) { Ask(m_CWTitleText->GetText(), ToLanguage("11"), yesAction); }
void Window_CW::ShowDemoEnd() { Tell({}, "游戏试玩结束"); }
// Titled as the rules: under the hint window's own word, players took it for a hint.
void Window_CW::ShowGameRule(const std::string& id) { Tell(ToLanguage("172"), ToLanguage(id)); }
void Window_CW::ShowNoAppraise() { Tell({}, ToLanguage("663")); }
void Window_CW::ShowAdNotReady() { Tell({}, ToLanguage("106")); }
void Window_CW::ShowAdEnough() { Tell({}, ToLanguage("105")); }

void Window_CW::ShowThxGold(Action act) {
    Tell(ToLanguage("215"), ToLanguage("665"));
    // Has to follow Tell, whose layout clears the action. The gold is given as the dialog appears,
    // without waiting for the button.
    m_YesCallback = std::move(act);
    GiveGold(1);
}

void Window_CW::ShowRewardGold(int num) {
    // The false skips the measuring, so the text keeps the alignment the box already has.
    Tell(ToLanguage("215"), WithNumber("108", "[num]", num), false);
    GiveGold(num);
}

void Window_CW::ShowADConfirm(int num) {
    std::string offer = WithNumber("104", "{0}", num);
    // With 3 videos counted, the added line ends in 17.
    if (IsOverseasChannel()) offer += fmt::format("\n{} {}", ToLanguage("660"), kVideosPerDay - DataMgr::AdCount());
    Ask(ToLanguage("102"), offer, {this, [this, num] { ShowAd(num); }});
}

void Window_CW::ShowAd(int num) {
    if (!AdManager::Instance().IsRewardAdOk(ADTYPE::A_Auto)) return OpenWindow()->ShowAdNotReady();

    // Runs once the video is over, when the box may have been closed by the Yes button, so each
    // outcome opens it again. Only an earned reward pays gold and raises the count.
    const auto settle = [num](bool earned) {
        if (!earned) return OpenWindow()->ShowAdNotReady();
        OpenWindow()->ShowRewardGold(num);
        DataMgr::SetAdCount(DataMgr::AdCount() + 1);
        GameAnalysis::VideoGetGold();
    };
    SoundManager::Instance().DisAbleSound();
    PlayRewardedVideo({this, settle});
}

void Window_CW::ShowClueCard(bool shown) {
    // Whatever takes a card's place is not to be closed by the card's clock.
    m_ClueCardClosing.Cancel();
    // Exactly one of the two backgrounds is active after this.
    Bg[kNormalBackground]->SetActive(!shown);
    Bg[kClueBackground]->SetActive(shown);
}

void Window_CW::ShowCWClueTip(const ClueInfo& info, Action act) {
    // Goes first because it cancels the clock of an earlier card; called after the new clock is
    // set, it would cancel that one.
    ShowClueCard(true);
    SetText(m_CWTitleText, info.ID);
    m_CWContent->SetText({});
    m_Icon->SetSprite(info.m_Sprite);
    m_ClueTipCallback = std::move(act);

    Scheduler::After(kClueActionTime, m_ClueTipCallback);
    // The handle is kept so that ShowClueCard can stop this clock when another dialog takes over
    // the box within that second. Otherwise the clock would close that dialog.
    m_ClueCardClosing = After(kClueCloseTime, [this] {
        ShowClueCard(false);
        Close();
    });
}

void Window_CW::TellWaitingSaveNotice() {
    const Ref<Window_CW> box = WindowManager::Instance().FindWindow<Window_CW>(WindowName::Window_CW);
    // Whatever the box is asking now is left to be answered first.
    if (!box || box->GetObject().ActiveInHierarchy()) return;
    // A notice is taken only after the box has proved free, so one that cannot be shown yet stays
    // waiting. Each call shows at most one.
    if (const std::optional<SaveNotices::Notice> notice = SaveNotices::Take()) OpenWindow()->Tell({}, TextOf(*notice));
}

}  // namespace Quenby
