/*
 * Pages through the hints of the current chapter and reveals them on request. Open loads the rows
 * when the chapter has changed, looks for the first unsolved hint and draws it with ShowPage; the
 * page buttons come back to ShowPage through TurnPage. BuyHint records the hint in TipManager and
 * plays the reveal. What counts as opened is read from m_AlreadyBuyTips, a copy that
 * RefreAlreadyTips must renew after the archive changes. TipItem, at the end, is a separate list
 * cell that shares no state with the window.
 */
#include "phone/hints/Window_Tips.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "game/flow/MissionManager.h"
#include "game/scene/GameBase.h"
#include "game/ui/WindowManager.h"
#include "phone/hints/TipManager.h"

namespace Quenby {
namespace {

constexpr float kRevealTime = 1.75f;
// Slightly longer than kRevealTime, so that the fade and the typing are over before the buttons
// work again.
constexpr float kButtonsRest = 1.8f;
constexpr int kForward = 1, kBack = -1;
constexpr const char* kGetHintText = "167";
constexpr const char* kNoHintText = "Tips_None";

}  // namespace

void Window_Tips::Describe(Class<Window_Tips, WindowBase>& c) {
    c.Field("m_ClueImg", &Window_Tips::m_ClueImg)
        .Field("m_PictureMount", &Window_Tips::m_PictureMount)
        .Field("m_ClueText", &Window_Tips::m_ClueText)
        .Field("m_GetHintBtn", &Window_Tips::m_GetHintBtn)
        .Field("m_BtnFreeText", &Window_Tips::m_BtnFreeText)
        .Field("m_BtnGoldText1", &Window_Tips::m_BtnGoldText1)
        .Field("m_BtnGoldText2", &Window_Tips::m_BtnGoldText2)
        .Field("m_PreWordTime", &Window_Tips::m_PreWordTime)
        .Field("m_Mask", &Window_Tips::m_Mask)
        .Field("m_TopPage", &Window_Tips::m_TopPage)
        .Field("m_AnimClueImg", &Window_Tips::m_AnimClueImg)
        .Field("m_AnimText", &Window_Tips::m_AnimText)
        .Field("m_NextBtn", &Window_Tips::m_NextBtn)
        .Field("m_PreBtn", &Window_Tips::m_PreBtn)
        .Field("m_CloseBtn", &Window_Tips::m_CloseBtn)
        .Field("m_CloseBtn2", &Window_Tips::m_CloseBtn2)
        .Method("Btn_GetHint", &Window_Tips::Btn_GetHint)
        .Method("Btn_NextPage", &Window_Tips::Btn_NextPage)
        .Method("Btn_PrePage", &Window_Tips::Btn_PrePage);
}

Ref<Window_Tips> Window_Tips::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_Tips>(WindowName::Window_Tips);
}

Ref<Window_Tips> Window_Tips::GetWindow() {
    return WindowManager::Instance().GetWindow<Window_Tips>(WindowName::Window_Tips);
}

bool Window_Tips::isOpen() {
    const Ref<WindowBase> window = WindowManager::Instance().FindWindow(WindowName::Window_Tips);
    return window && window->IsShown();
}

void Window_Tips::Init(WindowName name) {
    WindowBase::Init(name);
    // Open compares this with the current chapter, so -1 makes the next Open load the rows.
    m_CurrentLoadChapterTips = -1;
    m_PreBtn->SetEnabled(false);
    m_NextBtn->SetEnabled(false);
}

void Window_Tips::InitTipsInfo() {
    const int chapter = MissionManager::GetNowChapter();
    m_MissionTips = TipManager::Instance().GetNowMissionAllTipsInfo(chapter).value_or(List<TipsInfo>());
    RefreAlreadyTips();
    abName = AssetBundleLoad::GetTexturesName(chapter);
    // The old index belongs to the list of the former chapter and must not be used with the new
    // one.
    m_CurrentIndex = 0;
    m_CurrentLoadChapterTips = DataMgr::NowChapter();
}

void Window_Tips::RefreAlreadyTips() {
    m_AlreadyBuyTips = TipManager::Instance().GetMissionAreadyBuyTips(DataMgr::NowChapter());
}

void Window_Tips::Open() {
    if (m_CurrentLoadChapterTips != DataMgr::NowChapter()) InitTipsInfo();
    // The search resumes at the last first-unsolved hint, so solved ones before it are not checked
    // again. With hints 0 and 1 solved out of 4, both indices become 2; with all 4 solved they
    // become 4, which is outside the list.
    m_CurrentPageIndex = m_CurrentIndex = FindUnsolved(m_CurrentIndex, kForward);
    ShowPage();
    WindowBase::Open();
}

void Window_Tips::Close() {
    m_GetHintBtn->SetActive(false);
    HideHint();
    m_PreBtn->SetEnabled(false);
    m_NextBtn->SetEnabled(false);
    WindowBase::Close();
}

bool Window_Tips::TipsCheck(const std::string& conditions) { return GameBase::AllDone(Split(conditions, ",")); }

// The result may be -1 or the size of the list, so callers test it with HasIndex. With hints 0 and
// 2 solved out of 4, going forward from 2 gives 3, and going back from 0 gives -1.
int Window_Tips::FindUnsolved(int from, int step) const {
    while (m_MissionTips.HasIndex(from) && TipsCheck(m_MissionTips[from].Condition)) from += step;
    return from;
}

void Window_Tips::Btn_NextPage() { TurnPage(kForward); }
void Window_Tips::Btn_PrePage() { TurnPage(kBack); }

void Window_Tips::TurnPage(int step) {
    SoundManager::PlayBtnClick();
    const int page = FindUnsolved(m_CurrentPageIndex + step, step);
    // With no unsolved hint in that direction, the page stays where it is and is merely drawn
    // again.
    if (m_MissionTips.HasIndex(page)) m_CurrentPageIndex = page;
    ShowPage();
}

void Window_Tips::ShowPage() {
    HideHint();
    // TurnPage sets valid indices only, so this happens after an Open that found no unsolved hint,
    // or a chapter without hints.
    if (!m_MissionTips.HasIndex(m_CurrentPageIndex)) {
        m_ClueText->SetText(LanguageManager::GetText(kNoHintText));
    } else if (const TipsInfo& hint = m_MissionTips[m_CurrentPageIndex]; IsAlreadyBuy(hint.ID)) {
        ShowHintNow(hint);
    }
    ShowPageButtons();
    RefreLanguage();
}

// Relies on m_AlreadyBuyTips being up to date: the same test shows either the button that reveals
// the hint or the way to the next page.
void Window_Tips::ShowPageButtons() {
    const bool hasPage = m_MissionTips.HasIndex(m_CurrentPageIndex);
    const bool isRevealed = hasPage && IsAlreadyBuy(m_MissionTips[m_CurrentPageIndex].ID);
    m_GetHintBtn->SetActive(hasPage && !isRevealed);
    m_NextBtn->SetEnabled(isRevealed && m_MissionTips.HasIndex(FindUnsolved(m_CurrentPageIndex + kForward, kForward)));
    // m_CurrentIndex was the first unsolved hint when the window opened, so there is nothing to go
    // back to before it.
    m_PreBtn->SetEnabled(m_CurrentPageIndex > m_CurrentIndex);
}

// The tweens are ended before the values are reset, since a fade or typing that still ran would
// write over them. The opaque mask then covers the picture until a hint is shown.
void Window_Tips::HideHint() {
    Tweens::Complete(m_Mask);
    Tweens::Kill(m_ClueText);
    m_Mask->SetColor({1, 1, 1, 1});
    m_ClueText->SetText({});
}

// A hint may have no picture. The image and its mount are then disabled together, so that no empty
// frame remains.
void Window_Tips::ShowPicture(const TipsInfo& hint) {
    m_ClueImg->SetSprite(hint.PicName.empty() ? nullptr : AssetBundleManager::LoadAsset<Sprite>(abName, hint.PicName));
    m_ClueImg->SetEnabled(m_ClueImg->GetSprite() != nullptr);
    m_PictureMount->SetEnabled(m_ClueImg->Enabled());
}

// For a hint that was opened earlier: the end state of ShowHint, without its animation.
void Window_Tips::ShowHintNow(const TipsInfo& hint) {
    ShowPicture(hint);
    m_Mask->SetAlpha(0);
    m_ClueText->SetText(TipManager::Instance().GetTipWord(hint.ID));
}

void Window_Tips::ShowHint(const TipsInfo& hint) {
    ShowPicture(hint);
    Tweens::Fade(m_Mask, 0, kRevealTime);
    const std::string text = TipManager::Instance().GetTipWord(hint.ID);
    // Typing time grows with the number of characters, not bytes, up to the length of the fade. At
    // 0.05 seconds each, 20 characters take 1 second, while 100 would take 5 and are held to 1.75.
    Tweens::TypeText(m_ClueText, text, std::min(m_PreWordTime * static_cast<float>(Utf8::Length(text)), kRevealTime));
}

void Window_Tips::Btn_GetHint() {
    SoundManager::PlayBtnClick();
    BuyHint();
}

// The index is not checked here: ShowPageButtons shows the button only on a page that exists and
// is not yet revealed.
void Window_Tips::BuyHint() {
    const TipsInfo& hint = m_MissionTips[m_CurrentPageIndex];
    SaveTipData(hint.ID);
    ShowHint(hint);
    // Must follow SaveTipData, which renews the list that decides whether the next page can be
    // reached.
    ShowPageButtons();
    SetButtonsInteractable(false);
    After(kButtonsRest, [this] { SetButtonsInteractable(true); });
}

void Window_Tips::SaveTipData(const std::string& id) {
    TipManager::AddUnLockTip(id);
    // Opening one hint may have opened others with it.
    RefreAlreadyTips();
}

// The page buttons are held as images, so their Button is fetched first. The close buttons are
// included, which keeps them from cutting the reveal short.
void Window_Tips::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {m_NextBtn->Get<Button>(), m_PreBtn->Get<Button>(), m_CloseBtn, m_CloseBtn2}) {
        button->SetInteractable(interactable);
    }
}

void Window_Tips::RefreLanguage() {
    m_BtnFreeText->GetObject().SetActive(true);
    m_BtnFreeText->SetText(LanguageManager::GetText(kGetHintText));
    // These two labels may be unset, unlike the free one, and stay hidden because hints cost
    // nothing.
    for (const auto& priced : {m_BtnGoldText1, m_BtnGoldText2}) {
        if (priced) priced->GetObject().SetActive(false);
    }
}

Routine Window_Tips::DisAnim() { co_await Seconds{1}; }

void TipItem::Describe(Class<TipItem, Component>& c) {
    c.Field("m_Image", &TipItem::m_Image)
        .Field("m_GoldBg", &TipItem::m_GoldBg)
        .Field("m_ConsumeText", &TipItem::m_ConsumeText)
        .Field("m_NameText", &TipItem::m_NameText)
        .Field("m_Button", &TipItem::m_Button)
        .Field("m_NameID", &TipItem::m_NameID, Names::Text);
}

// A price of 0 is still shown; only a missing number hides the price and its background. The
// name's id is kept so that RefershName can look the text up again after a change of language.
void TipItem::InitTip(Shared<Sprite> sprite, const std::string& nameID, std::optional<int> num) {
    m_Image->SetSprite(std::move(sprite));
    m_NameID = nameID;
    RefershName();
    m_ConsumeText->SetText(num ? std::to_string(*num) : "");
    ShowPrice(num.has_value());
    GetObject().SetActive(true);
}

void TipItem::RefershName() { m_NameText->SetText(LanguageManager::GetText(m_NameID)); }

void TipItem::ShowPrice(bool shown) {
    m_ConsumeText->GetObject().SetActive(shown);
    m_GoldBg->GetObject().SetActive(shown);
}

}  // namespace Quenby
