#pragma once

#include <bitset>

#include "engine/scene/Class.h"
#include "puzzles/minigames/Grid.h"

/// The rules of the pipe swap game. Sides are numbered as in kSideSteps.
namespace Quenby::Pipes {

using Sides = std::bitset<4>;

constexpr int Opposite(int side) { return (side + 2) % 4; }

/// One piece.
struct PipeInfo {
    /// Kinds 0 to 3 are a dead end, a straight, a corner and a tee; any other is blank.
    PipeInfo(int home, int kind, int quarterTurns);

    /// Clockwise.
    void Rotate(int quarterTurns);

    Sides m_Pass;
    bool isFix = false;
    /// The cell that the template gives it.
    int index = 0;
};

/// A way that the water must find. X is a row and Y a column; both ends usually lie just outside the board.
struct KeyInfo {
    static void Describe(Class<KeyInfo>& c);

    Cell FirstCell() const { return Cell{KeyStartX, KeyStartY} + kSideSteps.at(StartDir); }
    bool EndsThrough(Cell cell, int side) const {
        return cell + kSideSteps[side] == Cell{KeyEndX, KeyEndY} && EndDir == Opposite(side);
    }

    int KeyEndX = 0, KeyEndY = 0;
    /// The side of the target that faces the board.
    int EndDir = 0;
    int KeyStartX = 0, KeyStartY = 0;
    /// The way in which the source feeds the board.
    int StartDir = 0;
};

/// The pieces as they lie.
struct Board {
    /// Shuffles the movable pieces among their cells. Any two may trade places, so every order can be reached from
    /// every other: a board that has an answer keeps it through any deal.
    void Deal();
    bool ConnectsAll(const List<KeyInfo>& ways) const;

    Grid grid;
    List<PipeInfo> m_MyMap;

private:
    bool Admits(Cell cell, int travel) const;
    bool CheckPass(const KeyInfo& way, int number, Cell cell, List<bool>& isMark) const;
};

}  // namespace Quenby::Pipes
