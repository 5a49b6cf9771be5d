/*
 * Plays one animation at a time and holds its end action until Finish runs it or Close drops it. A
 * tap pauses the animation, the music and the post effects together, and the prompt receives
 * Finish and ContinueAnim as its two callbacks.
 */
#include "game/flow/SkipAnimMgr.h"

#include "core/audio/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "game/effects/PostprocessMgr.h"
#include "game/ui/Window_CW.h"

namespace Quenby {

void SkipAnimMgr::Describe(Class<SkipAnimMgr, Component>& c) { c.Method("Btn_ClickAnim", &SkipAnimMgr::Btn_ClickAnim); }

Ref<SkipAnimMgr>& SkipAnimMgr::m_Instance() { return PerWorld<Ref<SkipAnimMgr>>(); }

void SkipAnimMgr::Open(Animator& anim, const std::string& animName, Action act) {
    GetObject().SetActive(true);
    m_CurrentAnimator = anim;
    anim.GetObject().SetActive(true);
    // After a skip the animator may still stand at speed 0, since Finish does not restore it.
    anim.SetSpeed(1);
    anim.Play(animName);
    m_EndAct = std::move(act);
}

void SkipAnimMgr::Close() {
    GetObject().SetActive(false);
    m_EndAct = nullptr;
    m_CurrentAnimator = nullptr;
}

void SkipAnimMgr::PauseAnim() {
    if (!m_CurrentAnimator) return;
    m_CurrentAnimator->SetSpeed(0);
    SoundManager::Instance().PauseBGM();
    PostprocessMgr::Instance().isPause = true;
}

void SkipAnimMgr::ContinueAnim() {
    if (!m_CurrentAnimator) return;
    m_CurrentAnimator->SetSpeed(1);
    SoundManager::Instance().PlayBGM();
    PostprocessMgr::Instance().isPause = false;
}

void SkipAnimMgr::Btn_ClickAnim() {
    SoundManager::PlayBtnClick();
    PauseAnim();
    Window_CW::OpenWindow()->ShowSkipAnim({this, &SkipAnimMgr::Finish}, {this, &SkipAnimMgr::ContinueAnim});
}

// The member is emptied before the action runs, so the action may call Open and set a new one
// without losing it.
void SkipAnimMgr::Finish() { std::exchange(m_EndAct, nullptr)(); }

}  // namespace Quenby
