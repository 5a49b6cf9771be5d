// The locks whose answer is a code, an order or a set of marks.

#include "drive/solve/Moves.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"
#include "puzzles/locks/LockIronGauze.h"
#include "puzzles/locks/LockPhone.h"
#include "puzzles/locks/LockRandomClick.h"
#include "puzzles/locks/LockRockerBase.h"
#include "puzzles/locks/LockSchoolBag.h"
#include "puzzles/locks/LockSelectBase.h"
#include "puzzles/locks/LockTable.h"

namespace Quenby {
namespace {

/// The first trigger of which `isWrong` holds; with none, the first of all.
int FirstWrong(const LockBase& lock, const std::function<bool(int)>& isWrong) {
    for (int trigger = 0; trigger < lock.m_Triggers.Count(); ++trigger) {
        if (isWrong(trigger)) return trigger;
    }
    return 0;
}

void SolveSelect(Player& player, LockSelectBase& lock) {
    // A button is wrong when it is in only one of the two lists. With key 1, 3 and entry 1, 2,
    // button 2 is tapped first, then 3.
    const auto isWrong = [&](int button) { return lock.m_Key.Contains(button) != lock.m_MyKey.Contains(button); };
    TapUntilOpen(player, lock, [&] { return FirstWrong(lock, isWrong); });
}

void SolveLights(Player& player, LockUnorderClick& lock) {
    const auto isWrong = [&](int cell) { return lock.IsLit(cell) != lock.IsWanted(cell); };
    TapUntilOpen(player, lock, [&] { return FirstWrong(lock, isWrong); });
}

void SolveSwap(Player& player, LockSwapBase& lock) {
    // The taps below come in pairs, so a selection left over from before has to be dealt with
    // first. Otherwise the first tap would complete that old pair and shift all the others.
    if (lock.m_NowSelect >= 0) TapTrigger(player, lock, lock.m_NowSelect);
    const auto expand = [](const List<int>& numbers, auto offer) {
        for (int a = 0; a < numbers.Count(); ++a) {
            // As b starts at a, a pair may name the same place twice, which leaves the numbers as
            // they are.
            for (int b = a; b < numbers.Count(); ++b) {
                List<int> next = numbers;
                std::swap(next[a], next[b]);
                offer({a, b}, next);
            }
        }
    };
    // The goal is the lock's own test and not one fixed list, so the search ends at the nearest
    // arrangement that the lock accepts.
    const auto isGoal = [&](const List<int>& numbers) { return lock.Accepts(numbers); };
    for (const auto& [a, b] : ShortestWay<std::pair<int, int>>(lock.m_MyKey, expand, isGoal)) {
        TapTrigger(player, lock, a);
        TapTrigger(player, lock, b);
    }
}

void SolveTable(Player& player, LockTable& lock) {
    TapUntilOpen(player, lock, [&] {
        // Triggers are numbered row by row, m_KeyNum to a row. While a row is held, the tap goes
        // to its right place: with 5 to a row, row 2 and key 3 give trigger 13.
        if (const int held = lock.m_CurrentSelect; held != LockTable::kNoRow) {
            return held * lock.m_KeyNum + lock.m_Key[held];
        }
        // With no row held, the last row that is still wrong is tapped where it stands now. Row 0
        // is not compared, so it is also the answer when every row is right.
        int row = lock.m_Key.Count() - 1;
        while (row > 0 && lock.m_CurrentKey[row] == lock.m_Key[row]) --row;
        return row * lock.m_KeyNum + lock.m_CurrentKey[row];
    });
}

// Only the length of the entry picks the next tap: with key "314" and one symbol entered, '1' -
// '0' gives trigger 1.
void SolveClicks(Player& player, SequenceLock& lock) {
    // After a wrong start the same taps fill the entry up, and so clear it.
    TapUntilOpen(player, lock, [&] { return lock.m_Key.at(lock.m_MyKey.size()) - '0'; });
}

void SolveRocker(Player& player, LockRockerBase& lock) {
    // The knob's position alone is not enough for the search, since the same spot can be reached
    // with different entries.
    struct State {
        auto operator<=>(const State&) const = default;

        int row, column;
        std::string entry;
    };
    const RockerPart& knob = *lock.m_Rocker;
    if (!AwaitReach(player, lock, knob.GetObject())) return;

    const auto expand = [&](const State& state, auto offer) {
        for (const Vec2 way : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
            // Up is positive y but a lower row, hence the minus: from row 2, the way (0, 1) leads
            // to row 1.
            State next{state.row - static_cast<int>(way.y), state.column + static_cast<int>(way.x), state.entry};
            if (next.row < 0 || next.row >= knob.m_RowCount || next.column < 0 || next.column >= knob.m_ColCount)
                continue;
            next.entry += std::to_string(knob.SymbolAt(next.row, next.column));
            if (!lock.m_Key.starts_with(next.entry)) {
                // Of a wrong entry only the length matters.
                next.entry.assign(next.entry.size(), '?');
                if (next.entry.size() >= lock.m_Key.size()) next = {knob.m_DefaultRowIndex, knob.m_DefaultColIndex, ""};
            }
            offer(way, next);
        }
    };
    const State start{knob.m_NowRowIndex, knob.m_NowColIndex, lock.m_MyKey};
    for (const Vec2 way : ShortestWay<Vec2>(start, expand, [&](const State& s) { return s.entry == lock.m_Key; })) {
        DragBy(player, lock, knob.GetObject(), way * static_cast<float>(knob.m_OffsetDis));
    }
}

void SolveKeypad(Player& player, LockPhone& lock) {
    // Only the first CurrentIndex places of the entry are compared, so an empty one counts as
    // right and gets the first key. After a mismatch the last trigger is tapped instead.
    TapUntilOpen(player, lock, [&] {
        const bool isRightSoFar =
            std::equal(lock.m_MyKey.begin(), lock.m_MyKey.begin() + lock.CurrentIndex, lock.m_Key.begin());
        return isRightSoFar ? lock.m_Key[lock.CurrentIndex] : lock.m_Triggers.Count() - 1;
    });
}

void SolveGauze(Player& player, LockIronGauze& lock) {
    TapUntilOpen(player, lock, [&] { return lock.NextIndex; });
}

void SolveOrder(Player& player, LockRandomClick& lock) {
    TapUntilOpen(player, lock, [&] { return lock.m_Key[lock.CurrentIndex]; });
}

// With m_KeyLength 4, an index of 4 wraps to 0, so the first tap of the key comes next and nothing
// is read past its end.
void SolveSchoolBag(Player& player, LockSchoolBag& lock) {
    // A full entry is a wrong one, and will be empty by the time that the buttons work again.
    TapUntilOpen(player, lock, [&] { return lock.m_Key[lock.CurrentIndex % lock.m_KeyLength]; });
}

}  // namespace

void AddCodeSolvers() {
    Solvers::Add(SolveSelect);
    Solvers::Add(SolveLights);
    Solvers::Add(SolveSwap);
    Solvers::Add(SolveTable);
    Solvers::Add(SolveClicks);
    Solvers::Add(SolveRocker);
    Solvers::Add(SolveKeypad);
    Solvers::Add(SolveGauze);
    Solvers::Add(SolveOrder);
    Solvers::Add(SolveSchoolBag);
}

}  // namespace Quenby
