/*
 * Runs the shared layer of the UI: floating, top and middle texts, two fading covers, the room's
 * name, the map picture and the touch blockers. Init must come first, since it registers the
 * instance and builds the floating animation that later calls restart. The covers work in pairs: a
 * show call blocks touch, darkens and then runs its callback, and a hide call fades, releases
 * touch and only then runs its own. Timers and tweens end most effects, so a new call first
 * cancels or completes what an earlier one left under way. ClearChapterOverlays resets what a
 * chapter may leave behind.
 */
#include "game/ui/UIRoot.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/config/Names.h"
#include "core/lib/Extension.h"
#include "core/localization/LanguageManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/flow/MissionManager.h"
#include "game/flow/PhoneLink.h"
#include "game/flow/SkipAnimMgr.h"
#include "game/scene/PopMgr.h"
#include "game/ui/WindowBase.h"

namespace Quenby {
namespace {

constexpr float kReferenceAspect = 640.f / 1136;
constexpr float kFloatingTime = 3, kFloatingHeight = 200, kFloatingMargin = 50;
constexpr float kTopTipTime = 3;
/// Lets one frame of full black be seen before the picture changes behind it.
constexpr float kBlackHold = 0.01f;
constexpr float kMapInTime = 0.5f, kMapOutTime = 0.33f, kMapActionDelay = 0.34f, kMapAwayAngle = -90;
constexpr const char* kMapNameState = "地图名字动画";

struct Statics {
    Ref<UIRoot> instance;
};

// Ends a cover for both touch and drawing. Fading to zero alone would leave a clear image that
// still catches taps; Darken turns both switches on again.
void Withdraw(Image& cover) {
    cover.SetRaycastTarget(false);
    cover.SetEnabled(false);
}

}  // namespace

// Binds each name to a member. m_Canvas, m_FloatingTrans and m_MapImgAnimator are not listed
// because code fills them: the first two in Init, the third in InitMapImgAnimator.
void UIRoot::Describe(Class<UIRoot, Component>& c) {
    c.Field("m_FloatingBg", &UIRoot::m_FloatingBg)
        .Field("m_FloatingText", &UIRoot::m_FloatingText)
        .Field("m_TopMaskBg", &UIRoot::m_TopMaskBg)
        .Field("m_TopText", &UIRoot::m_TopText)
        .Field("m_MidTextClose", &UIRoot::m_MidTextClose)
        .Field("m_MidTextBg", &UIRoot::m_MidTextBg)
        .Field("m_MidText", &UIRoot::m_MidText)
        .Field("m_MapNameText", &UIRoot::m_MapNameText)
        .Field("m_MapNameAnimator", &UIRoot::m_MapNameAnimator)
        .Field("m_MissionPanel", &UIRoot::m_MissionPanel)
        .Field("m_WindowPanels", &UIRoot::m_WindowPanels)
        .Field("m_Guide", &UIRoot::m_Guide)
        .Field("m_Limit", &UIRoot::m_Limit)
        .Field("m_SkipAnimMgr", &UIRoot::m_SkipAnimMgr)
        .Field("Camera1", &UIRoot::Camera1)
        .Field("Camera2", &UIRoot::Camera2)
        .Field("m_PopMask", &UIRoot::m_PopMask)
        .Field("m_PopParent", &UIRoot::m_PopParent)
        .Field("m_PopScaleTrans", &UIRoot::m_PopScaleTrans)
        .Field("m_Back", &UIRoot::m_Back)
        .Field("m_BagPopMask", &UIRoot::m_BagPopMask)
        .Field("m_BagPopParent", &UIRoot::m_BagPopParent)
        .Field("m_BagPopScaleTrans", &UIRoot::m_BagPopScaleTrans)
        .Field("m_BagPopClose", &UIRoot::m_BagPopClose)
        .Field("m_Transition", &UIRoot::m_Transition)
        .Field("m_TransitionText", &UIRoot::m_TransitionText)
        .Field("_MissionTransion", &UIRoot::_MissionTransion)
        .Field("m_GameTouchGo", &UIRoot::m_GameTouchGo)
        .Field("m_UITouchGo", &UIRoot::m_UITouchGo)
        .Field("m_TapGuard", &UIRoot::m_TapGuard)
        .Method("CloseMidText", &UIRoot::CloseMidText)
        .Method("Btn_ClosePop", &UIRoot::Btn_ClosePop)
        .Method("Btn_CloseBagPop", &UIRoot::Btn_CloseBagPop);
}

// Returns the slot itself, one for each world, so that Init can write to it and callers can test
// whether a root exists before using Instance.
Ref<UIRoot>& UIRoot::Existing() { return PerWorld<Statics>().instance; }

void UIRoot::Init() {
    Existing() = this;
    m_Canvas = Get<Canvas>();
    m_FloatingTrans = m_FloatingBg->GetObject();
    // Speed 0 holds the name animation still until ShowMapName, and is also how GetMapAnimTime
    // tells that no name is playing.
    m_MapNameAnimator->SetSpeed(0);
    FitScreen();

    // Built once and kept: without SetAutoKill(false) the sequence would be gone after its first
    // run, and ShowFloatingText could not restart it. The rise and both fades run together over
    // the same three seconds.
    m_FloatingTweener = Tweens::NewSequence(this)
                            .Append(Tweens::MoveLocalY(m_FloatingTrans, kFloatingHeight, kFloatingTime))
                            .Join(Tweens::Fade(m_FloatingBg, 0, kFloatingTime))
                            .Join(Tweens::Fade(m_FloatingText, 0, kFloatingTime))
                            .SetAutoKill(false)
                            .Pause();
    // It keeps its starting look for the animation to rewind to, and so waits out of sight.
    m_FloatingTrans->SetActive(false);

    // The guide, the limit and the skip manager are optional, so each is tested before use.
    if (m_Guide) m_Guide->Init();
    if (m_Limit) m_Limit->Init();
    if (m_SkipAnimMgr) SkipAnimMgr::m_Instance() = m_SkipAnimMgr;
}

void UIRoot::FitScreen() {
    const Vec2 screen = Object::SceneRoot().Size();
    // A 640 by 1136 screen gives 1. A narrower one of 1080 by 2160 has a shape of 0.5 and gives
    // about 1.127, which moves the cameras that much further along Z. The factor multiplies the
    // present Z, so this must run once per set of cameras.
    m_ScreenAspect = kReferenceAspect / (screen.x / screen.y);
    for (const Ref<Object>& camera : {Camera1, Camera2}) {
        if (camera && m_ScreenAspect > 1) camera->SetLocalZ(camera->LocalZ() * m_ScreenAspect);
    }
    CanvasScaler& scaler = GetObject().GetOrAdd<CanvasScaler>();
    scaler.SetMatch(0);
    m_FullScreenSize = scaler.ReferenceResolution();
}

// With `restart` false only the words and the size of the box change; an animation under way goes
// on from where it is, and a hidden box stays hidden.
void UIRoot::ShowFloatingText(const std::string& text, bool restart) {
    m_FloatingText->SetText(text);
    // Width first: a text too long for the screen wraps, which decides its height.
    const float width =
        std::min(m_FloatingText->PreferredWidth() + kFloatingMargin, m_FullScreenSize.x - kFloatingMargin);
    // The width has to be applied before PreferredHeight is read, since the wrapping depends on
    // it. With a full width of 640, a text that wants 700 gets 590, and one that wants 300 gets
    // 350.
    m_FloatingTrans->SetSize({width, 0});
    m_FloatingTrans->SetSize({width, m_FloatingText->PreferredHeight() + kFloatingMargin});
    if (!restart) return;
    m_FloatingTrans->SetActive(true);
    m_FloatingTweener.Restart();
}

void UIRoot::ShowFloatingText(TextID textId, bool restart) {
    // The number behind the enum value, written as text, is the key of the string.
    ShowFloatingText(LanguageManager::GetText(std::to_string(static_cast<int>(textId))), restart);
}

void UIRoot::ShowTop(const std::string& id) {
    // The tip sits in the band of the room's name, which would show through it.
    StopMapName();
    m_TopText->SetText(LanguageManager::GetText1(id));
    SetTopVisible(true);
    ++m_TopsShown;
    // Without the cancel, a tip shown two seconds after another would be taken down by the older
    // timer after only one second.
    m_TopTipEnd.Cancel();
    m_TopTipEnd = After(kTopTipTime, [this] { SetTopVisible(false); });
}

void UIRoot::SetTopVisible(bool visible) {
    m_TopText->SetEnabled(visible);
    m_TopMaskBg->SetEnabled(visible);
}

void UIRoot::ShowMidText(const std::string& textId) {
    SetText(m_MidText, textId);
    SetMidTextVisible(true);
}

void UIRoot::CloseMidText() { SetMidTextVisible(false); }

void UIRoot::SetMidTextVisible(bool visible) {
    m_MidText->SetEnabled(visible);
    m_MidTextBg->SetEnabled(visible);
    m_MidTextClose->SetEnabled(visible);
}

void UIRoot::InterstitialAdCloseCall() {
    After(0.5f, [this] { ShowFloatingText(LanguageManager::GetText1("128")); });
}

// Blocks touch from the start of the fade, not from its end. With zero or negative seconds the
// cover is black at once and `finished` runs before this returns; otherwise it runs after the fade
// and the short hold.
void UIRoot::Darken(const Ref<Image>& cover, float seconds, Action finished) {
    cover->SetRaycastTarget(true);
    cover->SetEnabled(true);
    if (seconds <= 0) {
        cover->SetColor(Color::Black());
        return finished();
    }
    cover->SetColor(Color::Clear());
    Tweens::Fade(cover, 1, seconds).SetEase(Ease::Linear).OnComplete({this, [finished] {
                                                                          Scheduler::After(kBlackHold, finished);
                                                                      }});
}

void UIRoot::ShowBlack(float seconds, Action finished) {
    // First, because a cover that was lifting ends by unblocking touch and emptying the caption.
    Tweens::Complete(m_Transition);
    Tweens::Kill(m_TransitionText);
    // Blocks the windows as well; it stays active until HideBlack has finished its fade.
    m_UITouchGo->SetActive(true);
    m_TransitionText->SetEnabled(true);
    m_TransitionText->SetColor(Color::White().WithAlpha(0));
    Tweens::Fade(m_TransitionText, 1, seconds);
    Darken(m_Transition, seconds, std::move(finished));
}

// The clean-up comes before `finished`, so that a callback which calls ShowBlack again does not
// have its new caption and touch block undone.
void UIRoot::HideBlack(float seconds, Action finished) {
    Tweens::Fade(m_TransitionText, 0, seconds);
    Tweens::Fade(m_Transition, 0, seconds).OnComplete({this, [this, finished] {
                                                           m_TransitionText->SetText({});
                                                           m_TransitionText->SetEnabled(false);
                                                           Withdraw(*m_Transition);
                                                           m_UITouchGo->SetActive(false);
                                                           finished();
                                                       }});
}

void UIRoot::ShowBlackText(const std::string& text, Action finished) {
    ShowBlack(1, std::move(finished));
    // Set after ShowBlack, because completing a cover that was still lifting empties the caption.
    m_TransitionText->SetText(text);
}

void UIRoot::ShowMissionTransion(float seconds, Action finished) {
    Tweens::Complete(_MissionTransion);
    Darken(_MissionTransion, seconds, std::move(finished));
}

// Completing first lets a fade under way reach its end and run its own callback. The cover is then
// set to full black, so that the lift starts from there; it is not enabled here, which is left to
// ShowMissionTransion.
void UIRoot::HideMissionTransion(float seconds, Action finished) {
    Tweens::Complete(_MissionTransion);
    _MissionTransion->SetColor(Color::Black());
    Tweens::Fade(_MissionTransion, 0, seconds).OnComplete({this, [this, finished] {
                                                               Withdraw(*_MissionTransion);
                                                               finished();
                                                           }});
}

void UIRoot::ShowMapName(const std::string& name) {
    m_MapNameText->SetText(name);
    m_MapNameAnimator->Play(kMapNameState);
    m_MapNameAnimator->SetSpeed(1);
}

void UIRoot::StopMapName() {
    m_MapNameAnimator->Play(kMapNameState);
    m_MapNameAnimator->SetSpeed(0);
}

// Gives the length of the whole clip, not the time that remains, and 0 while the animator is
// stopped.
float UIRoot::GetMapAnimTime() const {
    return m_MapNameAnimator->Speed() == 0 ? 0 : m_MapNameAnimator->CurrentClipLength();
}

// Must run before ShowMapImg, which uses the animator without a test. The picture of an earlier
// chapter is destroyed first, and the new one comes from the present chapter's bundle, hidden and
// still until it is shown.
void UIRoot::InitMapImgAnimator(const std::string& name) {
    if (m_MapImgAnimator) m_MapImgAnimator->GetObject().Destroy();
    const std::string bundle = MissionManager::Instance().LoadNowChapterAsset("prefabs");
    Object& picture = AssetBundleManager::LoadAsset<Template>(bundle, name)
                          ->Instantiate(m_WindowPanels[static_cast<int>(Depth::Top)].Get());
    m_MapImgAnimator = picture.Get<Animator>();
    m_MapImgAnimator->SetSpeed(0);
    picture.SetActive(false);
    LogInfo("动画初始化完成");
}

void UIRoot::ShowMapImg(const std::string& animName, Action act) {
    Object& picture = m_MapImgAnimator->GetObject();
    // Cleared on each showing; otherwise the flag from the last dismissal would make HiddenMapImg
    // ignore the tap.
    m_IsMapLeaving = false;
    picture.SetActive(true);
    Tweens::Rotate(picture, Vec3(0), kMapInTime).SetEase(Ease::OutBack);
    Event<>& onClick = picture.GetInChildren<Button>()->onClick;
    // The button outlives each showing, so the old listener has to go, or a tap would also run the
    // action of an earlier call.
    onClick.RemoveAllListeners();
    onClick.AddListener({this, [this, act] { HiddenMapImg(act); }});
    m_MapImgAnimator->SetSpeed(1);
    m_MapImgAnimator->Play(animName);
}

void UIRoot::HiddenMapImg(Action act) {
    // Further taps during the turn away stop here, so `act` is scheduled once for each showing.
    if (std::exchange(m_IsMapLeaving, true)) return;
    Object& picture = m_MapImgAnimator->GetObject();
    Tweens::Kill(picture);
    Tweens::Rotate(picture, Vec3(0, 0, kMapAwayAngle), kMapOutTime);
    m_MapImgAnimator->After(kMapOutTime, [&picture] { picture.SetActive(false); });
    // The delay of 0.34 is just longer than the 0.33 of the turn, so that the picture is due to be
    // hidden before `act` runs.
    Scheduler::After(kMapActionDelay, std::move(act));
}

void UIRoot::StartLimit(Vec2 target, float width, float height, const std::string& tipchat, Action act) {
    m_Limit->InitClick(target, width, height, tipchat, std::move(act));
}

void UIRoot::CloseLimit() {
    if (m_Limit) m_Limit->GetObject().SetActive(false);
}

void UIRoot::Btn_ClosePop() {
    SoundManager::PlayBtnClick();
    PopMgr::Instance().ClosePop(false);
}

void UIRoot::Btn_CloseBagPop() {
    SoundManager::PlayBtnClick();
    PopMgr::Instance().CloseBagPop();
}

// Suppose a guard ends at 12. A call at 11 for 0.5 seconds would end at 11.5 and is ignored; one
// for 3 seconds moves the end to 14 and replaces the timer. Both the end and the timer use real
// time.
void UIRoot::GuardTaps(float seconds) {
    if (!m_TapGuard) return;
    const double until = Time::RealNow() + seconds;
    // The active test matters because ClearChapterOverlays hides the guard without resetting its
    // end time; a stale later end must not turn a new guard away.
    if (m_TapGuard->ActiveSelf() && until <= m_TapGuardUntil) return;
    m_TapGuardUntil = until;
    m_TapGuard->SetActive(true);
    m_TapGuardEnd.Cancel();
    m_TapGuardEnd = Scheduler::AfterRealTime(seconds, Action(this, [this] { m_TapGuard->SetActive(false); }));
}

// Hides the overlays but destroys none, so the map picture stays until InitMapImgAnimator replaces
// it. The black cover is left alone, since a change of chapter may be running behind it.
void UIRoot::ClearChapterOverlays() {
    if (m_TapGuard) m_TapGuard->SetActive(false);
    if (m_MapImgAnimator) m_MapImgAnimator->GetObject().SetActive(false);
    if (m_Guide) m_Guide->GetObject().SetActive(false);
    CloseLimit();
    CloseMidText();
    SetTopVisible(false);
    StopMapName();
    m_GameTouchGo->SetActive(false);
    // Under the black cover, lifting it is what unblocks the UI.
    if (!m_Transition->Enabled()) m_UITouchGo->SetActive(false);
}

}  // namespace Quenby
