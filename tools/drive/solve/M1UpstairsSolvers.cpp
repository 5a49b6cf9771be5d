#include <numeric>

#include "chapters/m1/locks/ChemicalOperation.h"
#include "chapters/m1/locks/LockActivateGame.h"
#include "chapters/m1/locks/LockStangerBox.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

/// After `total` taps in all, a ring has turned by that many steps less its own taps. So each total says how often
/// every ring must be tapped, and the right total is the one that those taps add up to.
void SolveRings(Player& player, LockStangerBox& lock) {
    const int steps = lock.m_MaxKey;
    for (int total = 0; total < steps; ++total) {
        List<int> taps;
        for (int ring = 0; ring < lock.m_Key.Count(); ++ring) {
            taps.push_back((lock.m_MyKey[ring] + total + steps - lock.m_Key[ring]) % steps);
        }
        if (std::reduce(taps.begin(), taps.end()) % steps != total) continue;
        for (int ring = 0; ring < taps.Count(); ++ring) {
            for (int tap = 0; tap < taps[ring]; ++tap) TapTrigger(player, lock, ring);
        }
        return;
    }
}

/// A mixture that has gone wrong has to be finished before the right one can start.
void SolveMixture(Player& player, ChemicalOperation& lock) {
    for (int pours = 0; pours < 2 * lock.m_Key.Count() && lock.AcceptsInput(); ++pours) {
        SelectItem(player, lock.m_Reagnet[lock.m_Key[lock.CurrentIndex]]);
        TapTrigger(player, lock, 0);
        ReadDialogue(player);
    }
}

/// Adds cells to `chosen` until every key has one beside it; false when the pieces do not suffice.
bool Cover(const LockActivateGame& lock, List<ActivationGrid::Cell>& chosen) {
    const auto dark = std::ranges::find_if(lock.m_Key, [&](const auto& key) {
        return std::ranges::none_of(lock.m_KeyMap.Neighbours(key.Place()),
                                    [&](ActivationGrid::Cell cell) { return chosen.Contains(cell); });
    });
    if (dark == lock.m_Key.end()) return true;
    if (chosen.Count() == lock.m_Triggers.Count()) return false;
    for (const ActivationGrid::Cell cell : lock.m_KeyMap.Neighbours(dark->Place())) {
        if (!lock.m_KeyMap.IsFree(cell)) continue;
        chosen.push_back(cell);
        if (Cover(lock, chosen)) return true;
        chosen.pop_back();
    }
    return false;
}

void SolveCandles(Player& player, LockActivateGame& lock) {
    PressBound(player, lock, "Btn_ReStart");
    List<ActivationGrid::Cell> cells;
    if (!Cover(lock, cells)) Fail("{} cannot be solved", lock.Label());
    for (int i = 0; i < cells.Count(); ++i) {
        Object& piece = lock.m_Triggers[i]->GetObject();
        DragBy(player, lock, piece, lock.CenterOf(cells[i]) - piece.AnchoredPosition());
    }
}

}  // namespace

void AddM1UpstairsSolvers() {
    Solvers::Add(SolveRings);
    Solvers::Add(SolveMixture);
    Solvers::Add(SolveCandles);
}

}  // namespace Quenby
