#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/BridgeRules.h"

namespace Quenby {

/// Islands that each need a number of bridges. Taps on the water between two lay one, then another, then clear them.
class BridgeGame : public LockBase, public PointerClickHandler {
public:
    static void Describe(Class<BridgeGame, LockBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void CheckVictory();
    void ReStart();
    void Btn_ReStart();

    const Bridges::Board& Board() const { return m_Board; }

    List<Bridges::IslandInfo> m_Islands;
    int m_col = 0, m_row = 0;
    /// The most bridges between two islands.
    int PPMaxBridge = 2;
    float m_ImgWidth = 0, m_Spacing = 0;
    /// One bridge, and two.
    List<Shared<Sprite>> lineSprs;
    float lineWidth = 0;
    /// The top left corner of the board.
    Ref<Object> m_OriginPos;
    /// By the bridges needed, from one up.
    List<Shared<Sprite>> m_IslandSpr;
    /// The models of a cell, with a disabled Image; and of the bridges that start there, with an Image for the one
    /// across and then one for the one down, their pivots at their left ends.
    Ref<Object> m_IslandObj, m_LineObj;
    /// The parents of their copies, each with a GridLayout.
    Ref<Object> m_Container, m_LineContainer;

protected:
    void CloseInit() override;

private:
    void linkBridge(const Bridges::Gap& gap, Cell tapped);
    void ShowBridges(const Bridges::Gap& gap);

    Bridges::Board m_Board;
    // By cell.
    Images m_LinesHor, m_LinesVer;
    Objects m_Trans;
};

}  // namespace Quenby
