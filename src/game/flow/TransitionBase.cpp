/*
 * Registers the fields of a chapter page and writes the animation's texts from their ids.
 */
#include "game/flow/TransitionBase.h"

#include "core/config/Names.h"
#include "core/lib/Extension.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/anim/AnimBase.h"

namespace Quenby {

void TransitionBase::Describe(Class<TransitionBase, Component>& c) {
    c.Field("m_Texts", &TransitionBase::m_Texts)
        .Field("m_AnimTextIDs", &TransitionBase::m_AnimTextIDs, Names::Text)
        .Field("m_ClickTextIDs", &TransitionBase::m_ClickTextIDs, Names::Text)
        .Field("m_TextPos", &TransitionBase::m_TextPos)
        .Field("m_AlignmentType", &TransitionBase::m_AlignmentType)
        .Field("m_Animator", &TransitionBase::m_Animator)
        .Field("m_Anim", &TransitionBase::m_Anim)
        .Field("m_AudioSource", &TransitionBase::m_AudioSource);
}

void TransitionBase::InitTransition() {
    // The lists are paired by index, so m_AnimTextIDs needs at least as many entries as m_Texts.
    // With two texts and three ids, the third id is not read.
    for (int i = 0; i < m_Texts.Count(); ++i) SetText(m_Texts[i], m_AnimTextIDs[i]);
}

}  // namespace Quenby
