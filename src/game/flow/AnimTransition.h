#pragma once

#include <string>
#include "engine/assets/Resource.h"
#include "engine/scene/Component.h"

namespace Quenby {

class Animator;
class Material;
class Text;

/// One text of an AnimTransition.
struct AnimTransitionData {
    static void Describe(Class<AnimTransitionData>& c);

    Ref<Text> m_Text;
    std::string m_TextID;
    float m_Fadetime = 1;
};

/// A chapter's title card: an animation whose events fade its texts in and out through their materials' "_Alpha".
class AnimTransition : public Component {
public:
    static void Describe(Class<AnimTransition, Component>& c);

    void Init();
    void PlayStartTrans(Action act) { Play(m_StartTransName, std::move(act)); }
    void PlayEndTrans(Action act) { Play(m_EndTransName, std::move(act)); }

    // For the events of its clips.
    void FadeInAnimEvent(int index);
    void FadeOutAnimEvent(int index);
    void AnimEnd();

private:
    void Play(const std::string& state, Action act);
    Routine Fade(int index, float from, float to);

    List<AnimTransitionData> m_Datas;
    Ref<Animator> m_Animator;
    std::string m_StartTransName, m_EndTransName;
    Action m_Act;
    List<Shared<Material>> m_Mats;
};

}  // namespace Quenby
