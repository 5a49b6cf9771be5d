/*
 * Runs a sliding block board on two lists that mirror each other: m_Map gives the block in a cell,
 * m_BtnPosIndex the cell of a block. CloseInit makes one button for each block, and ReStart deals
 * them and sets both lists. A tap changes both lists at once and lets the picture slide after
 * them, so the rules never wait for a tween.
 */
#include "chapters/m4/hill/M4MillBoxLock.h"

#include "chapters/m4/hill/rules/Sides.h"
#include "chapters/m4/hill/rules/SlidingBlocks.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kSlideTime = 0.1f;
constexpr float kOpenDelay = 0.5f;

}  // namespace

void M4MillBoxLock::Describe(Class<M4MillBoxLock, LockBase>& c) {
    c.Field("m_Col", &M4MillBoxLock::m_Col)
        .Field("m_Row", &M4MillBoxLock::m_Row)
        .Field("m_Width", &M4MillBoxLock::m_Width)
        .Field("m_Sprs", &M4MillBoxLock::m_Sprs)
        .Field("m_Container", &M4MillBoxLock::m_Container)
        .Field("m_ZeroPoint", &M4MillBoxLock::m_ZeroPoint)
        .Field("m_BtnObj", &M4MillBoxLock::m_BtnObj)
        .Method("Btn_ReStart", &M4MillBoxLock::Btn_ReStart);
}

void M4MillBoxLock::CloseInit() {
    // Solved, each block lies in the cell of its own number. The gap is in cell 12, which is
    // column 12 % 4 = 0 of row 12 / 4 = 3.
    m_Key = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kNoBlock, 13, 14, 15};
    if (m_Col * m_Row != m_Key.Count()) Fail("the board needs {} cells, not {} by {}", m_Key.Count(), m_Col, m_Row);
    m_BtnList.resize(m_Sprs.size());
    for (int block = 0; block < m_Sprs.Count(); ++block) {
        // The gap has no sprite and gets no button. Its entry stays empty, so that the list can
        // still be indexed by block number.
        if (!m_Sprs[block]) continue;
        m_BtnList[block] = Clone(*m_BtnObj, &*m_Container);
        m_BtnList[block]->SetActive(true);
        const Ref<Image> face = m_BtnList[block]->Get<Image>();
        face->SetSprite(m_Sprs[block]);
        WireTrigger(face, {this, [this, block] { Btn_TriggerClick(block); }});
    }
    ReStart();
}

Vec2 M4MillBoxLock::Centre(int cell) const {
    return CellPosition(cell, m_Col, m_ZeroPoint->LocalPosition(), Vec2(m_Width));
}

void M4MillBoxLock::ReStart() {
    m_Map = DealSlidingBlocks(m_Key, m_Col);
    m_BtnPosIndex.assign(m_BtnList.size(), kNoCell);
    for (int cell = 0; cell < m_Map.Count(); ++cell) {
        const int block = m_Map[cell];
        if (block == kNoBlock) continue;
        m_BtnPosIndex[block] = cell;
        // A slide still under way would carry the block off the cell it has just been dealt to.
        Tweens::Kill(m_BtnList[block]);
        m_BtnList[block]->SetLocalPosition(Centre(cell));
    }
}

void M4MillBoxLock::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

int M4MillBoxLock::GridCheck(int x, int y) const {
    for (int side = 0; side < kSides; ++side) {
        // With four columns, cell 13 is x = 1, y = 3. If the gap is in cell 12, the search finds
        // it beside the block and returns 12; a side that leads off the board gives kNoCell and is
        // passed over.
        const int cell = CellBeside(x + y * m_Col, side, m_Col, m_Map.Count());
        if (cell != kNoCell && m_Map[cell] == kNoBlock) return cell;
    }
    return kNoCell;
}

void M4MillBoxLock::Btn_TriggerClick(int block) {
    const int from = m_BtnPosIndex[block];
    const int to = GridCheck(from % m_Col, from / m_Col);
    // A block that does not touch the gap stays put, and neither list changes.
    if (to == kNoCell) return LogInfo("next : -1,-1");
    LogInfo("next : {},{}", to % m_Col, to / m_Col);
    LogInfo("按按按");
    m_BtnPosIndex[block] = to;
    std::swap(m_Map[from], m_Map[to]);
    // A second tap can come within the 0.1 s of a slide. The old tween is stopped first, so that
    // two do not pull at one block.
    Tweens::Kill(m_BtnList[block]);
    Tweens::MoveLocal(m_BtnList[block], Centre(to), kSlideTime);
    if (CheckVictory()) OpenAfter(kOpenDelay, Blocker::Scene);
}

}  // namespace Quenby
