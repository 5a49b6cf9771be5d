#pragma once

#include "engine/input/Pointer.h"
#include "game/anim/AnimBase.h"

namespace Quenby {

/// One link of a trap's chain: a clip, and what is switched before and after it.
struct M4TrapsOpStep {
    static void Describe(Class<M4TrapsOpStep>& c);

    Ref<AnimBase> m_Anim;
    /// The first step's is not played.
    std::string m_BeforeChatID;
    Objects m_BeforeFalse, m_BeforeTrue, m_AfterFalse, m_AfterTrue;
};

/// A contraption that a tap sets off, once: its steps play one after the other, and then its key is saved.
class M4TrapsOp : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<M4TrapsOp, GameBase>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    std::string m_OperationName;
    /// What must be selected, if anything, and whether it is used up.
    std::string m_ItemName;
    bool m_IsDelete = false;
    std::string m_NoSelectChatID, m_NoSelectTipID, m_WrongChatID, m_WrongTipID;
    /// Named by the woodshed's template, and read by nothing: the trap ends on its done look, without a chat.
    std::string m_EndChatID;
    List<M4TrapsOpStep> m_Steps;
    Objects m_EndObjTrue, m_EndObjFalse;

private:
    void StartStep(int index);
    void EndStep(int index);
    void Finish();
    void Switch(const Objects& off, const Objects& on) const;

    bool m_IsRunning = false;
    std::uint64_t m_UnderWay = 0;
};

}  // namespace Quenby
