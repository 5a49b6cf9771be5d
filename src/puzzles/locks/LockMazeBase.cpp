/*
 * Moves a marker from cell to cell and saves the cell after each step. CloseInit restores the
 * saved cell, while OpenInit shows the marker at the finish. MarkerPosition reads m_NowIndex, so
 * that is set before the marker is placed or moved. Where the marker is a bag item, a saved key
 * tells whether it has been put down, and until then the triggers do nothing.
 */
#include "puzzles/locks/LockMazeBase.h"

#include "core/lib/Extension.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void LockMazeBase::Describe(Class<LockMazeBase, LockBase>& c) {
    c.Field("m_ItemImage", &LockMazeBase::m_ItemImage)
        .Field("m_MazeInfos", &LockMazeBase::m_MazeInfos)
        .Field("m_ColDount", &LockMazeBase::m_ColDount)
        .Field("m_FinishIndex", &LockMazeBase::m_FinishIndex)
        .Field("m_RegionPos", &LockMazeBase::m_RegionPos)
        .Field("m_OffsetDis", &LockMazeBase::m_OffsetDis)
        .Field("m_NeedToSet", &LockMazeBase::m_NeedToSet)
        .Field("m_SetTrigger", &LockMazeBase::m_SetTrigger)
        .Field("m_SetItemName", &LockMazeBase::m_SetItemName, Names::Item)
        .Field("m_SetFloatingTextId", &LockMazeBase::m_SetFloatingTextId, Names::Text);
}

void LockMazeBase::CloseInit() {
    if (!HasMarker()) {
        WireTrigger(m_SetTrigger, {this, &LockMazeBase::Btn_SetItem});
    } else if (m_NeedToSet) {
        m_SetTrigger->SetRaycastTarget(false);
        Extension::Visiable(m_ItemImage);
    }
    const int saved = GetInt(CellKey());
    // A saved cell that the maze does not have falls back to cell 0. A marker still in the bag is
    // placed as well, so Btn_SetItem only has to show it.
    PlaceMarker(m_MazeInfos.HasIndex(saved) ? saved : 0);
    LockBase::CloseInit();
}

void LockMazeBase::OpenInit() {
    if (m_SetTrigger) m_SetTrigger->SetRaycastTarget(false);
    PlaceMarker(m_FinishIndex);
    Extension::Visiable(m_ItemImage);
    LockBase::OpenInit();
}

Vec2 LockMazeBase::MarkerPosition() const { return CellPosition(m_NowIndex, m_ColDount, m_RegionPos, m_OffsetDis); }

void LockMazeBase::PlaceMarker(int cell) {
    m_NowIndex = cell;
    m_ItemTrans = m_ItemImage->GetObject();
    m_ItemTrans->SetAnchoredPosition(MarkerPosition());
}

void LockMazeBase::Btn_TriggerClick(int direction) {
    constexpr float kStepTime = 0.1f;
    const std::optional<int> next = MazeStep(m_MazeInfos, m_ColDount, m_NowIndex, direction);
    if (!next || !HasMarker()) return;
    m_NowIndex = *next;
    // A quick second tap first puts the marker at the end of its last step, so that two moves do
    // not pull at it together.
    Tweens::Complete(m_ItemTrans);
    Tweens::MoveAnchored(m_ItemTrans, MarkerPosition(), kStepTime);
    SaveInt(CellKey(), m_NowIndex);
    if (m_NowIndex == m_FinishIndex) LockOpen();
}

void LockMazeBase::Btn_SetItem() {
    if (!Bag()->IsSelect(m_SetItemName)) return ShowTopIfSet(m_SetFloatingTextId);
    SaveDo(MarkerKey());
    Bag()->UseItem(true);
    Extension::Show(m_ItemImage);
    m_SetTrigger->SetRaycastTarget(false);
}

}  // namespace Quenby
