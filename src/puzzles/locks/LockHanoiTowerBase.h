#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class HanoiTowerPart;
class LayoutElement;

/// One peg. Its stacks are listed from the bottom up.
struct LockHaoiTowerInfo {
    static void Describe(Class<LockHaoiTowerInfo>& c);

    /// Has a VerticalLayout that stacks the pieces, the top one first.
    Ref<Object> m_VerticalLayout;
    /// The answer, as positions in the lock's m_Parts.
    List<int> m_Key;
    /// What is on it; the template gives the first stack.
    List<Ref<HanoiTowerPart>> m_MyKey;
    /// Where a piece may be dropped, in the world.
    Vec2 m_MaxPos{0}, m_MinPos{0};
};

/// Pieces dragged from the top of one peg to the top of another, any on any, until each peg holds its answer.
class LockHanoiTowerBase : public LockBase {
public:
    static void Describe(Class<LockHanoiTowerBase, LockBase>& c);

    /// Puts a dropped piece on the peg under it, if there is one.
    void ChargeMove(HanoiTowerPart& piece);
    void ChargeCorrect();

    /// From left to right.
    List<LockHaoiTowerInfo> m_Infos;
    List<Ref<HanoiTowerPart>> m_Parts;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void MeasureZones();
    /// -1 for none.
    int PegAt(Vec2 worldPoint) const;
    void StopPieces();
};

/// A piece of a LockHanoiTowerBase.
class HanoiTowerPart : public DragBase {
public:
    static void Describe(Class<HanoiTowerPart, DragBase>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Shows it on top of that peg.
    void StackOn(Object& layout);

    /// The peg that it is on.
    int m_ColIndex = 0;
    /// Its position in the lock's m_Parts.
    int m_Key = 0;
    Ref<LockHanoiTowerBase> m_Lock;
    Ref<Image> m_Trigger;

protected:
    void OnDisable() override;

private:
    Ref<LayoutElement> m_LayoutElement;
};

}  // namespace Quenby
