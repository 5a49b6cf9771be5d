/*
 * Runs a puzzle's life from set-up to payment. Init asks whether the lock's saved key is done and
 * takes one of two paths: OpenInit draws the solved state, CloseInit wires the triggers for play.
 * In play, LockOpen or an OpenAfter passes BeginOpening, which turns input off, and then
 * PlayOpening, which leads to GiveRewards. Three flags keep this in order: m_IsOpening and
 * m_LockOpend together decide AcceptsInput, and m_HasPaid lets the rewards through once.
 */
#include "puzzles/locks/LockBase.h"

#include "core/save/GameDataManager.h"
#include "engine/scene/UnderWay.h"
#include "engine/ui/Button.h"
#include "game/hud/Window_Main.h"
#include "game/scene/DragBase.h"
#include "game/scene/PopMgr.h"

namespace Quenby {

void LockBase::Describe(Class<LockBase, LockPop>& c) {
    DescribeChanges(c);
    c.Field("m_CompleteClose", &LockBase::m_CompleteClose)
        .Field("m_GetItemNames", &LockBase::m_GetItemNames, Names::Item)
        .Field("m_DeleteItemNames", &LockBase::m_DeleteItemNames, Names::Item)
        .Field("m_DeleteItemLimit", &LockBase::m_DeleteItemLimit)
        .Field("m_Triggers", &LockBase::m_Triggers)
        .Field("m_PhoneChats", &LockBase::m_PhoneChats, Names::PhoneChat)
        .Field("m_PhoneMails", &LockBase::m_PhoneMails, Names::Mail)
        .Field("m_PhoneClues", &LockBase::m_PhoneClues, Names::Clue)
        .Field("m_soundName", &LockBase::m_soundName, Names::Sound)
        .Field("IgnoreChargeDelete", &LockBase::IgnoreChargeDelete)
        .Field("EndEvent", &LockBase::EndEvent)
        .Method("LockOpen", &LockBase::LockOpen)
        .Method("Btn_TriggerClick", &LockBase::Btn_TriggerClick);
}

void LockBase::Init(const Strings& itemName) {
    if (std::exchange(m_IsSetUp, true)) return;
    if (IsDo(m_OpreationName)) {
        // Marked as paid before anything else, so that a GiveRewards call in a lock loaded as
        // solved returns at once and hands out nothing twice.
        m_HasPaid = true;
        OpenInit();
        m_LockOpend = true;
        StopInput();
    } else {
        CloseInit();
    }
    LockPop::Init(itemName);
}

void LockBase::OpenInit() {
    RayCastImages(m_Triggers, false);
    ApplyChanges(*this, Pace::AtOnce);
    ShowSolved();
}

void LockBase::CloseInit() {
    // The index is captured by value, so each trigger keeps reporting its own position: trigger 2
    // calls Btn_TriggerClick(2).
    for (int i = 0; i < m_Triggers.Count(); ++i) WireTrigger(m_Triggers[i], {this, [this, i] { Btn_TriggerClick(i); }});
}

void LockBase::WireTrigger(const Ref<Image>& trigger, Action onTap) {
    trigger->SetRaycastTarget(true);
    trigger->GetObject().GetOrAdd<Button>().onClick.AddListener({this, [this, onTap] {
                                                                     if (AcceptsInput()) onTap();
                                                                 }});
}

void LockBase::EnableTriggerButtons(bool enabled) const {
    for (const Ref<Image>& trigger : m_Triggers) {
        if (const auto button = trigger->Get<Button>()) button->SetEnabled(enabled);
    }
}

void LockBase::DisableTriggers() const {
    for (const Ref<Image>& trigger : m_Triggers) trigger->SetEnabled(false);
}

void LockBase::ChargeDelete() {
    if (!IgnoreChargeDelete) LockPop::ChargeDelete();
}

void LockBase::LockOpen() {
    if (BeginOpening()) FinishOpening();
}

void LockBase::OpenAfter(float seconds) {
    // BeginOpening runs before the wait, not after it: a second call during the delay gets false
    // and starts no second timer.
    if (BeginOpening()) After(seconds, &LockBase::FinishOpening);
}

void LockBase::OpenAfter(float seconds, Blocker blocker) {
    if (BeginOpening()) BlockFor(seconds, blocker, {this, &LockBase::FinishOpening});
}

void LockBase::RewardAfter(float seconds, Blocker blocker) {
    BlockFor(seconds, blocker, {this, &LockBase::GiveRewards});
}

void LockBase::BlockFor(float seconds, Blocker blocker, Action then) {
    // The chosen setter is captured below, so the blocker that is lifted is the one that was set.
    const auto setCanTouch = blocker == Blocker::Scene ? &SetCanTouch : &SetCanUITouch;
    setCanTouch(false);
    After(seconds, [setCanTouch, then] {
        setCanTouch(true);
        then();
    });
}

bool LockBase::BeginOpening() {
    if (!AcceptsInput()) return false;
    m_IsOpening = true;
    // Its opening plays out by time alone, which a settling quit lets pass.
    m_UnderWay = UnderWay::Begin(*this, m_OpreationName);
    StopInput();
    return true;
}

void LockBase::StopInput() {
    const auto worksThePuzzle = [this](const BoundCall& call) {
        if (call.target.Target() != this || WorksWhenSolved(call.method->name)) return false;
        // Calls to methods that LockPop itself describes stay, matched by name and parameter
        // count, so buttons bound to those go on working in a solved lock.
        return !ClassOf<LockPop>().FindMethod(call.method->name, call.method->parameters.size());
    };
    for (const Ref<Component>& component : GetObject().GetAllInChildren<Component>()) {
        // A lock inside this one looks after its own.
        if (!component || component->GetObject().GetInParent<LockBase>() != this) continue;
        if (const auto button = component.As<Button>()) std::erase_if(button->onClick.BoundCalls(), worksThePuzzle);
        if (dynamic_cast<PuzzleControl*>(component.Get())) component->SetEnabled(false);
    }
}

void LockBase::GiveRewards() {
    if (std::exchange(m_HasPaid, true)) return;
    // Has an effect only when GiveRewards is reached without an opening; otherwise AcceptsInput is
    // already false and this returns without starting a second UnderWay entry.
    BeginOpening();
    PlayEffectIfSet(m_soundName);
    GameDataManager::SaveOperationData(m_OpreationName);

    for (const std::string& name : m_GetItemNames) Bag()->GetItem(name, true);
    for (const std::string& name : m_DeleteItemNames) Bag()->DeleteItem(name);
    for (const DeleteItem& item : m_DeleteItemLimit) {
        // Unlike the plain list above, an item here goes only if AllDone holds for its keys.
        if (AllDone(item.m_KeyCompletes)) Bag()->DeleteItem(item.m_ItemName);
    }

    RayCastImages(m_Triggers, false);
    // Fades here, where the lock is solved in play, while OpenInit applies the same changes at
    // once.
    ApplyChanges(*this, Pace::Fade);

    for (const std::string& id : m_PhoneChats) Bag()->GetPhoneChat(id, true, {}, true);
    for (const std::string& id : m_PhoneMails) Bag()->GetMail(id);
    for (const std::string& id : m_PhoneClues) Bag()->GetPhoneClue(id, true, true);

    m_LockOpend = true;
    if (m_CompleteClose) After(0, [] { PopMgr::Instance().CloseBagPop(); });
    EndEvent.Invoke();
    UnderWay::End(m_UnderWay);
}

}  // namespace Quenby
