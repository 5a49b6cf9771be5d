/*
 * Handles taps and close-ups in a village scene, from laying map pieces to turning a two-faced
 * object. Progress is written as keys with SaveDo and read back with IsDo, and the map redraws
 * itself from those keys. The operation classes run OperationItem's own step and add theirs before
 * or after it.
 */
#include "chapters/m4/village/VillageOperations.h"

#include "core/audio/SoundManager.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void M4Map::Describe(Class<M4Map, GameBase>& c) {
    c.Field("m_OpName", &M4Map::m_OpName)
        .Field("m_AllClearOp", &M4Map::m_AllClearOp)
        .Field("m_AllClearTrueObj", &M4Map::m_AllClearTrueObj)
        .Field("m_ItemName", &M4Map::m_ItemName, Names::Item)
        .Field("m_NoSelectTopTip", &M4Map::m_NoSelectTopTip, Names::Text)
        .Field("m_WrongTopTip", &M4Map::m_WrongTopTip, Names::Text)
        .Field("m_PlaceSound", &M4Map::m_PlaceSound, Names::Sound)
        .Field("m_Drags", &M4Map::m_Drags);
}

void M4Map::Init() {
    GameBase::Init();
    ShowProgress();
}

void M4Map::OnPointerClick(const PointerEvent& event) {
    const int piece = SelectedAmong(m_ItemName);
    // A negative index covers two cases: a selected item that is no piece is refused here, and no
    // selection at all ends quietly below.
    if (piece < 0 && Bag()->IsSelectItem()) {
        PlayWrongItem();
        return ShowTopIfSet(m_WrongTopTip);
    }
    if (piece < 0) return;
    if (!Bag()->DeleteItem(m_ItemName[piece])) return ShowTopIfSet(m_NoSelectTopTip);
    SaveDo(m_OpName[piece]);
    PlayEffectIfSet(m_PlaceSound);
    ShowProgress();
}

// Reads saved keys alone, so Init and a freshly laid piece can share it. The last piece saves the
// all-clear key and shows its objects in the same pass.
void M4Map::ShowProgress() {
    for (int piece = 0; piece < m_OpName.Count(); ++piece) {
        if (IsDo(m_OpName[piece])) m_Drags[piece]->GetObject().SetActive(true);
    }
    if (AllDone(m_OpName) && !IsDo(m_AllClearOp)) SaveDo(m_AllClearOp);
    if (IsDo(m_AllClearOp)) ActiveObject(m_AllClearTrueObj, true);
}

void M4Fly::OnPointerClick(const PointerEvent& event) {
    constexpr float kFlightTime = 2.5f;
    OperationItem::OnPointerClick(event);
    // The base may not have started its sequence, and a flight under way must not get a second
    // timer.
    if (!IsRunning() || m_IsFlying) return;
    m_IsFlying = true;
    m_Anim->SetTrigger("Fly");
    DelayStart(kFlightTime, [this] {
        m_IsFlying = false;
        // If the sequence ends at 1 s, CompleteEnd withholds touch until this runs at 2.5 s. If it
        // ends at 3 s, it is still running here, and the base gives touch back.
        if (!IsRunning()) SetCanTouch(true);
    });
}

void M4Fly::CompleteEnd(Action callBack) {
    OperationItem::CompleteEnd(std::move(callBack));
    // The sequence gives touch back, and is usually through long before the flight.
    if (m_IsFlying) SetCanTouch(false);
}

bool M4Pliers::GetDeleteItem() {
    for (const std::string& name : m_GetNoPopItem) {
        // The first item the bag does not take ends the step before the base's part.
        if (Bag()->GetItem(name, false)) continue;
        LogError("没有对应要获得的道具:{}", name);
        return false;
    }
    return OperationItem::GetDeleteItem();
}

void M4106Switch::Describe(Class<M4106Switch, Component>& c) {
    c.Field("m_SwitchOp", &M4106Switch::m_SwitchOp)
        .Field("m_Front", &M4106Switch::m_Front)
        .Field("m_Back", &M4106Switch::m_Back)
        .Field("IsFront", &M4106Switch::IsFront);
}

void M4106Switch::OnPointerClick(const PointerEvent& event) {
    SoundManager::PlayBtnClick();
    // Tested before the flip, because a tap on the front is what reveals the back.
    if (IsFront) DataMgr::SaveDo(m_SwitchOp);
    IsFront = !IsFront;
    m_Front->SetActive(IsFront);
    m_Back->SetActive(!IsFront);
}

void M4CeilingPop::Describe(Class<M4CeilingPop, PopBase>& c) {
    c.Field("m_PreOp", &M4CeilingPop::m_PreOp).Field("m_CompleteOp", &M4CeilingPop::m_CompleteOp);
}

void M4CeilingPop::Open() {
    PopBase::Open();
    if (IsDo(m_PreOp)) SaveDo(m_CompleteOp);
}

}  // namespace Quenby
