/*
 * Fades a title card's texts while its animation plays. Init must come first: it fills m_Mats with
 * one material for each entry of m_Datas, and the fades use the same index for both lists. Play
 * then starts the animator, whose clip events call back with an index to start a fade and finally
 * call AnimEnd, which runs the caller's action.
 */
#include "game/flow/AnimTransition.h"

#include "core/config/Names.h"
#include "core/lib/Extension.h"
#include "engine/anim/Animation.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/OwnMaterial.h"

namespace Quenby {

void AnimTransitionData::Describe(Class<AnimTransitionData>& c) {
    c.Field("m_Text", &AnimTransitionData::m_Text)
        .Field("m_TextID", &AnimTransitionData::m_TextID, Names::Text)
        .Field("m_Fadetime", &AnimTransitionData::m_Fadetime);
}

void AnimTransition::Describe(Class<AnimTransition, Component>& c) {
    c.Field("m_Datas", &AnimTransition::m_Datas)
        .Field("m_Animator", &AnimTransition::m_Animator)
        .Field("m_StartTransName", &AnimTransition::m_StartTransName)
        .Field("m_EndTransName", &AnimTransition::m_EndTransName)
        .Method("FadeInAnimEvent", &AnimTransition::FadeInAnimEvent)
        .Method("FadeOutAnimEvent", &AnimTransition::FadeOutAnimEvent)
        .Method("AnimEnd", &AnimTransition::AnimEnd);
}

void AnimTransition::Init() {
    m_Mats.clear();
    for (const AnimTransitionData& data : m_Datas) {
        SetText(data.m_Text, data.m_TextID);
        m_Mats.push_back(OwnMaterial(*data.m_Text));
    }
}

void AnimTransition::Play(const std::string& state, Action act) {
    // AnimEnd leaves the object inactive, so it is switched on before the animator is told to
    // play.
    GetObject().SetActive(true);
    m_Animator->Play(state);
    m_Act = std::move(act);
}

void AnimTransition::FadeInAnimEvent(int index) {
    if (m_Datas.HasIndex(index)) StartRoutine(Fade(index, 0, 1));
}

void AnimTransition::FadeOutAnimEvent(int index) {
    if (m_Datas.HasIndex(index)) StartRoutine(Fade(index, 1, 0));
}

Routine AnimTransition::Fade(int index, float from, float to) {
    const float seconds = m_Datas[index].m_Fadetime;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // In a fade in of 2 seconds, an elapsed time of 0.5 gives an alpha of 0.25.
        m_Mats[index]->SetFloat("_Alpha", glm::mix(from, to, elapsed / seconds));
        co_await EndOfFrame{};
    }
}

void AnimTransition::AnimEnd() {
    if (!m_Act) return;
    // The action is taken out before it runs, so a repeated end event finds m_Act empty and
    // returns.
    std::exchange(m_Act, nullptr)();
    GetObject().SetActive(false);
}

}  // namespace Quenby
