#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "puzzles/locks/LockBase.h"
#include "support/GameTest.h"

namespace Quenby {

/// Plays puzzles from the templates in tests/content/chapter1/puzzles, which all `use: test_puzzle`.
class PuzzleTest : public GameTest {
protected:
    /// The item that every test puzzle grants.
    static constexpr const char* kPrize = "Test_Prize";

    /// Starts the game, or starts it again, and opens the puzzle of that template.
    template <class T = LockBase>
    T& Open(const std::string& templateName) {
        Play();
        return dynamic_cast<T&>(Show(templateName));
    }
    /// Puts the puzzle in the room, sets it up and opens its close-up.
    LockBase& Show(const std::string& templateName);
    /// Taps these triggers of the puzzle.
    void Taps(std::initializer_list<int> triggers);
    /// Random taps and drags on the puzzle; then it waits for all to come to rest.
    void Monkey(int count, std::uint64_t seed);
    /// Its key is saved, and it has paid that often since it was set up.
    void ExpectSolved(int payments);
    void ExpectShut();

    Ref<LockBase> m_Lock;
    int m_Payments = 0;
    /// Runs on each new puzzle before it is set up.
    std::function<void(LockBase&)> m_Prepare;
};

/// A row of the table that every kind of puzzle goes through.
struct PuzzleCase {
    using Moves = std::function<void(Pilot&, LockBase&)>;

    /// The template.
    std::string name;
    /// From the start, moves that come close to the answer.
    Moves nearMiss;
    /// What it needs in the bag.
    Strings items = {};
    /// Gives it what its template cannot, before it is set up.
    std::function<void(LockBase&)> prepare = {};
};

/// Moves that tap these triggers.
PuzzleCase::Moves Tapping(std::vector<int> triggers);

/// Moves that know the puzzle's class: `On<LockPipe>([](Pilot& pilot, LockPipe& lock) {...})`.
template <class T, class Moves>
PuzzleCase::Moves On(Moves moves) {
    return [moves](Pilot& pilot, LockBase& lock) { moves(pilot, dynamic_cast<T&>(lock)); };
}

/// What every puzzle must do. Give it rows with
/// `INSTANTIATE_TEST_SUITE_P(Locks, EveryPuzzle, testing::ValuesIn(kCases), testing::PrintToStringParamName());`
class EveryPuzzle : public PuzzleTest, public testing::WithParamInterface<PuzzleCase> {
protected:
    /// Opens the row's puzzle for the first time, with its items in the bag.
    LockBase& Begin();
};

inline void PrintTo(const PuzzleCase& row, std::ostream* out) { *out << row.name; }

}  // namespace Quenby
