#pragma once

#include "engine/base/List.h"

namespace Quenby {

/// A ring with notches through which a bar can pass.
struct CirInfo {
    CirInfo(int positions, const List<int>& notches) : Pass(positions, false) {
        for (const int notch : notches) Pass[notch] = true;
    }

    /// Which of its positions lies under a fixed point of the box, once it is turned by `turn` steps.
    int PositionUnder(int point, int turn) const { return (Pass.Count() + point - turn) % Pass.Count(); }
    bool Admits(int point, int turn) const { return Pass[PositionUnder(point, turn)]; }

    /// For each position, whether it is a notch.
    List<bool> Pass;
};

}  // namespace Quenby
