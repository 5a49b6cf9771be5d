/*
 * Runs a tower puzzle of pegs and drag pieces. Each peg's m_MyKey lists its pieces in stacking
 * order, the last being the top and the only one that takes the pointer. Dropping a piece calls
 * ChargeMove, which measures the pegs, moves the piece between the lists and the layouts, and lets
 * ChargeCorrect compare the pegs with their answers. A solved lock is stacked from m_Key instead.
 */
#include "puzzles/locks/LockHanoiTowerBase.h"

#include "engine/ui/Layout.h"

namespace Quenby {
namespace {

/// From a peg's centre, in shares of its size.
constexpr Vec2 kZoneReach{0.5f, 0.75f};

void OfferTopPiece(const LockHaoiTowerInfo& peg) {
    for (const auto& piece : peg.m_MyKey) piece->m_Trigger->SetRaycastTarget(piece == peg.m_MyKey.back());
}

}  // namespace

void LockHaoiTowerInfo::Describe(Class<LockHaoiTowerInfo>& c) {
    c.Field("m_VerticalLayout", &LockHaoiTowerInfo::m_VerticalLayout)
        .Field("m_Key", &LockHaoiTowerInfo::m_Key)
        .Field("m_MyKey", &LockHaoiTowerInfo::m_MyKey);
}

void LockHanoiTowerBase::Describe(Class<LockHanoiTowerBase, LockBase>& c) {
    c.Field("m_Infos", &LockHanoiTowerBase::m_Infos).Field("m_Parts", &LockHanoiTowerBase::m_Parts);
}

void LockHanoiTowerBase::CloseInit() {
    for (const LockHaoiTowerInfo& peg : m_Infos) {
        for (const auto& piece : peg.m_MyKey) piece->Init();
        OfferTopPiece(peg);
    }
    LockBase::CloseInit();
}

void LockHanoiTowerBase::OpenInit() {
    for (const auto& piece : m_Parts) piece->Init();
    StopPieces();
    for (const LockHaoiTowerInfo& peg : m_Infos) {
        // Here m_Key holds places in m_Parts, while ChargeCorrect compares it with each piece's
        // own m_Key, so the two have to agree.
        for (const int piece : peg.m_Key) m_Parts[piece]->StackOn(*peg.m_VerticalLayout);
    }
    LockBase::OpenInit();
}

void LockHanoiTowerBase::MeasureZones() {
    for (LockHaoiTowerInfo& peg : m_Infos) {
        const Object& layout = *peg.m_VerticalLayout;
        // A layout of 200 by 400 reaches 100 to each side and 300 up and down, before the
        // conversion to world space.
        const Vec2 reach = layout.LocalToWorld().Direction(layout.Size() * kZoneReach);
        peg.m_MinPos = layout.Position() - reach;
        peg.m_MaxPos = layout.Position() + reach;
    }
}

int LockHanoiTowerBase::PegAt(Vec2 worldPoint) const {
    int found = -1;
    // Expects the pegs ordered from left to right: it stops at the first one that begins beyond
    // the point, and where two overlap the later wins.
    for (int peg = 0; peg < m_Infos.Count() && m_Infos[peg].m_MinPos.x <= worldPoint.x; ++peg) {
        if (m_Infos[peg].m_MaxPos.x >= worldPoint.x) found = peg;
    }
    if (found < 0) return -1;
    return Rect{m_Infos[found].m_MinPos, m_Infos[found].m_MaxPos}.Contains(worldPoint) ? found : -1;
}

void LockHanoiTowerBase::ChargeMove(HanoiTowerPart& piece) {
    // Not at set-up: the close-up is moved when it opens.
    MeasureZones();
    const int target = PegAt(piece.GetObject().Position());
    if (target < 0) return;

    // The exchange sets the new peg and returns the old, so m_ColIndex must match the list that
    // holds the piece. Dropped on its own peg, the top piece is taken out and put back.
    LockHaoiTowerInfo& from = m_Infos[std::exchange(piece.m_ColIndex, target)];
    LockHaoiTowerInfo& to = m_Infos[target];
    from.m_MyKey.Remove(&piece);
    to.m_MyKey.push_back(piece);
    piece.StackOn(*to.m_VerticalLayout);
    OfferTopPiece(from);
    OfferTopPiece(to);
    ChargeCorrect();
}

void LockHanoiTowerBase::ChargeCorrect() {
    const auto holdsAnswer = [](const LockHaoiTowerInfo& peg) {
        return std::ranges::equal(peg.m_MyKey, peg.m_Key, {}, [](const auto& piece) { return piece->m_Key; });
    };
    if (std::ranges::all_of(m_Infos, holdsAnswer)) LockOpen();
}

void LockHanoiTowerBase::StopPieces() {
    for (const auto& piece : m_Parts) piece->m_Trigger->SetRaycastTarget(false);
}

void LockHanoiTowerBase::PlayOpening() {
    StopPieces();
    GiveRewards();
}

void HanoiTowerPart::Describe(Class<HanoiTowerPart, DragBase>& c) {
    c.Field("m_ColIndex", &HanoiTowerPart::m_ColIndex)
        .Field("m_Key", &HanoiTowerPart::m_Key)
        .Field("m_Lock", &HanoiTowerPart::m_Lock);
}

void HanoiTowerPart::Init() {
    DragBase::Init();
    m_LayoutElement = GetObject().GetOrAdd<LayoutElement>();
    m_Trigger = Get<Image>();
}

void HanoiTowerPart::OnBeginDrag(const PointerEvent& event) {
    DragBase::OnBeginDrag(event);
    m_LayoutElement->SetIgnoreLayout(true);
}

void HanoiTowerPart::OnEndDrag(const PointerEvent& event) {
    // Runs while the layout still ignores the piece, since PegAt needs the place where it was
    // dropped.
    m_Lock->ChargeMove(*this);
    m_LayoutElement->SetIgnoreLayout(false);
}

void HanoiTowerPart::OnDisable() {
    // A drag that is cut short gets no end.
    if (m_LayoutElement) m_LayoutElement->SetIgnoreLayout(false);
}

void HanoiTowerPart::StackOn(Object& layout) {
    GetObject().SetParent(&layout);
    // The newest piece goes first among the siblings, the reverse of m_MyKey, where it is last.
    GetObject().SetAsFirstSibling();
    m_parent = layout;
}

}  // namespace Quenby
