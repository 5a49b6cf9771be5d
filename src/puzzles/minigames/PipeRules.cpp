/*
 * Decides whether the water finds its ways over a board of turned pieces, and deals the movable
 * ones anew. A piece is four bits, one for each open side; two neighbours join when the side
 * crossed is open in both. ConnectsAll takes the ways in turn, and CheckPass searches depth first
 * from the cell that the source feeds.
 */
#include "puzzles/minigames/PipeRules.h"

#include "engine/base/Logging.h"
#include "engine/time/Random.h"

namespace Quenby::Pipes {
namespace {

/// By kind; the lowest bit is the left side.
constexpr std::array<Sides, 4> kOpenSides{0b0001, 0b0101, 0b0011, 0b0111};

}  // namespace

PipeInfo::PipeInfo(int home, int kind, int quarterTurns) : index(home) {
    if (kind >= 0 && kind < std::ssize(kOpenSides)) m_Pass = kOpenSides[kind];
    Rotate(quarterTurns);
}

// The bits turn as a ring, and the bitset drops what is shifted past its end: a corner, 0011,
// turned three times is 1000 | 0001 = 1001. A count of -1 becomes 3.
void PipeInfo::Rotate(int quarterTurns) {
    const int turns = (quarterTurns % 4 + 4) % 4;
    m_Pass = m_Pass << turns | m_Pass >> (4 - turns);
}

void KeyInfo::Describe(Class<KeyInfo>& c) {
    c.Field("KeyEndX", &KeyInfo::KeyEndX)
        .Field("KeyEndY", &KeyInfo::KeyEndY)
        .Field("EndDir", &KeyInfo::EndDir)
        .Field("KeyStartX", &KeyInfo::KeyStartX)
        .Field("KeyStartY", &KeyInfo::KeyStartY)
        .Field("StartDir", &KeyInfo::StartDir);
}

void Board::Deal() {
    List<PipeInfo> hand;
    std::ranges::remove_copy_if(m_MyMap, std::back_inserter(hand), &PipeInfo::isFix);
    Random::Shuffle(hand);
    int next = 0;
    for (PipeInfo& piece : m_MyMap) {
        // The whole record moves, index included, so a picture looked up by index follows its
        // piece.
        if (!piece.isFix) piece = hand[next++];
    }
}

bool Board::Admits(Cell cell, int travel) const {
    return grid.Contains(cell) && m_MyMap[grid.IndexOf(cell)].m_Pass[Opposite(travel)];
}

bool Board::ConnectsAll(const List<KeyInfo>& ways) const {
    bool connectsAll = true;
    for (int number = 0; number < ways.Count(); ++number) {
        const KeyInfo& way = ways[number];
        const Cell first = way.FirstCell();
        LogInfo("初始{},{}", first.row, first.column);
        if (!Admits(first, way.StartDir)) return false;
        LogInfo("初始{}", way.StartDir);
        // Fresh marks for each way let several ways share a piece.
        List<bool> isMark(m_MyMap.size(), false);
        connectsAll &= CheckPass(way, number, first, isMark);
    }
    return connectsAll;
}

// A piece lets water out the same way whichever side it came in by, so no cell needs a second visit.
bool Board::CheckPass(const KeyInfo& way, int number, Cell cell, List<bool>& isMark) const {
    LogInfo("这算是第{}条到达了:{},{}", number, cell.row, cell.column);
    isMark[grid.IndexOf(cell)] = true;
    for (int side = 0; side < std::ssize(kSideSteps); ++side) {
        if (!m_MyMap[grid.IndexOf(cell)].m_Pass[side]) continue;
        // Tested before Admits, which refuses a target that lies off the board.
        if (way.EndsThrough(cell, side)) {
            LogInfo("第{}条路通了", number);
            return true;
        }
        const Cell next = cell + kSideSteps[side];
        if (Admits(next, side) && !isMark[grid.IndexOf(next)] && CheckPass(way, number, next, isMark)) return true;
    }
    return false;
}

}  // namespace Quenby::Pipes
