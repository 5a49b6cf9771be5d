/*
 * Turns drags of a knob into entries of a sequence lock. A finished drag moves the knob's cell by
 * one, starts a glide to it, and hands the cell's symbol and the glide to the lock. The lock
 * judges the entry and decides what happens when the glide ends: the knob can be taken again, goes
 * back to its starting cell, or stays out of reach because the lock is open.
 */
#include "puzzles/locks/LockRockerBase.h"

#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kLeastStep = 0.15f;
constexpr float kCellsPerSecond = 2;

}  // namespace

void LockRockerBase::Describe(Class<LockRockerBase, SequenceLock>& c) {
    c.Field("m_Rocker", &LockRockerBase::m_Rocker);
}

void LockRockerBase::CloseInit() {
    LockBase::CloseInit();
    m_Rocker->Init();
}

void LockRockerBase::OpenInit() {
    LockBase::OpenInit();
    m_Rocker->Init();
    // Init has to come first, since it is what finds m_Trigger. With the raycast off, the knob of
    // an open lock cannot be dragged.
    m_Rocker->m_Trigger->SetRaycastTarget(false);
}

void LockRockerBase::AddMyKey(int symbol, const Tween& glide) {
    const Verdict verdict = Enter(symbol);
    if (verdict == Verdict::Right) {
        LockOpen();
        // The empty action takes the place of the one set in Glide, which would make the knob
        // draggable again. An entry that is neither right nor wrong yet keeps Glide's action.
        glide.OnComplete({});
    } else if (verdict == Verdict::Wrong) {
        glide.OnComplete({m_Rocker.Get(), &RockerPart::ResetRocker});
    }
}

void RockerPart::Describe(Class<RockerPart, DragBase>& c) {
    c.Field("m_Lock", &RockerPart::m_Lock)
        .Field("m_RowCount", &RockerPart::m_RowCount)
        .Field("m_ColCount", &RockerPart::m_ColCount)
        .Field("m_OffsetDis", &RockerPart::m_OffsetDis)
        .Field("m_NowRowIndex", &RockerPart::m_NowRowIndex)
        .Field("m_NowColIndex", &RockerPart::m_NowColIndex);
}

void RockerPart::Init() {
    DragBase::Init();
    m_Trigger = Get<Image>();
    // With cells 100 apart, a drag of less than 15 is no step, and the speed of 200 a second makes
    // a whole step last half a second.
    m_MinMoveDis = static_cast<float>(m_OffsetDis) * kLeastStep;
    m_MoveSpeed = static_cast<float>(m_OffsetDis) * kCellsPerSecond;
    // The cell and position at this moment are what ResetRocker returns to, so the indices must
    // match where the knob stands when Init runs.
    m_DefaultRowIndex = m_NowRowIndex;
    m_DefaultColIndex = m_NowColIndex;
    m_DefaultPos = m_RegionPos = m_trans->AnchoredPosition();
    CalculateMinMax();
}

void RockerPart::CalculateMinMax() {
    const auto step = static_cast<float>(m_OffsetDis);
    // Needs m_RegionPos and the indices to be up to date. Rows count downwards while y grows
    // upwards, so a row below extends m_Min.y. In the top left cell of a 3 by 3 grid, only right
    // and down are open.
    m_Min = m_Max = m_RegionPos;
    if (m_NowColIndex < m_ColCount - 1) m_Max.x += step;
    if (m_NowColIndex > 0) m_Min.x -= step;
    if (m_NowRowIndex < m_RowCount - 1) m_Min.y -= step;
    if (m_NowRowIndex > 0) m_Max.y += step;
}

void RockerPart::OnBeginDrag(const PointerEvent& event) {
    DragBase::OnBeginDrag(event);
    m_RegionPos = m_trans->AnchoredPosition();
    m_Trigger->SetRaycastTarget(false);
    m_IsHeld = true;
}

void RockerPart::OnDrag(const PointerEvent& event) {
    DragBase::OnDrag(event);
    const Vec2 away = glm::abs(m_NowPos - m_RegionPos);
    if (away.x <= m_MinMoveDis && away.y <= m_MinMoveDis) return;
    // Keeps the knob on one axis, that of the larger offset: (40, 25) is shown as (40, 0). A tie
    // goes to the vertical, as it does in OnEndDrag.
    m_trans->SetAnchoredPosition(away.x > away.y ? Vec2(m_NowPos.x, m_RegionPos.y) : Vec2(m_RegionPos.x, m_NowPos.y));
}

void RockerPart::OnEndDrag(const PointerEvent& event) {
    // OnDisable may have ended this drag already, and then no step may be counted.
    if (!std::exchange(m_IsHeld, false)) return;
    const Vec2 way = m_NowPos - m_RegionPos;
    const bool isHorizontal = std::abs(way.x) > std::abs(way.y);
    const float along = isHorizontal ? way.x : way.y;
    if (std::abs(along) < m_MinMoveDis) {
        Glide(std::abs(along));
        return;
    }

    const int sign = along > 0 ? 1 : -1;
    if (isHorizontal) {
        // Dragging right by 40 from the middle of the default grid makes the column 2 and moves
        // m_RegionPos by 100. The other 60 take 0.3 seconds, and the symbol is 1 * 3 + 2 = 5. The
        // edge is not checked here: staying on the grid depends on m_NowPos keeping within m_Min
        // and m_Max.
        m_NowColIndex += sign;
        m_RegionPos.x += static_cast<float>(sign * m_OffsetDis);
    } else {
        m_NowRowIndex -= sign;
        m_RegionPos.y += static_cast<float>(sign * m_OffsetDis);
    }
    const Tween glide = Glide(std::max(0.f, static_cast<float>(m_OffsetDis) - std::abs(along)));
    CalculateMinMax();
    // Comes last because the lock may replace the glide's ending, and a reset needs the step to be
    // complete.
    m_Lock->AddMyKey(SymbolAt(m_NowRowIndex, m_NowColIndex), glide);
}

void RockerPart::OnDisable() {
    // A drag that is cut short gets no end.
    if (std::exchange(m_IsHeld, false)) Glide(0);
}

Tween RockerPart::Glide(float distance) {
    return Tweens::MoveAnchored(m_trans, m_RegionPos, distance / m_MoveSpeed)
        .OnComplete({this, [this] { m_Trigger->SetRaycastTarget(true); }});
}

void RockerPart::ResetRocker() {
    // This runs in place of the glide's own ending, so it has to make the knob draggable itself.
    m_Trigger->SetRaycastTarget(true);
    m_NowRowIndex = m_DefaultRowIndex;
    m_NowColIndex = m_DefaultColIndex;
    m_RegionPos = m_DefaultPos;
    m_trans->SetAnchoredPosition(m_DefaultPos);
    CalculateMinMax();
}

}  // namespace Quenby
