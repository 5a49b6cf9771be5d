/*
 * Lets marbles be dragged into a tray and opens the lock when the tray equals the key. A drag
 * notes the marble's old cell and position, and its end either hands a free cell to SetMarble or
 * puts the marble back. SetMarble is where a move enters m_MyKeys and where the win is tested.
 */
#include "chapters/m4/village/M4marbleLock.h"

#include "puzzles/locks/LockParts.h"

namespace Quenby {

void M4marbleDrag::Describe(Class<M4marbleDrag, DragBase>& c) {
    c.Field("m_Lock", &M4marbleDrag::m_Lock)
        .Field("Index", &M4marbleDrag::Index)
        .Field("m_RectTrans", &M4marbleDrag::m_RectTrans)
        .Field("m_Camera", &M4marbleDrag::m_Camera);
}

void M4marbleDrag::Init() {
    DragBase::Init();
    // Once the lock counts as solved, the marble no longer receives the pointer and cannot be
    // picked up.
    if (m_Lock->m_Value()) Get<Image>()->SetRaycastTarget(false);
}

int M4marbleDrag::CellUnder(const PointerEvent& event) const {
    return m_Lock->CellAt(m_RectTrans->ScreenToLocal(event.position));
}

void M4marbleDrag::OnBeginDrag(const PointerEvent& event) {
    DragBase::OnBeginDrag(event);
    m_LastIndex = m_Lock->m_MyKeys.IndexOf(Index);
    m_PickedUpAt = GetObject().LocalPosition();
}

void M4marbleDrag::OnEndDrag(const PointerEvent& event) {
    // The pointer picks the cell, not the marble's corner. Its own old cell still holds its Index,
    // so a drop there also goes back to the start.
    const int cell = CellUnder(event);
    if (cell != M4marbleLock::kNone && m_Lock->m_MyKeys[cell] == M4marbleLock::kNone) {
        m_Lock->SetMarble(Index, cell, m_LastIndex);
    } else {
        // Left lying, it would show one thing while the tray counted another.
        GetObject().SetLocalPosition(m_PickedUpAt);
    }
}

void M4marbleLock::Describe(Class<M4marbleLock, LockBase>& c) {
    c.Field("m_Drags", &M4marbleLock::m_Drags)
        .Field("m_Row", &M4marbleLock::m_Row)
        .Field("m_Col", &M4marbleLock::m_Col)
        .Field("dis", &M4marbleLock::dis)
        .Field("m_ZeroPoint", &M4marbleLock::m_ZeroPoint)
        .Field("m_Keys", &M4marbleLock::m_Keys);
}

void M4marbleLock::CloseInit() {
    LockBase::CloseInit();
    // Sized by the key, while CellAt is bounded by rows and columns, so m_Keys needs m_Row * m_Col
    // entries, kNone for cells that must be empty.
    m_MyKeys.assign(m_Keys.size(), kNone);
}

int M4marbleLock::CellAt(Vec2 point) const {
    const Vec2 zero = m_ZeroPoint->LocalPosition();
    // Rows count downwards, hence the flipped y. Floor keeps a point just left of the tray at -1,
    // where truncation would give column 0. With dis 50 and four columns, a point 120 right and 60
    // below gives column 2, row 1, cell 6.
    const glm::ivec2 cell(glm::floor(Vec2(point.x - zero.x, zero.y - point.y) / dis));
    const bool isOnBoard = cell.x >= 0 && cell.x < m_Col && cell.y >= 0 && cell.y < m_Row;
    return isOnBoard ? cell.x + cell.y * m_Col : kNone;
}

Vec2 M4marbleLock::CellCorner(int cell) const {
    return CellPosition(cell, m_Col, m_ZeroPoint->LocalPosition(), Vec2(dis));
}

void M4marbleLock::SetMarble(int marble, int cell, int previousCell) {
    // Skipped for a marble that comes from outside the tray. Clearing goes first, or a call with
    // equal cells would erase the marble just entered.
    if (m_MyKeys.HasIndex(previousCell)) m_MyKeys[previousCell] = kNone;
    m_MyKeys[cell] = marble;
    m_Drags[marble]->GetObject().SetLocalPosition(CellCorner(cell));
    if (m_MyKeys == m_Keys) LockOpen();
}

void M4marbleLock::ShowSolved() {
    for (int cell = 0; cell < m_Keys.Count(); ++cell) {
        if (m_Keys[cell] != kNone) m_Drags[m_Keys[cell]]->GetObject().SetLocalPosition(CellCorner(cell));
    }
}

}  // namespace Quenby
