#pragma once

#include "engine/anim/ClipPlayer.h"

namespace Quenby {

/// Plays one clip: `Animation: {clip: door_opens, playOnEnable: false}`.
class Animation : public ClipPlayer {
public:
    static void Describe(Class<Animation, ClipPlayer>& c);

    const Shared<Clip>& DefaultClip() const { return m_Clip; }
    void SetDefaultClip(Shared<Clip> clip) { m_Clip = std::move(clip); }

    /// Starts the clip, unless it is playing already. Without a clip it does nothing.
    void Play();
    /// Shows the clip's last frame, at speed 1 and without its events.
    void PlayLastFrame();

private:
    void PlayDefault() override { Play(); }

    Shared<Clip> m_Clip;
};

/// Plays one of several named clips, the first of them when it is enabled:
/// `Animator: {states: {Perch: bird_perch, Fly: bird_fly}, next: {Fly: Perch}, triggers: {Scare: Fly}}`.
class Animator : public ClipPlayer {
public:
    static void Describe(Class<Animator, ClipPlayer>& c);

    /// `next` is the state that follows when the clip ends. A state without a clip leaves everything as it stands.
    void AddState(const std::string& name, Shared<Clip> clip, const std::string& next = {});
    bool HasState(const std::string& name) const { return m_States.Contains(name); }
    const std::string& CurrentState() const { return m_State; }

    /// Plays the state from its start. An unknown one is logged as an error and changes nothing.
    void Play(const std::string& state);
    /// Plays the state listed for the trigger, else the state of the trigger's own name.
    void SetTrigger(const std::string& trigger);

private:
    void PlayDefault() override;
    void OnClipEnded() override;

    OrderedMap<std::string, Shared<Clip>> m_States;
    OrderedMap<std::string, std::string> m_Next;
    OrderedMap<std::string, std::string> m_Triggers;
    std::string m_State;
};

}  // namespace Quenby
