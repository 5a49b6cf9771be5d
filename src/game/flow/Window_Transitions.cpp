/*
 * Plays a chapter's story pages and leads on from them. Both entry points build the page through
 * InitTransitions. Start pages then type a line per tap until EndStartPages covers the screen,
 * closes the window and runs the stored action; end pages wait 2 seconds and offer buttons that
 * end in Leave. Calls bound to the page are dropped when Close removes it, so what must outlive
 * the page is bound elsewhere. One window object serves page after page, so Close and
 * InitTransitions reset the typing state.
 */
#include "game/flow/Window_Transitions.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/Extension.h"
#include "core/save/DataMgr.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/AnimBase.h"
#include "game/flow/ChapterProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/MissionManager.h"
#include "game/flow/TransitionBase.h"
#include "game/flow/Window_Notice.h"
#include "game/hud/Window_Main.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/Typing.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

// In seconds.
constexpr float kPageReveal = 3;
/// The first line of the opening pages types by itself once the picture can be made out, so that the page never
/// waits on a tap with nothing to read.
constexpr float kFirstLineDelay = 1.2f;
constexpr float kStartPagesFade = 0.7f;
constexpr float kSoundFade = 0.6f;
constexpr float kButtonsDelay = 2;
constexpr float kButtonsFade = 0.5f;
constexpr float kLeaveFade = 0.6f;
constexpr float kArriveFade = 1;

void ShowHud() {
    if (const auto hud = WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main)) {
        hud->SetVisible(true);
    }
}

}  // namespace

void Window_Transitions::Describe(Class<Window_Transitions, WindowBase>& c) {
    using W = Window_Transitions;
    c.Field("m_Container", &W::m_Container)
        .Field("m_TextContainer", &W::m_TextContainer)
        .Field("m_Text", &W::m_Text)
        .Field("m_Cursor", &W::m_Cursor)
        .Field("m_PerWordTime", &W::m_PerWordTime)
        .Field("m_BtnClick", &W::m_BtnClick)
        .Field("m_EndNextBtn", &W::m_EndNextBtn)
        .Field("m_EndNextBtn2", &W::m_EndNextBtn2)
        .Field("m_EndBackBtn", &W::m_EndBackBtn)
        .Field("m_EndCloseBtn", &W::m_EndCloseBtn)
        .Field("m_EndFinalBtn", &W::m_EndFinalBtn)
        .Field("m_EndNextDesText", &W::m_EndNextDesText)
        .Field("m_EndNextImg", &W::m_EndNextImg)
        .Field("m_EndNextDivImg", &W::m_EndNextDivImg)
        .Field("m_EndNextIcon", &W::m_EndNextIcon)
        .Field("m_EndNextText", &W::m_EndNextText)
        .Field("m_EndNextText2", &W::m_EndNextText2)
        .Field("m_EndBackText", &W::m_EndBackText)
        .Field("m_EndBackIcon", &W::m_EndBackIcon)
        .Field("m_EndCloseText", &W::m_EndCloseText)
        .Field("m_EndCloseDivImg", &W::m_EndCloseDivImg)
        .Field("m_EndCloseImg", &W::m_EndCloseImg)
        .Field("m_EndCloseIcon", &W::m_EndCloseIcon)
        .Field("m_EndFinalText", &W::m_EndFinalText)
        .Field("m_EndFinalImg", &W::m_EndFinalImg);
    c.Method("Btn_Click", &W::Btn_Click)
        .Method("Btn_Next", &W::Btn_Next)
        .Method("Btn_Cancle", &W::Btn_Cancle)
        .Method("Btn_Close", &W::Btn_Close);
}

Ref<Window_Transitions> Window_Transitions::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_Transitions>(WindowName::Window_Transitions);
}

void Window_Transitions::Open() {
    WindowBase::Open();
    SetText(m_EndNextText, "684");
    SetText(m_EndNextText2, "684");
    SetText(m_EndNextDesText, "685");
    SetText(m_EndCloseText, "141");
    SetText(m_EndBackText, "686");
    SetText(m_EndFinalText, "687");
    HideEndBtn();
}

void Window_Transitions::Close() {
    Tweens::Kill(m_Cursor);
    // m_Text is kept, because TypeNextText copies each later line from it.
    RemoveAllChild(*m_TextContainer, m_Text);
    RemoveAllChild(*m_Container);
    // A line removed in the middle of typing may never report its end, and a flag left up would
    // make the next page's first tap try to complete that old line.
    m_IsTypeWord = false;
    HideEndBtn();
    WindowBase::Close();
}

void Window_Transitions::InitTransitions(const std::string& prefabsName) {
    const auto prefab =
        AssetBundleManager::LoadAsset<Template>(MissionManager::LoadNowChapterAsset("prefabs"), prefabsName);
    m_CurrentTransitions = prefab->Instantiate(m_Container.Get()).Get<TransitionBase>();
    m_CurrentTransitions->InitTransition();

    m_StartTextIDs = m_CurrentTransitions->m_ClickTextIDs;
    const bool centred = m_CurrentTransitions->m_AlignmentType == AlignmentType::Mid;
    m_Text->Get<Text>()->SetAlignment(centred ? Alignment::MiddleCenter : Alignment::MiddleLeft);
    m_Index = 0;
    m_Cursor->GetObject().SetActive(false);
}

void Window_Transitions::ShowStartTransitions(const std::string& prefabsName, Action act) {
    InitTransitions(prefabsName);
    // Without tap texts Btn_Click does nothing, so the end of the page's animation has to end the
    // pages; such a page therefore needs an m_Anim.
    if (m_StartTextIDs.empty()) m_CurrentTransitions->m_Anim->m_callback = {this, &Window_Transitions::EndStartPages};
    m_Action = std::move(act);
    m_BtnClick->SetActive(true);
    UIRoot::Instance().m_UITouchGo->SetActive(true);
    UIRoot::Instance().HideBlack(kPageReveal);
    HideEndBtn();
    if (!m_StartTextIDs.empty()) {
        // An early tap may have typed the first line already and moved m_Index to 1; typing here
        // again would then start the second line unasked.
        DelayCallAction::Instance().DelayStart(kFirstLineDelay, {m_CurrentTransitions.Get(), [this] {
                                                                     if (m_Index == 0) TypeNextText();
                                                                 }});
    }
}

// With two texts, one tap types the first and m_Index becomes 1, the next types the second and it
// becomes 2, and the one after finds 2 >= 2 and ends the pages. A tap during typing only completes
// the line and leaves m_Index alone.
void Window_Transitions::Btn_Click() {
    if (m_StartTextIDs.empty()) return;
    if (m_IsTypeWord) return Tweens::Complete(m_LastText);
    SoundManager::PlayBtnClick();
    if (m_Index >= m_StartTextIDs.Count()) return EndStartPages();
    TypeNextText();
}

void Window_Transitions::TypeNextText() {
    Object& line = Clone(*m_Text, m_TextContainer.Get());
    line.SetActive(true);
    // m_TextPos needs a position for each text id, as both are read at the same m_Index, which
    // moves on only in the TypeOut call below.
    line.SetLocalPosition(m_CurrentTransitions->m_TextPos[m_Index]);
    m_LastText = line.Get<Text>();
    m_LastText->SetColor(Color::White());
    // Raised before TypeOut, so that the completion, however soon it comes, is what clears it.
    m_IsTypeWord = true;
    TypeOut(m_LastText, ToLanguage(m_StartTextIDs[m_Index++]), m_PerWordTime).OnComplete({this, [this] {
                                                                                              m_IsTypeWord = false;
                                                                                          }});
}

void Window_Transitions::EndStartPages() {
    FadePageSound();
    // Close comes first, since the action may open this window again for other pages. For the same
    // reason m_Action is emptied before the call, so that an action set meanwhile is kept. The
    // cover is not lifted here; that is left to the action.
    const auto finish = [this] {
        UIRoot::Instance().m_UITouchGo->SetActive(false);
        Close();
        std::exchange(m_Action, nullptr)();
    };
    UIRoot::Instance().ShowBlack(kStartPagesFade, {m_CurrentTransitions.Get(), finish});
}

void Window_Transitions::FadePageSound() {
    const Ref<AudioSource> sound = m_CurrentTransitions->m_AudioSource;
    if (!sound) return;
    // The source is captured by value, so the fade does not depend on m_CurrentTransitions. At 0.6
    // seconds it is over before the 0.7 second cover of EndStartPages, whose end removes the page.
    Tweens::Float(sound, sound->Volume(), 0, kSoundFade, [sound](float volume) { sound->SetVolume(volume); });
}

void Window_Transitions::ShowEndTransitions(const std::string& prefabsName, Action cancleact) {
    InitTransitions(prefabsName);
    m_BackSelectAction = std::move(cancleact);
    // The page owns what is to come, so none of it outlasts a Close.
    TransitionBase& page = *m_CurrentTransitions;
    const auto rest = [this, &page] {
        FadePageSound();
        page.m_Animator->Stop();
    };
    // An end page may lack an m_Anim: the buttons wait for the timer below, not for the animation.
    if (page.m_Anim) page.m_Anim->m_callback = {&page, rest};
    UIRoot::Instance().HideBlack(kPageReveal);
    m_BtnClick->SetActive(false);
    m_NextChapter = DataMgr::NowChapter() + 1;
    DelayCallAction::Instance().DelayStart(kButtonsDelay, {&page, [this] { ShowEndButtons(); }});
}

// A replay gets the way to the title whatever comes next. Otherwise, with 5 chapters released,
// finishing 4 asks 5 < 5, which is false, and shows the next button; finishing 5 asks 5 < 6 and
// shows the final one.
void Window_Transitions::ShowEndButtons() {
    if (DataMgr::IsReView()) {
        ShowBtnClose();
    } else if (ChapterProgress::ReleasedCount() < m_NextChapter) {
        ShowBtnFinal();
    } else {
        ShowBtnNext();
    }
}

void Window_Transitions::ShowBtnNext() {
    RevealWithBack(*m_EndNextBtn, NextParts());
    // RevealWithBack begins by hiding this text with the rest, so it can only be switched on
    // afterwards.
    m_EndNextDesText->GetObject().SetActive(true);
}

void Window_Transitions::ShowBtnClose() { RevealWithBack(*m_EndCloseBtn, CloseParts()); }

void Window_Transitions::ShowBtnFinal() { RevealWithBack(*m_EndFinalBtn, FinalParts()); }

void Window_Transitions::RevealWithBack(Object& button, const Parts& parts) {
    HideEndBtn();
    button.SetActive(true);
    m_EndBackBtn->SetActive(true);
    for (const Parts& group : {parts, BackParts()}) {
        for (const Ref<Graphic>& part : group) Tweens::Fade(part, 1, kButtonsFade);
    }
    Layout::RebuildNow(button);
    Layout::RebuildNow(*m_EndBackBtn);
}

void Window_Transitions::HideEndBtn() {
    for (const auto& button : {m_EndNextBtn, m_EndNextBtn2, m_EndBackBtn, m_EndCloseBtn, m_EndFinalBtn}) {
        button->SetActive(false);
    }
    m_EndNextDesText->GetObject().SetActive(false);
    for (const Parts& group : {BackParts(), NextParts(), CloseParts(), FinalParts()}) {
        for (const Ref<Graphic>& part : group) {
            // A fade still running would raise the alpha again after it is set to 0.
            Tweens::Kill(part);
            part->SetAlpha(0);
        }
    }
}

Window_Transitions::Parts Window_Transitions::BackParts() const { return {m_EndBackIcon, m_EndBackText}; }

Window_Transitions::Parts Window_Transitions::NextParts() const {
    return {m_EndNextImg, m_EndNextDivImg, m_EndNextIcon, m_EndNextText, m_EndNextDesText};
}

Window_Transitions::Parts Window_Transitions::CloseParts() const {
    return {m_EndCloseImg, m_EndCloseDivImg, m_EndCloseIcon, m_EndCloseText};
}

Window_Transitions::Parts Window_Transitions::FinalParts() const { return {m_EndFinalImg, m_EndFinalText}; }

void Window_Transitions::Btn_Next() {
    SoundManager::PlayBtnClick();
    // With no next chapter released there is nothing to earn, so no video is asked for. Otherwise
    // an unearned reward leaves the player on the page, and closing the page meanwhile drops the
    // answer.
    if (ChapterProgress::ReleasedCount() < m_NextChapter) return EnterNext(m_NextChapter);
    PlayRewardedVideo({m_CurrentTransitions.Get(), [this](bool earned) {
                           if (earned) EnterNext(m_NextChapter);
                       }});
}

void Window_Transitions::EnterNext(int next) {
    const int chapter = DataMgr::NowChapter();
    const std::string endKey = fmt::format("M{}_EndAnim", chapter);
    DataMgr::SaveDo(endKey);
    ChapterProgress::MarkCompleted(chapter);
    if (!DataMgr::IsReView()) ChapterProgress::SetUnlockState(chapter, ChapterProgress::kUnlocked);

    // The chapter is done, but the player stands in the next one only once the cover is black.
    const auto underWay = std::make_shared<UnderWay::Id>(UnderWay::Begin(*this, endKey));
    // Leave copies the action, so the id sits behind a shared pointer and each copy ends the same
    // record.
    Leave(Unowned([next, underWay] {
        if (ChapterProgress::ReleasedCount() < next) {
            LogInfo("打开预告页");
            Window_Notice::OpenNoticePage(Window_Notice::kNoMoreChapters);
            // Btn_Start on the title will find this chapter past the released count and show the
            // notice until more chapters are released.
            DataMgr::SetNowChapter(next);
        } else {
            LogInfo("进入下一章");
            ShowHud();
            MissionManager::Instance().OpenMission(MissionName{next}, true);
        }
        UnderWay::End(*underWay);
    }));
}

void Window_Transitions::Btn_Cancle() {
    SoundManager::PlayBtnClick();
    Leave(m_BackSelectAction);
}

void Window_Transitions::Btn_Close() {
    SoundManager::PlayBtnClick();
    Leave([] {
        ShowHud();
        GameManager::Instance().BackToStart();
    });
}

void Window_Transitions::Leave(Action whenBlack) {
    // The new screen is set up before the cover lifts. whenBlack is called unchecked, so each
    // caller has to pass a callable one.
    const auto arrive = [whenBlack] {
        whenBlack();
        UIRoot::Instance().HideBlack(kArriveFade);
    };
    // Bound to the window and not to the page: Close follows at once, without waiting for the
    // cover, and would drop a call bound to the page.
    UIRoot::Instance().ShowBlack(kLeaveFade, {this, arrive});
    Close();
}

}  // namespace Quenby
