#pragma once

#include "engine/tween/Tween.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockClickBase.h"

namespace Quenby {

class RockerPart;

/// A knob pushed across a small grid, one cell at a time. The cells that it reaches spell the entry.
class LockRockerBase : public SequenceLock {
public:
    static void Describe(Class<LockRockerBase, SequenceLock>& c);

    /// `glide` takes the knob to that cell; what follows it depends on the entry.
    void AddMyKey(int symbol, const Tween& glide);

    Ref<RockerPart> m_Rocker;

protected:
    void CloseInit() override;
    void OpenInit() override;
};

/// The knob of a LockRockerBase. Row 0 is at the top.
class RockerPart : public DragBase {
public:
    static void Describe(Class<RockerPart, DragBase>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Limits a drag to one step, towards the neighbours that the cell has.
    void CalculateMinMax();
    /// Back to the cell in which it started.
    void ResetRocker();
    /// Answers are written for this rule, which counts by rows even where the grid is not square.
    int SymbolAt(int row, int column) const { return row * m_RowCount + column; }

    Ref<LockRockerBase> m_Lock;
    int m_RowCount = 3, m_ColCount = 3;
    /// From cell to cell.
    int m_OffsetDis = 100;
    int m_NowRowIndex = 1, m_NowColIndex = 1;
    /// Where it started.
    int m_DefaultRowIndex = 0, m_DefaultColIndex = 0;
    Ref<Image> m_Trigger;

protected:
    void OnDisable() override;

private:
    /// To its cell, where it can be taken again.
    Tween Glide(float distance);

    /// The least drag that counts as a step.
    float m_MinMoveDis = 0;
    float m_MoveSpeed = 0;
    Vec2 m_DefaultPos{0};
    /// Where its cell is.
    Vec2 m_RegionPos{0};
    bool m_IsHeld = false;
};

}  // namespace Quenby
