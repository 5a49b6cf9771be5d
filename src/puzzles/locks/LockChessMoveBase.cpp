/*
 * Keeps a sliding-piece board as a list of cells, m_MyKey, and moves the pictures to match. A tap
 * asks ChessBoard for a destination, slides the piece there, updates the list and opens the lock
 * once it equals m_Key.
 */
#include "puzzles/locks/LockChessMoveBase.h"

#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"
#include "puzzles/locks/rules/ChessBoard.h"

namespace Quenby {

void LockChessMoveBase::Describe(Class<LockChessMoveBase, LockBase>& c) {
    c.Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans)
        .Field("m_ColCount", &LockChessMoveBase::m_ColCount)
        .Field("m_RegionPos", &LockChessMoveBase::m_RegionPos)
        .Field("m_Distance", &LockChessMoveBase::m_Distance)
        .Field("m_Key", &LockChessMoveBase::m_Key)
        .Field("m_MyKey", &LockChessMoveBase::m_MyKey);
}

Vec2 LockChessMoveBase::PositionOf(int cell) const { return CellPosition(cell, m_ColCount, m_RegionPos, m_Distance); }

void LockChessMoveBase::CloseInit() {
    RequirePositive(m_ColCount, "m_ColCount");
    LockBase::CloseInit();
}

void LockChessMoveBase::OpenInit() {
    LockBase::OpenInit();
    for (int cell = 0; cell < m_Key.Count(); ++cell) {
        // Cells holding 0 or -1 have no piece; a cell holding 3 places m_MoveTrans[2].
        if (m_Key[cell] > 0) m_MoveTrans[m_Key[cell] - 1]->SetAnchoredPosition(PositionOf(cell));
    }
}

void LockChessMoveBase::Btn_TriggerClick(int cell) {
    constexpr float kSlideTime = 0.1f;
    const std::optional<int> destination = ChessBoard::Destination(m_MyKey, m_ColCount, cell);
    if (!destination) return;
    // Must come before the swap: the piece number is read from the tapped cell, which is empty
    // afterwards.
    Tweens::MoveAnchored(m_MoveTrans[m_MyKey[cell] - 1], PositionOf(*destination), kSlideTime);
    std::swap(m_MyKey[cell], m_MyKey[*destination]);
    if (m_MyKey == m_Key) LockOpen();
}

}  // namespace Quenby
