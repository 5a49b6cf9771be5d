#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Fifteen blocks that slide on a board of four by four. The gap belongs at the bottom left.
class M4MillBoxLock : public LockBase {
public:
    static void Describe(Class<M4MillBoxLock, LockBase>& c);

    void Btn_TriggerClick(int block) override;
    void Btn_ReStart();

    int m_Col = 4, m_Row = 4;
    float m_Width = 0;
    /// By block number; the gap's entry is empty.
    List<Shared<Sprite>> m_Sprs;
    Ref<Object> m_Container, m_ZeroPoint;
    /// What the blocks are cloned from.
    Ref<Object> m_BtnObj;

    /// The block in each cell, now and when solved.
    List<int> m_Map, m_Key;
    /// By block number: its object and its cell.
    Objects m_BtnList;
    List<int> m_BtnPosIndex;

protected:
    void CloseInit() override;

private:
    void ReStart();
    /// The empty cell beside that one, if there is one.
    int GridCheck(int x, int y) const;
    bool CheckVictory() const { return m_Map == m_Key; }
    Vec2 Centre(int cell) const;
};

}  // namespace Quenby
