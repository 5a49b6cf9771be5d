/*
 * Builds a grid of picture switches from one template button and opens the lock when the grid
 * equals the key. CloseInit lays out the buttons and both maps; after that, taps and restarts go
 * through SetState, which keeps m_Map and the images in step. The solution is looked for after a
 * tap, not after a restart.
 */
#include "chapters/m4/hill/M4EleBoxLock.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/Template.h"
#include "puzzles/locks/LockParts.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {
namespace {

// The blank counts as a state, so four states need three sprites.
constexpr int kBlank = 0, kStates = 4;
constexpr float kOpenDelay = 0.5f;

}  // namespace

void M4EleBoxLock::Describe(Class<M4EleBoxLock, LockBase>& c) {
    c.Field("m_Col", &M4EleBoxLock::m_Col)
        .Field("m_Row", &M4EleBoxLock::m_Row)
        .Field("m_Width", &M4EleBoxLock::m_Width)
        .Field("m_Height", &M4EleBoxLock::m_Height)
        .Field("m_ZeroPoint", &M4EleBoxLock::m_ZeroPoint)
        .Field("m_Container", &M4EleBoxLock::m_Container)
        .Field("m_BtnObj", &M4EleBoxLock::m_BtnObj)
        .Field("m_Sprs", &M4EleBoxLock::m_Sprs)
        .Field("m_Key", &M4EleBoxLock::m_Key)
        .Field("m_PreActiveOp", &M4EleBoxLock::m_PreActiveOp)
        .Field("m_PreChatID", &M4EleBoxLock::m_PreChatID, Names::Paragraph)
        .Method("Btn_Restart", &M4EleBoxLock::Btn_Restart);
}

void M4EleBoxLock::CloseInit() {
    LockBase::CloseInit();
    RequirePositive(m_Col * m_Row, "the number of cells");
    m_Map.assign(m_Col * m_Row, kBlank);
    m_KeyMap = m_Map;
    // A pair (5, 2) expects state 2 in cell 5, and a repeated cell keeps its last pair. The cell
    // is used as an index as it stands, so it must lie between 0 and m_Col * m_Row - 1.
    for (const Vec2 pair : m_Key) m_KeyMap[static_cast<int>(pair.x)] = static_cast<int>(pair.y);
    for (int cell = 0; cell < m_Map.Count(); ++cell) {
        Object& button = Clone(*m_BtnObj, &*m_Container);
        button.SetLocalPosition(CellPosition(cell, m_Col, m_ZeroPoint->LocalPosition(), {m_Width, m_Height}));
        button.SetActive(true);
        m_BtnList.push_back(button.Get<Image>());
        // The cell is captured by value, so each button keeps its own number once the loop has
        // moved on.
        WireTrigger(m_BtnList.back(), {this, [this, cell] { Btn_TriggerClick(cell); }});
    }
}

void M4EleBoxLock::SetState(int cell, int state) {
    m_Map[cell] = state;
    m_BtnList[cell]->SetColor(state == kBlank ? Color::Clear() : Color::White());
    // States with a picture start at 1 and the list at 0: state 3 shows m_Sprs[2]. A blank cell
    // keeps its last sprite, hidden by the clear colour.
    if (state != kBlank) m_BtnList[cell]->SetSprite(m_Sprs[state - 1]);
}

void M4EleBoxLock::Btn_TriggerClick(int cell) {
    if (!AllDone(m_PreActiveOp)) return StartChatIfSet(m_PreChatID);
    SetState(cell, NextValue(m_Map[cell], kStates));
    if (CheckVictory()) OpenAfter(kOpenDelay, Blocker::Scene);
}

void M4EleBoxLock::Btn_Restart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void M4EleBoxLock::ReStart() {
    for (int cell = 0; cell < m_Map.Count(); ++cell) SetState(cell, kBlank);
}

}  // namespace Quenby
