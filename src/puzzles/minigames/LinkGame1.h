#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/LinkRules.h"

namespace Quenby {

/// Blocks that slide along rows and columns until their lines make a chain from the entry to the exit.
/// The blocks are the triggers, each with a LinkGame1Drag. A chain is followed for as many cells as there are blocks,
/// and the entry cell is the first of them.
class LinkGame1 : public LockBase {
public:
    static void Describe(Class<LinkGame1, LockBase>& c);

    void ReStart();
    void Btn_ReStart();
    /// Frees the cell of a block that is picked up.
    void press(Cell cell) { m_Board.At(cell).isObstacle = false; }
    /// Puts the block down.
    void Move(Cell from, Cell to);
    /// True for a cell that is taken or off the board.
    bool CheckObs(Cell cell) const;
    void CheckVictory();

    const Links::Board& Board() const { return m_Board; }
    List<Links::Link> ChainOn(const Links::Board& board) const;
    bool EndsAtExit(const List<Links::Link>& chain) const;
    // In the blocks' anchored space.
    Vec2 CentreOf(Cell cell) const;
    Cell CellUnder(Vec2 position) const { return CellAt(position - m_OriginPos->AnchoredPosition(), m_Spacing); }

    int m_Col = 0, m_Row = 0;
    /// A pointer nearer than this to the block does not move it.
    float DeadZone = 0;
    float m_Spacing = 0;
    /// How far a block slides for each drag event.
    float m_Speed = 0;
    Links::ObsInfo m_EnterPos, m_ExitPos;
    /// The port by which the flow leaves the entry; and the opposite of the one by which it must leave the exit.
    int m_EnterDir = 0, m_ExitDir = 0;
    List<Links::BtnInfo> m_InitBtn;
    List<Links::ObsInfo> m_InitObs;
    /// The parent of the background cells, with a GridLayout, and their model; a painted board needs neither.
    Ref<Object> m_Container, m_Obj;
    /// The top left corner of the board; a sibling of the blocks.
    Ref<Object> m_OriginPos;
    std::string m_TriggerSoundName;

protected:
    void CloseInit() override;

private:
    Links::Board m_Board;
    List<Vec2> m_TriggerInitPos;
};

/// A block of LinkGame1. It does not follow the pointer: each drag event slides it a step towards the pointer's side.
class LinkGame1Drag : public DragBase {
public:
    static void Describe(Class<LinkGame1Drag, DragBase>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void ReStart();

    /// The cell that it was last put down in, and the one under its centre.
    Cell Home() const { return m_Home; }
    Cell Under() const { return m_Under; }

    /// Its row and column at the start.
    int PosX = 0, PosY = 0;
    /// The game around it, unless the template names one.
    Ref<LinkGame1> m_Game;

protected:
    void OnDisable() override;

private:
    void Slide(Vec2 towards);
    void PutDown();

    Cell m_Home, m_Under;
    bool m_IsHeld = false;
    bool ishor = false;
    /// The drag has not chosen its axis yet.
    bool isfirst = true;
    /// How far this drag has slid it, rightwards or downwards.
    float m_dis = 0;
};

}  // namespace Quenby
