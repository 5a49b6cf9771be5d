#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace Quenby {

class Animator;
class AnimBase;
class AudioSource;
class Text;

enum class AlignmentType { Left, Mid };
inline Enumerators EnumeratorsOf(AlignmentType) { return {{"Left", 0}, {"Mid", 1}}; }

/// A chapter's start or end page: an animation, and any number of texts that the player taps through.
class TransitionBase : public Component {
public:
    static void Describe(Class<TransitionBase, Component>& c);

    /// Fills in the animation's texts.
    void InitTransition();

    List<Ref<Text>> m_Texts;
    List<std::string> m_AnimTextIDs;
    List<std::string> m_ClickTextIDs;
    /// Where each tap text stands.
    List<Vec2> m_TextPos;
    AlignmentType m_AlignmentType = AlignmentType::Left;
    Ref<Animator> m_Animator;
    Ref<AnimBase> m_Anim;
    Ref<AudioSource> m_AudioSource;
};

}  // namespace Quenby
