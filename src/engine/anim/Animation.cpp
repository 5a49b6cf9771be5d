/*
 * Puts two ways of choosing a clip on top of ClipPlayer: Animation has a single clip, while
 * Animator picks one by state name and moves on when it ends.
 */
#include "engine/anim/Animation.h"

namespace Quenby {

void Animation::Describe(Class<Animation, ClipPlayer>& c) {
    c.Field("clip", &Animation::m_Clip)
        .Method("Play", &Animation::Play)
        .Method("PlayLastFrame", &Animation::PlayLastFrame);
}

void Animation::Play() {
    // Does nothing while this clip is already playing, so repeated calls don't restart it.
    if (m_Clip && !(IsPlaying() && Current() == m_Clip)) Begin(m_Clip);
}

void Animation::PlayLastFrame() {
    SetSpeed(1);
    ShowEnd(m_Clip);
}

void Animator::Describe(Class<Animator, ClipPlayer>& c) {
    c.Field("states", &Animator::m_States)
        .Field("next", &Animator::m_Next)
        .Field("triggers", &Animator::m_Triggers)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::AddState(const std::string& name, Shared<Clip> clip, const std::string& next) {
    m_States[name] = std::move(clip);
    // An empty name leaves an earlier follow-up of this state in place.
    if (!next.empty()) m_Next[name] = next;
}

void Animator::Play(const std::string& state) {
    const Shared<Clip>* clip = m_States.Find(state);
    if (!clip) {
        LogError("{}: the animator has no state \"{}\"", Label(), state);
        return;
    }
    // OnClipEnded looks up the follow-up by this name. An unknown state returns above and leaves
    // it unchanged.
    m_State = state;
    Begin(*clip);
}

void Animator::SetTrigger(const std::string& trigger) {
    const std::string* state = m_Triggers.Find(trigger);
    // A trigger with no entry is taken as the name of a state.
    Play(state ? *state : trigger);
}

void Animator::PlayDefault() {
    if (!m_States.empty()) Play(m_States.begin()->first);
}

void Animator::OnClipEnded() {
    // A state that names itself as next repeats; one without a next starts nothing.
    if (const std::string* next = m_Next.Find(m_State)) Play(*next);
}

}  // namespace Quenby
