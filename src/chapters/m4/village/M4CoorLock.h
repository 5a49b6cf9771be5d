#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4CoorLock;

/// A piece of the coordinate board. Wherever it is let go, it settles in the nearest cell, or goes back if that is
/// taken.
class M4CoorLockDrag : public DragBase {
public:
    static void Describe(Class<M4CoorLockDrag, DragBase>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A cell off the board stands for the place where the drag began.
    void SetPos(int x, int y);

    Ref<M4CoorLock> m_Game;
    /// Until it is done, a drag only plays the chat.
    std::string m_PreOp, m_ChatID;
    int m_Index = 0;

private:
    int lastX = 0, lastY = 0;
    int endX = 0, endY = 0;
    Vec2 lastPos{0};
    bool isok = false;
};

/// A board of 7 x 7 cells, counted from its middle with y up. Each piece has one right cell.
class M4CoorLock : public LockBase {
public:
    /// The highest coordinate.
    static constexpr int kReach = 3;

    static void Describe(Class<M4CoorLock, LockBase>& c);

    void SetKey(int piece, int x, int y);
    /// True when no piece stands there.
    bool CheckSet(int x, int y) const { return !m_MyKey.Contains(Vec2(x, y)); }
    bool CheckVictory() const { return m_MyKey == m_Key; }
    /// The anchored position of a piece in that cell.
    Vec2 CellCentre(Vec2 cell) const { return m_ZeroPoint->AnchoredPosition() + cell * m_Width; }

    List<Ref<M4CoorLockDrag>> m_Drags;
    /// The cell of each piece. One that was never moved counts as standing in the middle.
    List<Vec2> m_Key, m_MyKey;
    Ref<Object> m_ZeroPoint;
    float m_Width = 76;

protected:
    void CloseInit() override;
    /// Each piece in the middle of its cell of the key.
    void ShowSolved() override;
    void PlayOpening() override;
};

}  // namespace Quenby
