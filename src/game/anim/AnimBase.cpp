/*
 * Starts an Animation and reports its end through a stored callback. isPlaying spans the time from
 * PlayAnim to AnimEnd, which lets Start pick up a request made earlier.
 */
#include "game/anim/AnimBase.h"

namespace Quenby {

void AnimBase::Describe(Class<AnimBase, Component>& c) {
    c.Field("m_anim", &AnimBase::m_anim)
        .Method("PlayAnim", Overload<>(&AnimBase::PlayAnim))
        .Method("AnimEnd", &AnimBase::AnimEnd);
}

void AnimBase::Awake() {
    if (!m_anim) m_anim = Get<Animation>();
}

void AnimBase::Start() {
    // A clip that was asked for under an inactive parent begins now.
    if (isPlaying && m_anim) m_anim->Play();
}

void AnimBase::PlayAnim() {
    isPlaying = true;
    GetObject().SetActive(true);
    if (!m_anim) m_anim = Get<Animation>();
    if (m_anim) m_anim->Play();
}

void AnimBase::PlayAnim(Action callback) {
    m_callback = std::move(callback);
    PlayAnim();
}

void AnimBase::AnimEnd() {
    // The flag falls before the callback, so a callback that plays again leaves it raised.
    isPlaying = false;
    m_callback();
}

void EngineAnimComponent::PlayAnim(Action callback) {
    // Touch returns just before the callback runs, so the callback can block it again.
    SetCanUITouch(false);
    m_Anim->PlayAnim({this, [callback] {
                          SetCanUITouch(true);
                          callback();
                      }});
}

}  // namespace Quenby
