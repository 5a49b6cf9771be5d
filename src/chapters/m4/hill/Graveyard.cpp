/*
 * Runs the graveyard's sarcophagus, two close-ups and a box of lamps. The sarcophagus takes a tap
 * only with its item selected, then goes through an outside call, the animations, an optional chat
 * and Finish. The box keeps its entry in m_MyKey and draws each value as the alpha of a lamp
 * image, at once during set-up and by a short fade after a change.
 */
#include "chapters/m4/hill/Graveyard.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

constexpr float kLampFade = 0.2f;

}  // namespace

void M4SarcophagusOp::Describe(Class<M4SarcophagusOp, OperationBase>& c) {
    c.Field("m_BeforeAnimCall", &M4SarcophagusOp::m_BeforeAnimCall);
}

bool M4SarcophagusOp::HoldsTheTool() const {
    if (IsItemSelect(false)) return true;
    if (Bag()->IsSelectItem()) PlayWrongItem();
    // The bag is asked again after PlayWrongItem, so the tip follows the selection as it stands
    // then: one text for an unsuitable item, another for none.
    ShowTopIfSet(Bag()->IsSelectItem() ? m_SelectItem.m_FailedTopTextId : m_SelectItem.m_NoSelectItemTextID);
    return false;
}

void M4SarcophagusOp::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap() || !HoldsTheTool()) return;
    // Touch goes off before the outside call and the animations, to keep a second tap from
    // starting the sequence again.
    SetCanTouch(false);
    m_BeforeAnimCall.Invoke();
    StagedOperation::PlayAnimations(
        {this, [this] {
             m_EndChat.empty() ? Finish() : StartChat(m_EndChat, {this, &M4SarcophagusOp::Finish});
         }});
}

void M4SarcophagusOp::Finish() {
    Complete();
    CompleteEnd({});
}

void M4_5_Land::Describe(Class<M4_5_Land, PopBase>& c) {
    c.Field("m_PreOp", &M4_5_Land::m_PreOp).Field("m_DoOp", &M4_5_Land::m_DoOp);
}

void M4_5_Land::Open() {
    PopBase::Open();
    if (IsDo(m_PreOp)) RunIfUndone(m_DoOp);
}

void M4GraveyardPaper::Describe(Class<M4GraveyardPaper, BagPopBase>& c) {
    c.Field("m_OpenOperations", &M4GraveyardPaper::m_OpenOperations);
}

void M4GraveyardPaper::Open() {
    BagPopBase::Open();
    RunUndone(m_OpenOperations);
}

void M4GraveyardBox::Describe(Class<M4GraveyardBox, WheelLock>& c) {
    c.Field("m_TriggerImgs", &M4GraveyardBox::m_TriggerImgs)
        .Field("m_PreActiveOp", &M4GraveyardBox::m_PreActiveOp)
        .Field("m_PreChatID", &M4GraveyardBox::m_PreChatID, Names::Paragraph)
        .Method("Btn_ReStart", &M4GraveyardBox::Btn_ReStart);
}

void M4GraveyardBox::CloseInit() {
    WheelLock::CloseInit();
    // The lamps are drawn lit; they must show the dark entry that the first tap toggles from.
    for (int lamp = 0; lamp < m_MyKey.Count(); ++lamp) ShowValue(lamp);
}

void M4GraveyardBox::Btn_TriggerClick(int lamp) {
    // While the required operation is missing, the tap never reaches WheelLock, so the entry stays
    // as it was.
    IsMissing(m_PreActiveOp) ? StartChatIfSet(m_PreChatID) : WheelLock::Btn_TriggerClick(lamp);
}

void M4GraveyardBox::ShowValue(int lamp) {
    m_TriggerImgs[lamp]->SetColor(Color::White().WithAlpha(static_cast<float>(m_MyKey[lamp])));
}

void M4GraveyardBox::ShowStep(int lamp) {
    // A lamp tapped again within 0.2 seconds still has a fade running, which would compete with
    // the new one for the same alpha.
    Tweens::Kill(m_TriggerImgs[lamp]);
    Tweens::Fade(m_TriggerImgs[lamp], static_cast<float>(m_MyKey[lamp]), kLampFade);
}

void M4GraveyardBox::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void M4GraveyardBox::ReStart() {
    StartEntry();
    for (int lamp = 0; lamp < m_MyKey.Count(); ++lamp) ShowStep(lamp);
    // The block lasts exactly as long as the fades started above, so the next tap finds the lamps
    // at their new values.
    BlockFor(kLampFade, Blocker::UI);
}

}  // namespace Quenby
