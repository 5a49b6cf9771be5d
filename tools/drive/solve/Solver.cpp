/*
 * Maps the class of a lock to the function that solves it, and runs that function on a given lock.
 * The first Solve fills the table through the functions of the solver folders, which reach it by
 * Solvers::Add.
 */
#include "drive/solve/Solver.h"

#include <unordered_map>

namespace Quenby {
namespace {

constexpr float kOpeningTimeout = 15;

auto& Table() {
    static std::unordered_map<const ClassInfo*, std::function<void(Player&, LockBase&)>> table;
    return table;
}

void AddAllSolvers() {
    AddWheelSolvers();
    AddM1Solvers();
    AddM2Solvers();
    AddM1UpstairsSolvers();
    AddM3Solvers();
    AddCodeSolvers();
    AddBoardSolvers();
    AddM4VillageSolvers();
    AddM4HillSolvers();
    AddGridGameSolvers();
    AddLaserSolver();
    AddMiniGameSolvers();
}

}  // namespace

void Solvers::Add(const ClassInfo& lockClass, std::function<void(Player&, LockBase&)> solve) {
    // A second solver for the same class replaces the first.
    Table()[&lockClass] = std::move(solve);
}

void Solvers::Solve(Player& player, LockBase& lock) {
    if (Table().empty()) AddAllSolvers();
    // The walk from the lock's own class towards its base lets the nearest solver win.
    const ClassInfo* kind = &lock.GetClass();
    while (kind && !Table().contains(kind)) kind = kind->base;
    if (!kind) Fail("there is no solver for {}", lock.Label());

    // The lock may be gone once it is solved, so its label is copied first and an emptied
    // reference counts as open.
    const Ref<LockBase> watched = lock;
    const std::string label = lock.Label();
    Table().at(kind)(player, lock);
    player.WaitUntil([&] { return !watched || !watched->AcceptsInput(); }, kOpeningTimeout, label + " to open");
}

}  // namespace Quenby
