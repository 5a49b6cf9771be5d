#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/TileRules.h"

namespace Quenby {

/// Sliding tiles, which are the triggers. The template has them in their solved places, for the solved look.
class PuzzleGame1 : public LockBase {
public:
    static void Describe(Class<PuzzleGame1, LockBase>& c);

    void Btn_TriggerClick(int tile) override;
    void CheckVictory();
    void Restart() { LayOut(m_InitMap); }
    void Btn_ReStart();

    Grid Shape() const { return {m_Row, m_Col}; }

    /// The place of a tile in cell (0, 0); a sibling of the tiles.
    Ref<Object> m_Origin;
    int m_Col = 0, m_Row = 0;
    float m_SpacingX = 0, m_SpacingY = 0;
    /// The tile in each cell, or -1: in the answer, at the start (cells left out are empty), and now.
    List<int> m_KeyMap, m_InitMap, m_MyKey;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void LayOut(const List<int>& map);
    void LogRefusals(Cell cell, int sides) const;
    Vec2 Pitch() const { return {m_SpacingX, m_SpacingY}; }
};

}  // namespace Quenby
