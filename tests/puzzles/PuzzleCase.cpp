/*
 * Sets a puzzle up in the current room of a running game, plays it through the pilot and checks
 * what it saved, paid and left in the bag. Show comes first, since the other helpers work on the
 * lock and the payment count that it stores. The checks let play settle before they look. The
 * parameterised tests put each row of a table through the same stories.
 */
#include "puzzles/PuzzleCase.h"

#include "core/assets/AssetBundleManager.h"
#include "drive/solve/Moves.h"
#include "engine/scene/Template.h"
#include "game/flow/MissionBase.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"

namespace Quenby {
namespace {

/// Longer than any puzzle takes to open, or to get over a mistake.
constexpr float kLongestPause = 5;

}  // namespace

LockBase& PuzzleTest::Show(const std::string& templateName) {
    const auto puzzle = AssetBundleManager::LoadAsset<Template>(AssetBundleLoad::GetNowPrefabName(), templateName);
    if (!puzzle) Fail("there is no template {}", templateName);
    Object& placed = puzzle->Instantiate(&Pilot::Chapter()->m_CurrentPanel->GetObject());
    m_Lock = placed.GetInChildren<LockBase>();
    // Counted afresh for each puzzle shown, so a payment in an earlier game does not add to this
    // one.
    m_Payments = 0;
    m_Lock->EndEvent.AddListener(Unowned([this] { ++m_Payments; }));
    if (m_Prepare) m_Prepare(*m_Lock);
    MissionBase::InitTree(placed);
    // As a group of operations that lists it would.
    m_Lock->Init(Strings{});
    m_Lock->Btn_Open();
    m_Pilot.Wait(1);
    return *m_Lock;
}

void PuzzleTest::Taps(std::initializer_list<int> triggers) { Tapping(triggers)(m_Pilot, *m_Lock); }

void PuzzleTest::Monkey(int count, std::uint64_t seed) {
    m_Pilot.Monkey(count, seed, [this](const Object& object) { return object.IsWithin(m_Lock->GetObject()); });
    m_Pilot.Wait(kLongestPause);
    m_Pilot.Settle();
    EXPECT_TRUE(IsTouchFree());
}

void PuzzleTest::ExpectSolved(int payments) {
    m_Pilot.Wait(kLongestPause);
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo(m_Lock->m_OpreationName));
    EXPECT_TRUE(m_Lock->m_LockOpend);
    EXPECT_TRUE(m_Lock->GetObject().Find("Solved")->ActiveSelf());
    EXPECT_EQ(m_Payments, payments);
    EXPECT_TRUE(IsTouchFree());
}

void PuzzleTest::ExpectShut() {
    m_Pilot.Wait(kLongestPause);
    m_Pilot.Settle();
    EXPECT_TRUE(m_Lock->AcceptsInput());
    EXPECT_FALSE(DataMgr::IsDo(m_Lock->m_OpreationName));
    EXPECT_FALSE(GameBase::Bag()->HasItem(kPrize));
    EXPECT_TRUE(IsTouchFree());
}

PuzzleCase::Moves Tapping(std::vector<int> triggers) {
    // Holds its own copy of the triggers, because a table row runs its moves long after this call
    // has returned.
    return [triggers](Pilot& pilot, LockBase& lock) {
        for (const int trigger : triggers) TapTrigger(pilot, lock, trigger);
    };
}

LockBase& EveryPuzzle::Begin() {
    m_Prepare = GetParam().prepare;
    Play();
    for (const std::string& item : GetParam().items) Give(item);
    return Show(GetParam().name);
}

TEST_P(EveryPuzzle, OpensOnlyToItsAnswerAndPaysOnceForGood) {
    LockBase& lock = Begin();
    GetParam().nearMiss(m_Pilot, lock);
    ExpectShut();

    m_Pilot.Solve(lock);
    // Taking the prize out proves that it was granted; a second grant would put it back and fail
    // the checks below.
    EXPECT_TRUE(GameBase::Bag()->DeleteItem(kPrize));
    Monkey(20, 1);
    lock.LockOpen();
    ExpectSolved(1);
    EXPECT_FALSE(GameBase::Bag()->HasItem(kPrize));

    Open(GetParam().name);
    Monkey(20, 2);
    // The game has started again, so this goes through m_Lock: `lock` still refers to the puzzle
    // of the earlier game.
    m_Lock->LockOpen();
    ExpectSolved(0);
    EXPECT_FALSE(GameBase::Bag()->HasItem(kPrize));
}

TEST_P(EveryPuzzle, CanStillBeSolvedAfterRandomInput) {
    LockBase& lock = Begin();
    Monkey(120, 3);
    // Random moves may have hit the answer already, and then there is nothing left to solve.
    if (lock.AcceptsInput()) m_Pilot.Solve(lock);
    ExpectSolved(1);
}

TEST_P(EveryPuzzle, PaysOnceWhenSkippedInTheMiddleOfAMove) {
    LockBase& lock = Begin();
    GetParam().nearMiss(m_Pilot, lock);
    lock.LockOpen();
    // No frame passes between the two calls, so the second meets an opening that has only just
    // begun.
    lock.LockOpen();
    Monkey(20, 4);
    ExpectSolved(1);
}

}  // namespace Quenby
