/*
 * Straight lines run between pairs of pegs, and the lock opens when a drag ends with no two of
 * them crossing. The pegs' anchored positions hold the state of the puzzle: segments are read
 * afresh from them for each check and each redraw. While a peg is dragged, its own line is tested
 * and all lines are redrawn; letting go runs the full check. ShowSolved hands the places of the
 * far pegs round by height.
 */
#include "chapters/m4/village/M4085Lock.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "puzzles/locks/LockParts.h"

namespace Quenby {

void M4085Line::Describe(Class<M4085Line>& c) {
    c.Field("Index", &M4085Line::Index)
        .Field("m_LineTrans", &M4085Line::m_LineTrans)
        .Field("m_LineImg", &M4085Line::m_LineImg)
        .Field("PointA", &M4085Line::PointA)
        .Field("PointB", &M4085Line::PointB);
}

void M4085Drag::Describe(Class<M4085Drag, DragBase>& c) {
    c.Field("m_LineIndex", &M4085Drag::m_LineIndex).Field("m_Lock", &M4085Drag::m_Lock);
}

void M4085Drag::OnDrag(const PointerEvent& event) {
    // The base class goes first, since the test and the redraw both read the pegs' positions as
    // they are after this move.
    DragBase::OnDrag(event);
    iscross = m_Lock->CheckLineCrossOthers(m_LineIndex);
    m_Lock->RedrawLines();
}

void M4085Drag::OnEndDrag(const PointerEvent& event) {
    // iscross covers this drag's line alone, as of its last move. When it is set, the full check
    // can be skipped; when it is not, other lines may still cross.
    if (!iscross && m_Lock->CheckVictory()) m_Lock->LockOpen();
}

void M4085Lock::Describe(Class<M4085Lock, LockBase>& c) {
    c.Field("m_Sprites", &M4085Lock::m_Sprites)
        .Field("m_Drags", &M4085Lock::m_Drags)
        .Field("m_Lines", &M4085Lock::m_Lines);
}

void M4085Lock::CloseInit() {
    LockBase::CloseInit();
    m_LastLine = -1;
    // ShowSolved takes a count equal to that of the lines as the sign that the places were
    // recorded, so pairs from an earlier set-up must not pile up.
    m_StartEnds.clear();
    for (const M4085Line& line : m_Lines)
        m_StartEnds.emplace_back(line.PointA->AnchoredPosition(), line.PointB->AnchoredPosition());
    RedrawLines();
}

void M4085Lock::ShowSolved() {
    // Set up solved, the pegs still stand where they were built; solved by hand, they go back there first, so that
    // both ways end in the same rows.
    if (m_StartEnds.Count() == m_Lines.Count()) {
        for (int line = 0; line < m_Lines.Count(); ++line) {
            m_Lines[line].PointA->SetAnchoredPosition(m_StartEnds[line].first);
            m_Lines[line].PointB->SetAnchoredPosition(m_StartEnds[line].second);
        }
    }
    // The far ends keep their places, dealt out again from the top down in the order of the near ends.
    const auto height = [](const Ref<Object>& end) { return end->AnchoredPosition().y; };
    List<int> lines = CountUpTo(m_Lines.Count());
    std::ranges::sort(lines, std::greater{}, [&](int line) { return height(m_Lines[line].PointA); });
    // Copied out before a peg moves, since the last loop overwrites the positions that it deals
    // from.
    List<Vec2> places;
    for (const M4085Line& line : m_Lines) places.push_back(line.PointB->AnchoredPosition());
    std::ranges::sort(places, std::greater{}, [](Vec2 place) { return place.y; });
    for (int rank = 0; rank < lines.Count(); ++rank) m_Lines[lines[rank]].PointB->SetAnchoredPosition(places[rank]);
    RedrawLines();
}

List<Segment> M4085Lock::Segments() const {
    List<Segment> segments;
    for (const M4085Line& line : m_Lines) segments.push_back(line.Ends());
    return segments;
}

void M4085Lock::RedrawLines() {
    const List<Segment> segments = Segments();
    for (int line = 0; line < segments.Count(); ++line) ChangeLine(line, CrossesAnother(segments, line));
}

void M4085Lock::ChangeLine(int index, bool iscross) {
    constexpr float kLineWidth = 25;
    const M4085Line& line = m_Lines[index];
    const auto [from, to] = line.Ends();
    const Vec2 way = to - from;
    line.m_LineTrans->SetAnchoredPosition((from + to) / 2.f);
    // The length is the picture's height, so unturned it points up, and the angle is measured from
    // there: a way of (0, 1) gives 0 degrees, and (1, 0) gives -90.
    line.m_LineTrans->SetRotation({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
    line.m_LineTrans->SetSize({kLineWidth, glm::length(way)});
    line.m_LineImg->SetSprite(m_Sprites[iscross ? 1 : 0]);
}

}  // namespace Quenby
