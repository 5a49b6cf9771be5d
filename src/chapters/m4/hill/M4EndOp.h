#pragma once

#include "engine/input/Pointer.h"
#include "game/scene/GameBase.h"

namespace Quenby {

class Animator;
class MPanelBase;

/// The last tap of the story. It plays the ending that the phone chats lead to, goes on in another room with what both
/// endings share, and ends the chapter. Nothing of it is saved, so it can be played again.
class M4EndOp : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<M4EndOp, GameBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_PreOp;
    std::string m_UncompleteChatID;
    std::string m_SensibilityChatID;
    Ref<Animator> m_SensibilityAnim;
    std::string m_SenseChatID;
    Ref<Animator> m_SenseAnim;
    /// The room in which the ending goes on, and its number.
    Ref<MPanelBase> m_GoToPanel;
    int m_GoToPanelIndex = 0;
    std::string m_CommonChatID;
    /// Shown as the ending starts, for the room in which it goes on; unsaved, like the rest of it.
    Objects m_EndTrueObj;

private:
    void SenseEnd();
    void SensibilityEnd();
    void Chat(const std::string& chatId, int roomNumber, const Ref<Animator>& film);
    void GoOnFrom(int roomNumber);
    void CommonChat();
};

}  // namespace Quenby
