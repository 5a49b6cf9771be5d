/*
 * Runs a chain of clips on a tap and records it as done at the end. A tap passes the item checks,
 * then StartStep and EndStep call each other through the callbacks of clip and chat until no step
 * is left, and Finish saves the key. Touch is off from the first step until Finish, and
 * m_IsRunning keeps a second chain from starting meanwhile.
 */
#include "chapters/m4/village/M4TrapsOp.h"

#include "engine/scene/UnderWay.h"
#include "game/hud/Window_Main.h"
#include "game/scene/Remarks.h"

namespace Quenby {

void M4TrapsOpStep::Describe(Class<M4TrapsOpStep>& c) {
    c.Field("m_Anim", &M4TrapsOpStep::m_Anim)
        .Field("m_BeforeChatID", &M4TrapsOpStep::m_BeforeChatID, Names::Paragraph)
        .Field("m_BeforeFalse", &M4TrapsOpStep::m_BeforeFalse)
        .Field("m_BeforeTrue", &M4TrapsOpStep::m_BeforeTrue)
        .Field("m_AfterFalse", &M4TrapsOpStep::m_AfterFalse)
        .Field("m_AfterTrue", &M4TrapsOpStep::m_AfterTrue);
}

void M4TrapsOp::Describe(Class<M4TrapsOp, GameBase>& c) {
    c.Field("m_OperationName", &M4TrapsOp::m_OperationName)
        .Field("m_ItemName", &M4TrapsOp::m_ItemName, Names::Item)
        .Field("m_IsDelete", &M4TrapsOp::m_IsDelete)
        .Field("m_NoSelectChatID", &M4TrapsOp::m_NoSelectChatID, Names::Paragraph)
        .Field("m_NoSelectTipID", &M4TrapsOp::m_NoSelectTipID, Names::Text)
        .Field("m_WrongChatID", &M4TrapsOp::m_WrongChatID, Names::Paragraph)
        .Field("m_WrongTipID", &M4TrapsOp::m_WrongTipID, Names::Text)
        .Field("m_EndChatID", &M4TrapsOp::m_EndChatID, Names::Paragraph)
        .Field("m_Steps", &M4TrapsOp::m_Steps)
        .Field("m_EndObjTrue", &M4TrapsOp::m_EndObjTrue)
        .Field("m_EndObjFalse", &M4TrapsOp::m_EndObjFalse);
}

void M4TrapsOp::Init() {
    GameBase::Init();
    // Only the end lists are applied for a finished trap. What the steps switched is not replayed,
    // so a lasting change has to be in the end lists as well.
    if (IsDo(m_OperationName)) Switch(m_EndObjFalse, m_EndObjTrue);
}

void M4TrapsOp::OnPointerClick(const PointerEvent& event) {
    if (m_IsRunning || IsDo(m_OperationName)) return;
    // Without an item name, whatever is selected in the bag is ignored.
    if (!m_ItemName.empty()) {
        if (!Bag()->IsSelectItem()) return Explain(m_NoSelectChatID, m_NoSelectTipID);
        if (!Bag()->IsSelect(m_ItemName)) {
            PlayWrongItem();
            return Explain(m_WrongChatID, m_WrongTipID);
        }
    }
    m_IsRunning = true;
    // Its clips and chats need no hurrying: a settling quit taps the chats through and lets the time pass.
    m_UnderWay = UnderWay::Begin(*this, m_OperationName);
    // A trap without steps finishes within the tap itself.
    m_Steps.empty() ? Finish() : StartStep(0);
}

void M4TrapsOp::StartStep(int index) {
    const M4TrapsOpStep& step = m_Steps[index];
    SetCanTouch(false);
    Switch(step.m_BeforeFalse, step.m_BeforeTrue);
    // The callback carries the index and looks the step up again, so no reference into m_Steps has
    // to outlive the clip.
    step.m_Anim->PlayAnim({this, [this, index] { EndStep(index); }});
}

void M4TrapsOp::EndStep(int index) {
    Switch(m_Steps[index].m_AfterFalse, m_Steps[index].m_AfterTrue);
    const int next = index + 1;
    if (!m_Steps.HasIndex(next)) return Finish();
    // The chat belongs to the step that follows, which is why the chat of step 0 is never reached.
    // With two steps, the order is clip 0, chat 1, clip 1, Finish.
    AfterChat(m_Steps[next].m_BeforeChatID, {this, [this, next] { StartStep(next); }});
}

// The item is taken only here, so it stays in the bag while the steps play. The key is saved
// before the end look is switched on, and the under-way mark is lifted last, once all of that is
// done.
void M4TrapsOp::Finish() {
    m_IsRunning = false;
    if (m_IsDelete && !m_ItemName.empty()) Bag()->DeleteItem(m_ItemName);
    SaveDo(m_OperationName);
    Switch(m_EndObjFalse, m_EndObjTrue);
    SetCanTouch(true);
    UnderWay::End(m_UnderWay);
}

// Off comes before on, so an object named in both lists ends up active.
void M4TrapsOp::Switch(const Objects& off, const Objects& on) const {
    ActiveObject(off, false);
    ActiveObject(on, true);
}

}  // namespace Quenby
