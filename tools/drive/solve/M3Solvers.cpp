#include "chapters/m3/Billboard.h"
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

}  // namespace

void AddM3Solvers() {
    Solvers::Add(SolveBillboard);
    Solvers::Add(SolveStaffNumber);
}

}  // namespace Quenby
