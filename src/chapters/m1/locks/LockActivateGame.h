#pragma once

#include <array>

#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// The rules of the candle game: a key cell is lit while a piece stands beside it.
class ActivationGrid {
public:
    /// Column and row, from the top left.
    using Cell = glm::ivec2;
    enum class Mark { Empty, DarkKey, LitKey, Piece };

    ActivationGrid() = default;
    ActivationGrid(int columns, int rows) : m_Size(columns, rows) { m_Marks.assign(columns * rows, Mark::Empty); }

    bool Contains(Cell cell) const { return cell == Clamp(cell); }
    bool IsFree(Cell cell) const { return Contains(cell) && At(cell) == Mark::Empty; }
    bool IsSolved() const { return !m_Marks.Contains(Mark::DarkKey); }
    Mark At(Cell cell) const { return m_Marks[IndexOf(cell)]; }
    void Set(Cell cell, Mark mark) { m_Marks[IndexOf(cell)] = mark; }
    /// Left, up, right and down. Where the grid ends, the cell itself.
    std::array<Cell, 4> Neighbours(Cell cell) const;

private:
    Cell Clamp(Cell cell) const { return glm::clamp(cell, Cell(0), m_Size - 1); }
    int IndexOf(Cell cell) const;

    Cell m_Size{0};
    List<Mark> m_Marks;
};

/// Pieces are dragged onto a grid until every key cell has one beside it. Each trigger is a piece, with a DragBtn.
class LockActivateGame : public LockBase {
public:
    using Cell = ActivationGrid::Cell;

    struct KeyInfo {
        static void Describe(Class<KeyInfo>& c);

        Cell Place() const { return {Posx, Posy}; }

        /// Shown while the cell is lit.
        Ref<Image> m_Key;
        int Posx = 0, Posy = 0;
    };

    /// Where the piece that is being dragged came from.
    struct TriggerInfo {
        Vec2 LastPos{0};
        /// -1 when that was outside the grid.
        int Lastx = -1, Lasty = -1;
    };

    static void Describe(Class<LockActivateGame, LockBase>& c);

    void ReStart();
    void Btn_ReStart();
    Routine WaitOpen(float seconds);
    void MoveTrigger() {}

    Vec2 CenterOf(Cell cell) const;

    /// At the grid's top left corner.
    Ref<Object> m_StartPos;
    int m_Col = 0, m_Row = 0;
    float m_ColDis = 1, m_RowDis = 1;
    /// Templates may set it; nothing reads it.
    int m_MaxNum = 0;
    ActivationGrid m_KeyMap;
    Images m_TriggersImg;
    Shared<Sprite> m_LightOn, m_LightOff;
    List<KeyInfo> m_Key;
    /// The first runs in the close-up, which then closes; the second runs in the room.
    Operations m_CompleteOperations;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    Cell CellAt(Vec2 point) const;
    void ClearGrid();
    void BeginTrigger(Vec2 position);
    void SetTrigger(int piece, Vec2 screenPoint);
    void RelightKeys();
    void ColorKeys(Color color) const;
    void RunCompleteOperations();

    TriggerInfo m_TriggerInfo;
    List<Vec2> m_InitPos;
    Vec2 m_NowPos{0};
};

/// A lock with no rules of its own, under which templates may gather things to drag.
class LockDragParent : public LockBase {};

}  // namespace Quenby
