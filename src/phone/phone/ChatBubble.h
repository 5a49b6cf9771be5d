#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

/// One line of a chat beside its speaker's avatar: typing dots at first, then a text or a picture.
class ChatBubble : public Component {
public:
    static void Describe(Class<ChatBubble, Component>& c);

    void PlayWaitAnim();
    void Init(const std::string& text) { RefreStrNow(text); }
    void InitImg(const std::string& text) { RefreImgNow(text); }
    void RefreStrNow(const std::string& text);
    /// `text` names a sprite. A tap on the picture enlarges it.
    void RefreImgNow(const std::string& text);

    Ref<Image> m_Icon;
    Ref<Text> m_Text;
    Ref<Image> m_Img;
    bool IsLeft = true;

private:
    Routine WaitAnim(float cycleSeconds);
    void Enlarge();

    Ref<LayoutElement> m_Content;
    float m_MaxWidth = 0;
    Ref<ContentSizeFitter> m_BubbleBg;
    Shared<Sprite> m_Spr;
    RoutineHandle m_C;
};

}  // namespace Quenby
