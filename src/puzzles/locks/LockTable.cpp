/*
 * Moves one marker along each row of a table and opens when every marker stands in its answer
 * column. A tap either picks a marker up or puts the held one down, depending on m_CurrentSelect,
 * and only putting down can lead to opening. Cells are numbered row by row, so with three columns
 * cell 7 is row 2, column 1.
 */
#include "puzzles/locks/LockTable.h"

#include "core/audio/SoundManager.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kPickedUpScale = 1.4f;
constexpr float kPause = 0.5f;

}  // namespace

void LockTable::Describe(Class<LockTable, LockBase>& c) {
    c.Field("m_Key", &LockTable::m_Key).Field("m_KeyNum", &LockTable::m_KeyNum);
}

void LockTable::CloseInit() {
    RequirePositive(m_KeyNum, "m_KeyNum");
    m_CurrentSelect = kNoRow;
    m_CurrentKey.assign(m_Key.size(), 0);
    for (int row = 0; row < m_Key.Count(); ++row) m_Triggers[row * m_KeyNum]->SetColor(Color::White());
    LockBase::CloseInit();
}

void LockTable::OpenInit() {
    SetColorsNow(m_Triggers, kUnlit);
    for (int row = 0; row < m_Key.Count(); ++row) m_Triggers[row * m_KeyNum + m_Key[row]]->SetColor(Color::White());
    LockBase::OpenInit();
}

void LockTable::Btn_TriggerClick(int cell) {
    SoundManager::PlayBtnClick();
    const int row = cell / m_KeyNum;
    if (row == m_CurrentSelect) {
        PutDown(cell);
        if (IsRight()) OpenAfter(kPause, Blocker::UI);
    } else if (cell % m_KeyNum == m_CurrentKey[row]) {
        PickUp(cell);
    }
}

void LockTable::PickUp(int cell) {
    // A marker still held in another row returns to normal size and stays in its column.
    if (m_CurrentSelect != kNoRow) m_Triggers[m_LastPos]->GetObject().SetScale(1);
    m_CurrentSelect = cell / m_KeyNum;
    m_LastPos = cell;
    m_Triggers[cell]->GetObject().SetScale(kPickedUpScale);
}

void LockTable::PutDown(int cell) {
    // The old cell is dimmed before the new one is lit, so a marker put down where it was stays
    // visible.
    m_Triggers[m_LastPos]->SetColor(kUnlit);
    m_Triggers[m_LastPos]->GetObject().SetScale(1);
    m_Triggers[cell]->SetColor(Color::White());
    m_CurrentKey[std::exchange(m_CurrentSelect, kNoRow)] = cell % m_KeyNum;
}

bool LockTable::IsRight() const {
    for (int row = 0; row < m_Key.Count(); ++row) {
        LogInfo("{}", m_CurrentKey[row]);
        if (m_CurrentKey[row] != m_Key[row]) return false;
    }
    return true;
}

}  // namespace Quenby
