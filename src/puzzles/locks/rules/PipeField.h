#pragma once

#include <array>
#include <optional>

#include "engine/base/List.h"
#include "engine/scene/Class.h"

namespace Quenby {

/// One cell of a PipeField.
struct PipePointInfo {
    enum class Type { Cross, OneLine, L, no };
    enum Side { Left, Up, Right, Down, SideCount };

    /// A straight piece starts open to the left and right, and a corner to the right and down.
    explicit PipePointInfo(Type type = Type::no);

    /// Turns it clockwise.
    void PipeRotate(int quarterTurns);

    /// By Side.
    std::array<bool, SideCount> m_CanPass{};
};

/// 7 x 7 pipe pieces of fixed types, in a border of closed cells. Pieces only ever turn, so a field that can be
/// connected at all can be connected from every deal.
class PipeField {
public:
    static constexpr int kPieces = 7;
    static constexpr int kSide = kPieces + 2;

    /// x is the row and y the column; the pieces are at 1 to 7.
    struct Pos {
        bool operator==(const Pos&) const = default;

        int x = 0, y = 0;
    };

    /// Water enters moving right from its start, and leaves moving right into its end. Both are on the border.
    struct Route {
        static void Describe(Class<Route>& c);

        int KeyStartX = 0, KeyStartY = 0, KeyEndX = 0, KeyEndY = 0;
        /// Templates may set these; nothing reads them.
        int StartDir = 0, EndDir = 0;
    };

    /// With no piece turned.
    PipeField();

    static PipePointInfo::Type TypeAt(Pos cell);
    /// Pieces are counted row by row from 0.
    static Pos CellOf(int piece) { return {piece / kPieces + 1, piece % kPieces + 1}; }
    static int PieceAt(Pos cell) { return (cell.x - 1) * kPieces + cell.y - 1; }

    void Turn(Pos cell, int quarterTurns) { Pipes[cell.x][cell.y].PipeRotate(quarterTurns); }
    bool Connects(const Route& route) const;
    /// For each piece, the quarter turns after which all routes are connected; nothing when there are none.
    std::optional<List<int>> FindTurns(const List<Route>& routes) const;

    List<List<PipePointInfo>> Pipes;
};

}  // namespace Quenby
