#pragma once

#include "chapters/m4/village/rules/Segments.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4085Lock;

/// A line's picture and its two ends, all of them siblings.
struct M4085Line {
    static void Describe(Class<M4085Line>& c);

    Segment Ends() const { return {PointA->AnchoredPosition(), PointB->AnchoredPosition()}; }

    int Index = 0;
    Ref<Object> m_LineTrans;
    Ref<Image> m_LineImg;
    Ref<Object> PointA, PointB;
};

/// An end of a line that can be moved.
class M4085Drag : public DragBase {
public:
    static void Describe(Class<M4085Drag, DragBase>& c);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int m_LineIndex = 0;
    Ref<M4085Lock> m_Lock;

private:
    bool iscross = false;
};

/// Tangled lines. It opens when an end is let go and no two of them cross.
class M4085Lock : public LockBase {
public:
    static void Describe(Class<M4085Lock, LockBase>& c);

    bool CheckLineCross(const M4085Line& a, const M4085Line& b) const { return Cross(a.Ends(), b.Ends()); }
    bool CheckLineCrossOthers(int line) const { return CrossesAnother(Segments(), line); }
    bool CheckVictory() const { return !AnyCross(Segments()); }
    void ChangeLine(int index, bool iscross);
    /// All of them, since moving one line frees or catches others.
    void RedrawLines();
    List<Segment> Segments() const;

    /// A free line, and one that crosses another.
    List<Shared<Sprite>> m_Sprites;
    List<Ref<M4085Drag>> m_Drags;
    List<M4085Line> m_Lines;
    /// Cleared when the lock is set up, and read by nothing.
    int m_LastLine = -1;

protected:
    void CloseInit() override;
    /// Each line's far end goes to the row of its near end, so that no two cross: the rows dealt out from where the
    /// pegs stood when the lock was set up, so that the loom solved in play looks the same after a restart.
    void ShowSolved() override;

private:
    /// Where each line's two ends stood when the lock was set up.
    List<std::pair<Vec2, Vec2>> m_StartEnds;
};

}  // namespace Quenby
