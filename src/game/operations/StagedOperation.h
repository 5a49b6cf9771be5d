#pragma once

#include "game/scene/SceneChanges.h"

namespace Quenby {

class AnimationComponent;

/// What operations and their groups share: a key, an end state, and the sequence that leads to it.
/// The sequence is: scene touch blocked, a chat, the animations and changes, a chat, CompleteEnd.
class StagedOperation : public GameBase, public SceneChanges {
public:
    static void Describe(Class<StagedOperation, GameBase>& c);

    /// Plays the sequence, whether or not the key is done; but not while it is playing already.
    virtual void CompleteTween(Action callBack);
    void DoCompleteTween() { CompleteTween({}); }
    /// Shows the end state at once.
    virtual void Complete() { ApplyChanges(*this, Pace::AtOnce); }
    /// The last stage. It gives touch back.
    virtual void CompleteEnd(Action callBack) = 0;
    /// Fades back from the end state.
    virtual void FlipTween() { UndoChanges(*this); }

    void RunBeforChat(Action callBack);
    void RunTween() { ApplyChanges(*this, Pace::Fade); }
    void RunEndChat(Action callBack);

    bool IsRunning() const { return m_IsRunning; }

    List<Ref<GameBase>> m_AfterInit;
    std::string m_OperationName;
    Strings m_DeleteItemNames;
    /// The changes come before the animations, not after them.
    bool isTweenFirstRun = false;
    std::string m_BeforChat, m_EndChat;
    EventTrigger m_CompleteCall;

protected:
    /// Finds the AnimationComponent on its own object and prepares it.
    void InitAnimation();
    void InitFollowers(const std::string& errorIfMissing);
    virtual void PlayAnimations(Action next);
    virtual bool SavesChats() const { return true; }

    Ref<AnimationComponent> m_AnimCom;

private:
    void PlayChat(const std::string& paragraphId, Action next);
    void ChangeScene(Action next);

    bool m_IsRunning = false;
    std::uint64_t m_UnderWay = 0;
};

}  // namespace Quenby
