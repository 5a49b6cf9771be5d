/*
 * Searches lists of colours for the shortest row of switches that leads from MyKey to Key, then
 * taps it on the real lock.
 */
#include "chapters/m2/street/M2ParkLight.h"
#include "drive/solve/Moves.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"

namespace Quenby {
namespace {

void SolveParkLamps(Player& player, M2ParkLight& lock) {
    const auto expand = [&](const List<int>& colors, const auto& offer) {
        // Switched works on the list it is given, so the search can try switches without a tap.
        for (int i = 0; i < lock.m_LightInfos.Count(); ++i) offer(i, lock.Switched(colors, i));
    };
    const auto isAnswer = [&](const List<int>& colors) { return colors == lock.Key; };
    for (const int trigger : ShortestWay<int>(lock.MyKey, expand, isAnswer)) {
        TapTrigger(player, lock, trigger);
        // The first switch is remarked on.
        ReadDialogue(player);
    }
}

}  // namespace

void AddM2Solvers() { Solvers::Add(SolveParkLamps); }

}  // namespace Quenby
