#pragma once

#include "engine/render/Camera.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4marbleLock;

/// A marble. Its pivot is its top left corner, and it is as large as a cell.
class M4marbleDrag : public DragBase {
public:
    static void Describe(Class<M4marbleDrag, DragBase>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<M4marbleLock> m_Lock;
    int Index = 0;
    /// The board: the parent of the marbles and of the zero point.
    Ref<Object> m_RectTrans;
    Ref<Camera> m_Camera;

private:
    int CellUnder(const PointerEvent& event) const;

    int m_LastIndex = -1;
    Vec2 m_PickedUpAt{0};
};

/// A tray of cells, numbered row by row, into which marbles are dragged.
class M4marbleLock : public LockBase {
public:
    /// An empty cell, and no cell.
    static constexpr int kNone = -1;

    static void Describe(Class<M4marbleLock, LockBase>& c);

    void SetMarble(int marble, int cell, int previousCell);
    /// For a point of the board.
    int CellAt(Vec2 point) const;
    Vec2 CellCorner(int cell) const;

    List<Ref<M4marbleDrag>> m_Drags;
    int m_Row = 0, m_Col = 0;
    /// The size of a cell.
    float dis = 0;
    /// The top left corner of the first cell.
    Ref<Object> m_ZeroPoint;
    /// The marble in each cell: when solved, and now.
    List<int> m_Keys, m_MyKeys;

protected:
    void CloseInit() override;
    /// Each marble in its cell of the key.
    void ShowSolved() override;
};

}  // namespace Quenby
