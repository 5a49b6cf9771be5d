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

}  // namespace

void AddM3Solvers() {
    Solvers::Add(SolveBillboard);
    Solvers::Add(SolveStaffNumber);
    Solvers::Add(SolveSignalman);
}

}  // namespace Quenby
