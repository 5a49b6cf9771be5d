/*
 * Snaps dragged pieces to the cells of a coordinate board and opens the lock once every piece
 * stands in its own cell. A drag decides at its start whether it is allowed, keeps a candidate
 * cell while it moves, and on release places the piece and reports to SetKey, which compares the
 * whole board with the key. Pieces know of each other only through the lock's m_MyKey.
 */
#include "chapters/m4/village/M4CoorLock.h"

#include <cmath>

#include "game/scene/Remarks.h"

namespace Quenby {
namespace {

// Must stay above kReach: SetPos then takes it as off the board and sends the piece back to where
// the drag began.
constexpr int kNeverPut = 100;

/// Halves go to the even neighbour.
int NearestCoordinate(float cells) {
    // Clamped, so a piece let go outside the board aims for the nearest edge cell: 4.6 becomes 5
    // and then 3.
    return std::clamp(static_cast<int>(std::nearbyint(cells)), -M4CoorLock::kReach, M4CoorLock::kReach);
}

}  // namespace

void M4CoorLockDrag::Describe(Class<M4CoorLockDrag, DragBase>& c) {
    c.Field("m_Game", &M4CoorLockDrag::m_Game)
        .Field("m_PreOp", &M4CoorLockDrag::m_PreOp)
        .Field("m_ChatID", &M4CoorLockDrag::m_ChatID, Names::Paragraph)
        .Field("m_Index", &M4CoorLockDrag::m_Index);
}

void M4CoorLockDrag::Init() {
    DragBase::Init();
    lastX = lastY = kNeverPut;
}

void M4CoorLockDrag::OnBeginDrag(const PointerEvent& event) {
    // Decided once per drag. OnDrag and OnEndDrag rely on it, so a refused drag moves nothing and
    // reports nothing.
    isok = m_PreOp.empty() || DataMgr::IsDo(m_PreOp);
    if (!isok) return Explain(m_ChatID, {});
    lastPos = GetObject().AnchoredPosition();
    // Let go before it has moved, it stays where it was.
    endX = lastX;
    endY = lastY;
    DragBase::OnBeginDrag(event);
}

void M4CoorLockDrag::OnDrag(const PointerEvent& event) {
    if (!isok) return;
    DragBase::OnDrag(event);
    const Vec2 cells = (m_NowPos - m_Game->m_ZeroPoint->AnchoredPosition()) / m_Game->m_Width;
    const int x = NearestCoordinate(cells.x), y = NearestCoordinate(cells.y);
    // The piece's own cell counts as taken too, but the fallback is that same cell, so hovering
    // over it changes nothing.
    const bool isFree = m_Game->CheckSet(x, y);
    endX = isFree ? x : lastX;
    endY = isFree ? y : lastY;
}

void M4CoorLockDrag::OnEndDrag(const PointerEvent& event) {
    if (!isok) return;
    SetPos(endX, endY);
    lastX = endX;
    lastY = endY;
    m_Game->SetKey(m_Index, endX, endY);
}

void M4CoorLockDrag::SetPos(int x, int y) {
    const bool isOnBoard = std::abs(x) <= M4CoorLock::kReach && std::abs(y) <= M4CoorLock::kReach;
    GetObject().SetAnchoredPosition(isOnBoard ? m_Game->CellCentre(Vec2(x, y)) : lastPos);
}

void M4CoorLock::Describe(Class<M4CoorLock, LockBase>& c) {
    c.Field("m_Drags", &M4CoorLock::m_Drags)
        .Field("m_Key", &M4CoorLock::m_Key)
        .Field("m_ZeroPoint", &M4CoorLock::m_ZeroPoint)
        .Field("m_Width", &M4CoorLock::m_Width);
}

void M4CoorLock::CloseInit() {
    LockBase::CloseInit();
    // One entry per piece, so each m_Index must be a position in m_Drags, and m_Key needs the same
    // length to ever compare equal.
    m_MyKey.assign(m_Drags.size(), Vec2(0));
}

void M4CoorLock::PlayOpening() {
    GiveRewards();
    ShowSolved();
}

void M4CoorLock::SetKey(int piece, int x, int y) {
    m_MyKey[piece] = Vec2(x, y);
    if (CheckVictory()) LockOpen();
}

void M4CoorLock::ShowSolved() {
    for (int i = 0; i < m_Drags.Count(); ++i) m_Drags[i]->GetObject().SetAnchoredPosition(CellCentre(m_Key[i]));
}

}  // namespace Quenby
