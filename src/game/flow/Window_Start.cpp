/*
 * Runs the title screen, from opening it to leaving for a chapter. Open brings the picture back to
 * rest, hands the released count to ChapterProgress, unlocks the passed chapters and starts the
 * blinking text. A start tap goes through the network check, then compares the saved chapter with
 * the released count, and ends either in a notice or in the zoom through the door, whose
 * completion calls LeaveForChapter.
 */
#include "game/flow/Window_Start.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/ChapterProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/MissionManager.h"
#include "game/flow/Window_Notice.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "online/auth/Authentication_Flow.h"
#include "online/time/GetServerTime.h"
#include "sdk/ads/ShowAdManager.h"

namespace Quenby {
namespace {

// In seconds.
constexpr float kBlinkFade = 0.75f;
constexpr float kBlinkRest = 1;
constexpr float kDimmest = 0.45f;
constexpr float kNoticeFade = 0.5f;
constexpr float kDoorFade = 0.4f;
constexpr float kZoomDelay = 0.5f;
constexpr float kZoomTime = 0.8f;
constexpr float kFogTime = 0.7f;
constexpr float kChapterFade = 1;
constexpr float kBlurTime = 0.5f;

constexpr float kZoomScale = 1.8f;
constexpr Vec2 kZoomPosition{0, 220};
constexpr float kFogAlpha = 0.95f;
/// The tap after this many shows a hidden button.
constexpr int kSecretTaps = 3;

// The count stops at 3 and Open does not clear it, so taps add up over several openings of one
// window.
void CountSecretTap(int& count, Object& button) {
    if (count < kSecretTaps) {
        ++count;
    } else {
        button.SetActive(true);
    }
}

}  // namespace

void Window_Start::Describe(Class<Window_Start, WindowBase>& c) {
    c.Field("ChapterNum", &Window_Start::ChapterNum)
        .Field("m_Door", &Window_Start::m_Door)
        .Field("m_MainBg", &Window_Start::m_MainBg)
        .Field("m_Fog", &Window_Start::m_Fog)
        .Field("m_CloseObj", &Window_Start::m_CloseObj)
        .Field("m_StartText", &Window_Start::m_StartText)
        .Field("m_ReviewBtn", &Window_Start::m_ReviewBtn)
        .Field("m_ReviewText", &Window_Start::m_ReviewText)
        .Field("m_DeleteText", &Window_Start::m_DeleteText)
        .Field("m_GuideStr", &Window_Start::m_GuideStr)
        .Field("m_DeleteDataBtn", &Window_Start::m_DeleteDataBtn)
        .Field("m_GifBtn", &Window_Start::m_GifBtn)
        .Field("m_AgeRemind", &Window_Start::m_AgeRemind);
    c.Method("Btn_Start", &Window_Start::Btn_Start)
        .Method("Btn_ReviewWindow", &Window_Start::Btn_ReviewWindow)
        .Method("Btn_UnlockDeleteData", &Window_Start::Btn_UnlockDeleteData)
        .Method("Btn_UnlockGif", &Window_Start::Btn_UnlockGif)
        .Method("Btn_DeleteCurrentData", &Window_Start::Btn_DeleteCurrentData)
        .Method("Btn_Gif", &Window_Start::Btn_Gif)
        .Method("Btn_AgeRemind", &Window_Start::Btn_AgeRemind);
}

Ref<Window_Start> Window_Start::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_Start>(WindowName::Window_Start);
}

void Window_Start::CloseWindow() { WindowManager::Instance().CloseWindow(WindowName::Window_Start); }

// The caller may be one of the two windows destroyed here, so it must not touch its own members
// after this call.
void Window_Start::LeaveForChapter(int chapter, bool isReView) {
    WindowManager::Instance().CloseWindow(WindowName::Window_Start, true);
    WindowManager::Instance().CloseWindow(WindowName::Window_Review, true);
    SoundManager::Instance().PauseBGM();
    MissionManager::Instance().StartMission(chapter, isReView, kChapterFade);
}

void Window_Start::Open() {
    WindowBase::Open();
    ChapterProgress::SetReleasedCount(ChapterNum);
    ResetAnimation();
    UnlockReview();
    SoundManager::Instance().PlayBGM("BGM_001");
    RefreshLanguage();
    // The blinking never ends by itself, so a second opening without this stop would leave two
    // loops tinting the same text.
    m_Blinking.Stop();
    m_Blinking = StartRoutine(BlinkStartText());

    m_AgeRemind->SetActive(!IsOverseasChannel());
    if (IsOverseasChannel()) Tools::GetIdfa();
}

// Undoes what AnimEffect leaves behind: an opaque door, a fog that takes the touches, disabled
// buttons and a background at 1.8 times its size. Without it a reopened title could not be used.
void Window_Start::ResetAnimation() {
    m_Door->SetColor(Color::White().WithAlpha(0));
    m_Fog->SetColor(Color::Clear());
    m_Fog->SetRaycastTarget(false);
    SetButtonsInteractable(true);
    m_MainBg->SetScale(1);
    m_MainBg->SetLocalPosition({0, 0});
}

void Window_Start::SetButtonsInteractable(bool interactable) {
    m_CloseObj->Get<Button>()->SetInteractable(interactable);
    m_ReviewBtn->Get<Button>()->SetInteractable(interactable);
}

void Window_Start::UnlockReview() {
    m_ReviewBtn->SetActive(DataMgr::NowChapter() > 1);
    // A damaged save can name any chapter; only released ones have a page to unlock.
    const int passed = std::min(DataMgr::NowChapter() - 1, ChapterNum);
    // With the saved chapter at 4 and 10 released, chapters 1 to 3 are visited; with it at 12,
    // min(11, 10) ends the loop at 10. At chapter 1 nothing is visited and the review button stays
    // hidden.
    for (int chapter = 1; chapter <= passed; ++chapter) {
        // A state at or past kUnlocked is left as it is, so reopening the title neither lowers it
        // nor marks the chapter completed again.
        if (ChapterProgress::UnlockState(chapter) >= ChapterProgress::kUnlocked) continue;
        ChapterProgress::SetUnlockState(chapter, ChapterProgress::kUnlocked);
        ChapterProgress::MarkCompleted(chapter);
    }
}

void Window_Start::RefreshLanguage() {
    SetText(m_StartText, "136");
    SetText(m_DeleteText, "139");
    SetText(m_ReviewText, "138");
}

Routine Window_Start::BlinkStartText() {
    // It breathes but never goes out: a player who looks at any moment sees what to do.
    m_StartText->SetColor(Color::White());
    // Starting unlit makes the first tint a dimming from the full white set above. Each turn lasts
    // 0.75 + 1 = 1.75 seconds, so a full breath takes 3.5.
    for (bool lit = false;; lit = !lit) {
        Tweens::Tint(m_StartText, Color::White().WithAlpha(lit ? 1 : kDimmest), kBlinkFade);
        co_await Seconds{kBlinkFade + kBlinkRest};
    }
}

// The released count is consulted only once network and server time are there. With 5 chapters
// released, a saved chapter 5 starts, while 6 leads to the notice page.
void Window_Start::Btn_Start() {
    if (!GetServerTime::HaveNetWork() || !Tools::IsGetServerTime()) {
        Window_CW::OpenWindow()->ShowConFall();
    } else if (ChapterProgress::ReleasedCount() < DataMgr::NowChapter()) {
        UIRoot::Instance().ShowBlack(kNoticeFade, [] {
            UIRoot::Instance().HideBlack(kNoticeFade);
            Window_Notice::OpenNoticePage(Window_Notice::kNoMoreChapters);
        });
    } else {
        SoundManager::Instance().PlayEffect("sound_149");
        AnimEffect([] { LeaveForChapter(DataMgr::NowChapter(), false); });
    }
}

void Window_Start::AnimEffect(Action act) {
    // A second tap during the animation would otherwise queue a second departure.
    SetButtonsInteractable(false);
    Tweens::Fade(m_Door, 1, kDoorFade);
    // The door is opaque at 0.4 seconds, the zoom starts at 0.5, and the fog is done at 0.5 + 0.7
    // = 1.2. `act` hangs on the fog, so it runs 0.1 seconds before the 0.8 second zoom would end.
    After(kZoomDelay, [this, act] {
        m_Fog->SetRaycastTarget(true);
        Tweens::Scale(m_MainBg, kZoomScale, kZoomTime);
        Tweens::MoveLocal(m_MainBg, kZoomPosition, kZoomTime).SetEase(Ease::Linear);
        Tweens::Fade(m_Fog, kFogAlpha, kFogTime).OnComplete(act);
    });
}

void Window_Start::Btn_ReviewWindow() {
    SoundManager::PlayBtnClick();
    if (!GetServerTime::HaveNetWork()) {
        Window_CW::OpenWindow()->ShowConFall();
    } else if (Tools::IsGetServerTime()) {
        WindowManager::Instance().OpenWindow(WindowName::Window_Review);
        PostprocessMgr::Instance().StartGauss(kBlurTime);
        LogInfo("打开章节回顾窗口");
    }
}

void Window_Start::Btn_UnlockDeleteData() { CountSecretTap(UnlockDeleteClickNum, *m_DeleteDataBtn); }

void Window_Start::Btn_UnlockGif() { CountSecretTap(UnlockGifClickNum, *m_GifBtn); }

void Window_Start::Btn_DeleteCurrentData() {
    SoundManager::PlayBtnClick();
    // Clearing the chapter is followed by SkipGuide, so the tutorial steps count as done when the
    // chapter is played again.
    const auto erase = [this] {
        ShowAdManager::Instance().ShowAd("DeleteData");
        GameDataManager::ClearMissionDatas(DataMgr::NowChapter());
        SkipGuide();
    };
    Window_CW::OpenWindow()->ShowDeleteData({this, erase});
}

void Window_Start::SkipGuide() {
    for (const std::string& step : m_GuideStr) GameDataManager::SaveSetting(step, "1");
}

void Window_Start::Btn_Gif() { WindowManager::Instance().OpenWindow(WindowName::Window_GiftKey); }

void Window_Start::Btn_AgeRemind() {
    SoundManager::PlayBtnClick();
    Authentication_Flow::OpenAgeTip("");
}

}  // namespace Quenby
