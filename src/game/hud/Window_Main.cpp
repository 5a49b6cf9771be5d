// The HUD's life and its plain buttons. The bag, the selection and the phone have a file each beside this one.
#include "game/hud/Window_Main.h"

#include "core/audio/SoundManager.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/EngineExtensions.h"
#include "core/lib/EventCenter.h"
#include "core/lib/Tools.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/hud/BagCompound.h"
#include "game/hud/Window_ItemHint.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"

namespace Quenby {
namespace {

constexpr const char* kBulbState = "提醒灯泡动画";
constexpr const char* kLastAdTime = "LastAdTime";
constexpr int kMostAdsADay = 20;
constexpr int kGoldFromAdButton = 1, kGoldFromCounter = 2;
// The shrinking and fading start at 0.1 and last 0.4, so they end at 0.5 together with the turn. A
// change to one of the three needs the others checked.
constexpr float kClickTurnTime = 0.5f, kClickFadeAt = 0.1f, kClickFadeTime = 0.4f;

}  // namespace

void Window_Main::Describe(Class<Window_Main, WindowBase>& c) {
    c.Field("m_CSBg", &Window_Main::m_CSBg)
        .Field("m_CSIcon", &Window_Main::m_CSIcon)
        .Field("m_CSFrame", &Window_Main::m_CSFrame)
        .Field("m_ScroolRect", &Window_Main::m_ScroolRect)
        .Field("m_VerticalTrans", &Window_Main::m_VerticalTrans)
        .Field("m_BagItemPrefab", &Window_Main::m_BagItemPrefab)
        .Field("m_BagPos", &Window_Main::m_BagPos)
        .Field("m_WindowItemHint", &Window_Main::m_WindowItemHint)
        .Field("m_Phone", &Window_Main::m_Phone)
        .Field("m_PhoneTrans", &Window_Main::m_PhoneTrans)
        .Field("m_GoldNum", &Window_Main::m_GoldNum)
        .Field("m_ItemSpacing", &Window_Main::m_ItemSpacing)
        .Field("_bagCompound", &Window_Main::_bagCompound)
        .Field("m_PhoneRectTrans", &Window_Main::m_PhoneRectTrans)
        .Field("RedLight", &Window_Main::RedLight)
        .Field("m_PhoneAnimator", &Window_Main::m_PhoneAnimator)
        .Field("m_PhoneButtonText", &Window_Main::m_PhoneButtonText)
        .Field("m_TipsButtonText", &Window_Main::m_TipsButtonText)
        .Field("m_TipsInterval", &Window_Main::m_TipsInterval)
        .Field("m_TipsLightAnim", &Window_Main::m_TipsLightAnim)
        .Field("m_ClickEffectTrans", &Window_Main::m_ClickEffectTrans)
        .Field("m_MapBtn", &Window_Main::m_MapBtn)
        .Field("m_BuyMapBtn", &Window_Main::m_BuyMapBtn)
        .Field("m_AppraiseBtn", &Window_Main::m_AppraiseBtn)
        .Field("m_OverSeasBtn", &Window_Main::m_OverSeasBtn)
        .Method("Btn_BigIconClick", &Window_Main::Btn_BigIconClick)
        .Method("Btn_CloseBig", &Window_Main::Btn_CloseBig)
        .Method("CloseWindowItemHint", &Window_Main::CloseWindowItemHint)
        .Method("Btn_GetItemHint", &Window_Main::Btn_GetItemHint)
        .Method("Btn_Phone", &Window_Main::Btn_Phone)
        .Method("Btn_OpenHintWindow", &Window_Main::Btn_OpenHintWindow)
        .Method("Btn_GetGold", &Window_Main::Btn_GetGold)
        .Method("Btn_Ad", &Window_Main::Btn_Ad)
        .Method("Btn_OpenMap", &Window_Main::Btn_OpenMap)
        .Method("Btn_BuyMapFunc", &Window_Main::Btn_BuyMapFunc)
        .Method("Btn_Appraise", &Window_Main::Btn_Appraise);
}

Ref<Window_Main> Window_Main::GetWindow() {
    return WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main);
}

Ref<Window_Main> Window_Main::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_Main>(WindowName::Window_Main);
}

void Window_Main::CloseWindow() { WindowManager::Instance().CloseWindow(WindowName::Window_Main); }

void Window_Main::Init(WindowName name) {
    WindowBase::Init(name);
    m_CanvasGroup = Get<CanvasGroup>();
    // The slots are made once, here, and are then filled and emptied rather than created for each
    // item.
    for (int slot = 0; slot < ItemCount; ++slot) AddItem();
    ResetMission();
    if (m_Phone) m_Phone->Init(WindowName::Window_Phone);

    RefreLanguage();
    // Both events are registered with this window as their owner, which is what lets OnDestroy
    // drop them with one call. The direct calls beside them set the first state, without waiting
    // for an event.
    EventCenter::AddEvent(this, kRefreshLanguage, {this, &Window_Main::RefreLanguage});
    RefreGold();
    EventCenter::AddEvent(this, "RefreStore", {this, &Window_Main::StoreCheck});
    StoreCheck();
    // The bulb rests at speed 0 until TipsTips sets it going.
    m_TipsLightAnim->SetSpeed(0);
    DelayCallAction::Instance().AddCoroutine("TipsTips", TipsTips(this));
    InitClickEffect();
}

void Window_Main::Close() {
    WindowBase::Close();
    // Names no coroutine, so it is not confined to the TipsTips one that Init adds.
    DelayCallAction::Instance().RemoveAllCoroutine();
}

// Without this, EventCenter would keep handlers that point to a destroyed window.
void Window_Main::OnDestroy() { EventCenter::RemoveEvent(this); }

// Touches only the interactable flag; the HUD stays visible and its raycast blocking is unchanged.
void Window_Main::SetTakesInput(bool takesInput) { m_CanvasGroup->SetInteractable(takesInput); }

// Hides through the canvas group and leaves the object active, so Update and the bulb's countdown
// go on. Showing also turns input back on, which undoes an earlier SetTakesInput(false).
void Window_Main::SetVisible(bool visible) {
    m_CanvasGroup->SetAlpha(visible ? 1 : 0);
    m_CanvasGroup->SetInteractable(visible);
    m_CanvasGroup->SetBlocksRaycasts(visible);
}

// Counts down in seconds and plays the bulb each time the count runs out. With an interval of 3
// the count goes 2, 1, 0, and the bulb plays on the third second. It takes a Ref instead of using
// this, because the window may be gone when a wait ends.
Routine Window_Main::TipsTips(Ref<Window_Main> hud) {
    hud->m_CurrentTipsTime = hud->m_TipsInterval;
    while (true) {
        co_await Seconds{1};
        // Has to follow the wait directly, before the window's fields are touched again.
        if (!hud) co_return;
        if (--hud->m_CurrentTipsTime > 0) continue;
        // The speed is 0 while the bulb rests, so Play alone would show no movement.
        hud->m_TipsLightAnim->SetSpeed(1);
        hud->m_TipsLightAnim->Play(kBulbState);
        hud->m_CurrentTipsTime = hud->m_TipsInterval;
    }
}

void Window_Main::Btn_OpenHintWindow() {
    SoundManager::PlayBtnClick();
    // Starts the count afresh, so the bulb does not call for attention just after the player has
    // opened the tips.
    m_CurrentTipsTime = m_TipsInterval;
    WindowManager::Instance().OpenWindow(WindowName::Window_Tips);
    TipsTipsOff();
}

void Window_Main::TipsTipsOff() {
    m_TipsLightAnim->Play(kBulbState);
    m_TipsLightAnim->SetSpeed(0);
}

// Builds the click animation once; ShowClickEffect replays it for each press. Auto-kill is off
// because a sequence discarded at its end could not be restarted.
void Window_Main::InitClickEffect() {
    const Ref<Object>& effect = m_ClickEffectTrans;
    m_ClickTweener = Tweens::NewSequence(effect)
                         .Append(Tweens::Rotate(effect, -360, kClickTurnTime, Turn::Beyond360).SetEase(Ease::Linear))
                         .Insert(kClickFadeAt, Tweens::Scale(effect, 0, kClickFadeTime))
                         .Insert(kClickFadeAt, Tweens::Fade(effect->Get<Image>(), 0, kClickFadeTime))
                         .SetAutoKill(false);
    // Jumps to the end state, where the effect is scaled to 0 and transparent, so nothing shows
    // before the first press.
    m_ClickTweener.Complete();
}

void Window_Main::Update() {
    // Polled each frame instead of bound to a button, so the effect does not depend on a control
    // being hit.
    if (Input::PointerWentDown()) ShowClickEffect();
}

// There is a single effect object: a second press within the half second moves it and starts it
// over. The pointer is in screen coordinates and has to be converted to the HUD's own space first.
void Window_Main::ShowClickEffect() {
    m_ClickEffectTrans->SetAnchoredPosition(GetObject().ScreenToLocal(Input::PointerPosition()));
    m_ClickTweener.Restart();
}

// Copies the amount at the moment of the call, so code that changes the gold has to call this
// again.
void Window_Main::RefreGold() { m_GoldNum->SetText(std::to_string(DataMgr::Gold())); }

void Window_Main::Btn_Ad() {
    const std::int64_t stamp = Tools::GetNowTimeStamp();
    const DateTime now = Tools::GetDateTime(stamp, false);
    const DateTime last = Tools::GetDateTime(ToLong(GameDataManager::GetSetttingData(kLastAdTime, "0")), false);
    // One larger part is enough to mean a later date. From 31 March to 1 April the day falls from
    // 31 to 1, but the month rises and the count is reset; two presses on the same day leave it
    // alone.
    if (now.Year() > last.Year() || now.Month() > last.Month() || now.Day() > last.Day()) DataMgr::SetAdCount(0);
    // Written after the old time has been read, or the comparison would set the new time against
    // itself. It is saved on each press, whichever box opens next.
    GameDataManager::SaveSetting(kLastAdTime, std::to_string(stamp));

    const Ref<Window_CW> box = Window_CW::OpenWindow();
    DataMgr::AdCount() > kMostAdsADay ? box->ShowAdEnough() : box->ShowADConfirm(kGoldFromAdButton);
}

void Window_Main::Btn_GetGold() {
    // Overseas, videos for gold are offered only by the free-gold button, which counts them by the day.
    if (IsOverseasChannel()) return;
    Window_CW::OpenWindow()->ShowADConfirm(kGoldFromCounter);
}

void Window_Main::UnlockMap() {
    m_MapBtn->SetActive(false);
    // The key is built from the current chapter; in chapter 2 it is Mission2MapUnlock.
    m_BuyMapBtn->SetActive(DataMgr::IsDo(fmt::format("Mission{}MapUnlock", DataMgr::NowChapter())));
}

void Window_Main::Btn_BuyMapFunc() {
    UnlockMap();
    WindowManager::Instance().OpenWindow(WindowName::Window_QuickMove);
}

void Window_Main::Btn_OpenMap() {
    SoundManager::PlayBtnClick();
    WindowManager::Instance().OpenWindow(WindowName::Window_QuickMove);
}

void Window_Main::Btn_Appraise() { WindowManager::Instance().OpenWindow(WindowName::Window_Appraise); }

// Runs from Init and again on each RefreStore event. The appraisal button is hidden in chapter 1,
// shows from chapter 2 on, and goes away at the next check once IsAppraise is true.
void Window_Main::StoreCheck() {
    m_OverSeasBtn->SetActive(IsOverseasChannel());
    m_AppraiseBtn->SetActive(!DataMgr::IsAppraise() && DataMgr::NowChapter() > 1);
}

// Labels are copied as plain text, so they have to be fetched again whenever the language changes;
// Init makes the first call.
void Window_Main::RefreLanguage() {
    m_PhoneButtonText->SetText(LanguageManager::GetText("156"));
    m_TipsButtonText->SetText(LanguageManager::GetText("116"));
}

}  // namespace Quenby
