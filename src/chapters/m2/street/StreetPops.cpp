/*
 * Four pop-ups that tie opening, closing or a button press to saved keys. M2PopTreeHole and
 * M2PopTraffic act as they open, and StatuePop closes itself when CheckComplete finds its keys
 * done. CarKeyBagPop turns its pictures into buttons in Init and answers them in Btn_ExOp.
 */
#include "chapters/m2/street/StreetPops.h"

#include "engine/ui/Button.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void M2PopTreeHole::Describe(Class<M2PopTreeHole, PopBase>& c) {
    c.Field("m_PreOp", &M2PopTreeHole::m_PreOp).Field("m_ChatID", &M2PopTreeHole::m_ChatID, Names::Paragraph);
}

void M2PopTreeHole::Open() {
    PopBase::Open();
    if (IsDo(m_PreOp) && !WasWatched(m_ChatID)) StartChat(m_ChatID);
}

void StatuePop::Describe(Class<StatuePop, PopBase>& c) {
    c.Field("m_PreOp", &StatuePop::m_PreOp).Method("CheckComplete", &StatuePop::CheckComplete);
}

void StatuePop::CheckComplete() {
    if (AllDone(m_PreOp)) Btn_Close();
}

void M2PopTraffic::Describe(Class<M2PopTraffic, PopBase>& c) {
    c.Field("m_OpenOpPreCondition", &M2PopTraffic::m_OpenOpPreCondition)
        .Field("m_OpenOpWithCondition", &M2PopTraffic::m_OpenOpWithCondition);
}

void M2PopTraffic::Open() {
    if (AllDone(m_OpenOpPreCondition)) RunIfUndone(m_OpenOpWithCondition);
    PopBase::Open();
}

void CarKeyBagPop::Describe(Class<CarKeyBagPop, BagPopBase>& c) {
    c.Field("m_LimitOp", &CarKeyBagPop::m_LimitOp)
        .Field("m_ExOp", &CarKeyBagPop::m_ExOp)
        .Field("m_Trigger", &CarKeyBagPop::m_Trigger)
        .Field("m_SoundSuccessName", &CarKeyBagPop::m_SoundSuccessName, Names::Sound)
        .Field("m_SoundFailName", &CarKeyBagPop::m_SoundFailName, Names::Sound)
        .Field("m_FailChat", &CarKeyBagPop::m_FailChat, Names::Paragraph)
        .Method("Btn_ExOp", &CarKeyBagPop::Btn_ExOp);
}

void CarKeyBagPop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    LogInfo("初始化按钮");
    for (int i = 0; i < m_Trigger.Count(); ++i) {
        Event<>& onClick = m_Trigger[i]->GetObject().GetOrAdd<Button>().onClick;
        // If Init runs again on the same buttons, the old listener has to go first, or one press
        // would call Btn_ExOp twice.
        onClick.RemoveListeners(this);
        onClick.AddListener({this, [this, i] { Btn_ExOp(i); }});
    }
}

// The success sound is for a press that saves a key. A button that is already done gives just the
// fail sound, while an undone one whose m_LimitOp keys are not all done plays m_FailChat as well,
// if one is set.
void CarKeyBagPop::Btn_ExOp(int button) {
    if (!IsDo(m_ExOp[button])) {
        if (AllDone(m_LimitOp)) {
            PlayEffectIfSet(m_SoundSuccessName);
            return SaveDo(m_ExOp[button]);
        }
        if (!m_FailChat.empty()) StartChat(m_FailChat);
    }
    PlayEffectIfSet(m_SoundFailName);
}

}  // namespace Quenby
