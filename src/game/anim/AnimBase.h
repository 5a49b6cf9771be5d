#pragma once

#include "engine/anim/Animation.h"
#include "game/scene/GameBase.h"

namespace Quenby {

/// Plays a clip and calls back at its end, which the clip marks with an event that calls AnimEnd.
class AnimBase : public Component {
public:
    static void Describe(Class<AnimBase, Component>& c);

    void PlayAnim();
    void PlayAnim(Action callback);
    void AnimEnd();

    Ref<Animation> m_anim;
    /// It stays stored after it has run.
    Action m_callback;
    bool isPlaying = false;

private:
    void Awake() override;
    void Start() override;
};

/// Lets the operation on the same object play a clip as it completes. UI touch is blocked meanwhile.
class EngineAnimComponent : public GameBase {
public:
    static void Describe(Class<EngineAnimComponent, GameBase>& c) { c.Field("m_Anim", &EngineAnimComponent::m_Anim); }

    void PlayAnim(Action callback);

    Ref<AnimBase> m_Anim;
};

/// Holds a callback for an old-film fade.
class AnimOldMovieFade : public Component {
public:
    Action m_callback;
};

}  // namespace Quenby
