#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/TileRules.h"

namespace Quenby {

/// A grid of lights, one trigger each. A tap flips a light and its neighbours, until just the key's cells are lit.
class GridGame1 : public LockBase {
public:
    static void Describe(Class<GridGame1, LockBase>& c);

    void Open() override;
    void Btn_TriggerClick(int index) override;
    void CheckVictory();
    void ReStart();
    void Btn_ReStart();
    /// Shows the answer for a moment, and opens.
    void Btn_Skip();

    Grid Shape() const { return {m_Row, m_Col}; }

    /// Templates may set it; nothing reads it.
    Ref<Object> m_Obj;
    /// Until this key is done a tap plays the paragraph; from then on the object shows when the close-up opens.
    std::string m_PreOp, m_PreChat;
    Ref<Object> m_preobj;
    int m_Col = 0, m_Row = 0;
    /// Unlit and lit.
    List<Color> m_Colors;
    /// The cells that are lit at the start, and in the answer.
    List<int> m_InitMap, m_Key;
    /// Optional: a second picture for each cell, in the same colour.
    Images m_MainImgs;
    std::string m_TriggerSound;
    /// 0 or 1 for each cell: now, and in the answer.
    List<int> m_Map, m_KeyMap;
    /// False for a moment after each tap.
    bool cantouch = true;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void ShowOnly(const List<int>& litCells);
    void ShowMap() const;
};

}  // namespace Quenby
