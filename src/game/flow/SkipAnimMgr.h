#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

class Animator;

/// Plays a chapter's opening or ending, with a button that offers to skip it.
class SkipAnimMgr : public Component {
public:
    static void Describe(Class<SkipAnimMgr, Component>& c);

    /// Set by the UI root.
    static Ref<SkipAnimMgr>& m_Instance();
    static SkipAnimMgr& Instance() { return *m_Instance(); }

    void Open(Animator& anim, const std::string& animName, Action act);
    void Close();
    void PauseAnim();
    void ContinueAnim();
    void Btn_ClickAnim();
    /// Runs the end action, once: for the skip and for the animation's own end, whichever comes first.
    void Finish();

private:
    Ref<Animator> m_CurrentAnimator;
    Action m_EndAct;
};

}  // namespace Quenby
