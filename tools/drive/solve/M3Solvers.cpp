/*
 * Answers each lock straight from its key, with no search. Where the present state is not
 * compared, a reset button is pressed first; the signalman instead taps just the differences.
 */
#include "chapters/m3/Billboard.h"
#include "chapters/m3/CheckpointLocks.h"
#include "chapters/m3/TerminalLocks.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

void SolveBillboard(Player& player, Billboard& board) {
    PressBound(player, board, "Btn_Reset");
    TapUntilOpen(player, board, [&] { return board.m_CorrectIndex; });
}

void SolveStaffNumber(Player& player, M3_4_EmployeeCard& card) {
    PressBound(player, card, "Btn_ResetPassword");
    // The digits are tapped without a look at the entry, so it has to start out empty.
    for (const int digit : card.m_Key1) TapTrigger(player, card, digit);
}

/// Each figure is made from the last by moving only the limbs that differ.
void SolveSignalman(Player& player, RightDoll& doll) {
    while (doll.AcceptsInput() && doll.m_SuccessCount < doll.key.Count()) {
        const List<int>& figure = doll.key[doll.m_SuccessCount];
        for (int limb = 0; limb < figure.Count(); ++limb) {
            if (doll.myKey[limb] != figure[limb]) TapTrigger(player, doll, limb);
        }
        AwaitTouch(player);
    }
}

/// Taps each sticker in the middle of the quarter that the answer names.
void SolveSuitcase(Player& player, GreenSuitcase& suitcase) {
    for (const Ref<GreenSuitcaseButton>& sticker : suitcase.GetObject().GetAllInChildren<GreenSuitcaseButton>(false)) {
        // The key is indexed by the sticker's place among its siblings, not by the order of this
        // loop.
        const int quarter = suitcase.key[sticker->GetObject().SiblingIndex()];
        const Rect rect = sticker->GetObject().LocalRect();
        const Vec2 reach = rect.Size() / 4.f;
        // Quarters run 0 and 1 along the top, 2 and 3 along the bottom. A 200 by 100 sticker gives
        // a reach of (50, 25), so quarter 2 is tapped at (-50, -25) from the centre.
        TapAt(player, suitcase, sticker->GetObject(),
              rect.Center() + Vec2{quarter % 2 == 1 ? reach.x : -reach.x, quarter >= 2 ? -reach.y : reach.y});
    }
}

}  // namespace

void AddM3Solvers() {
    Solvers::Add(SolveBillboard);
    Solvers::Add(SolveStaffNumber);
    Solvers::Add(SolveSignalman);
    Solvers::Add(SolveSuitcase);
}

}  // namespace Quenby
