#include "chapters/m1/locks/CodePads.h"
#include "chapters/m1/locks/DragBtn.h"
#include "chapters/m1/locks/LockClickImg.h"
#include "chapters/m1/locks/LockComputerConnection.h"
#include "chapters/m1/locks/LockVideoJigsaw.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

/// Asks `choose` only when the first trigger can be tapped: a lock may still be clearing a wrong entry.
void TapWhenSettled(Player& player, LockBase& lock, const std::function<int()>& choose) {
    TapUntilOpen(player, lock,
                 [&] { return AwaitReach(player, lock, lock.m_Triggers[0]->GetObject()) ? choose() : 0; });
}

bool StartsWith(const List<int>& answer, const List<int>& entry, int count) {
    return std::equal(entry.begin(), entry.begin() + count, answer.begin());
}

void SolvePad(Player& player, CodePad& pad) {
    TapWhenSettled(player, pad, [&] {
        if (!StartsWith(pad.m_Key, pad.m_MyKey, pad.CurrentIndex)) return pad.DeleteTrigger();
        return pad.CheckVictory() ? pad.ConfirmTrigger() : pad.m_Key[pad.CurrentIndex];
    });
}

/// An entry that has gone wrong is cleared by lighting the rest, so the first unlit switch of the order always serves.
void SolveSwitches(Player& player, LockClickImg& lock) {
    TapWhenSettled(player, lock, [&] {
        return *std::ranges::find_if(lock.m_Key, [&](int trigger) { return !lock.m_Mykey.Contains(trigger); });
    });
}

void SolveLamps(Player& player, LockWallLamp& lock) {
    TapWhenSettled(player, lock, [&] { return lock.m_Key[lock.m_CurrentIndex]; });
}

void SolveCables(Player& player, LockComputerConnection& lock) {
    for (int socket = 0; socket < lock.m_Key.Count(); ++socket) {
        const int plug = lock.m_Key[socket];
        if (lock.m_MyKey[socket] == plug) continue;
        if (lock.CurrentIndex != plug) TapTrigger(player, lock, plug);
        TapOn(player, lock, lock.m_Socket[socket]->GetObject());
    }
}

void SolveStrips(Player& player, LockVideoJigsaw& lock) {
    for (int i = 0; i < lock.m_Key.Count(); ++i) {
        const PushPullRod& rod = lock.Rod(i);
        // By way of the far end, since a short move would not count as a drag.
        for (const float value : {lock.m_Key[i] > 0 ? -0.9f : 0.9f, lock.m_Key[i]}) {
            DragBy(player, lock, rod.GetObject(), rod.PositionAt(value) - rod.GetObject().AnchoredPosition());
        }
    }
}

}  // namespace

void AddM1Solvers() {
    Solvers::Add(SolvePad);
    Solvers::Add(SolveSwitches);
    Solvers::Add(SolveLamps);
    Solvers::Add(SolveCables);
    Solvers::Add(SolveStrips);
}

}  // namespace Quenby
