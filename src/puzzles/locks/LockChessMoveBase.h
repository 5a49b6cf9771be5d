#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Numbered pieces on a board whose cells are the triggers. A tap slides a piece to an empty neighbour (ChessBoard).
class LockChessMoveBase : public LockBase {
public:
    static void Describe(Class<LockChessMoveBase, LockBase>& c);

    void Btn_TriggerClick(int cell) override;

    /// Piece k is entry k - 1.
    Objects m_MoveTrans;
    int m_ColCount = 0;
    /// Where cell 0 is, and how far it is to the next column and row.
    Vec2 m_RegionPos{0}, m_Distance{0};
    /// Boards: 0 is empty, -1 blocked. The template gives the first m_MyKey.
    List<int> m_Key, m_MyKey;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    Vec2 PositionOf(int cell) const;
};

}  // namespace Quenby
