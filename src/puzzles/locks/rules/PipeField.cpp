/*
 * Builds the field from a map of digits, tests whether water gets through it, and searches for
 * turns that connect all routes. Both the test and the search walk from cell to cell, carrying the
 * side on which the water enters, and stop at the closed border. The test follows the pieces as
 * they stand. The search tries turns on copies of them, so the field itself stays as it was, and
 * its result counts from the pieces' present position.
 */
#include "puzzles/locks/rules/PipeField.h"

#include <string_view>

namespace Quenby {
namespace {

using Pos = PipeField::Pos;
using Route = PipeField::Route;
using enum PipePointInfo::Side;

// 0 is a cross, 1 a straight piece and 2 a corner.
constexpr std::string_view kPipeMap =
    "0122112"
    "1201202"
    "0122121"
    "2211222"
    "0121221"
    "2212201"
    "2210111";

Pos Across(Pos cell, int side) {
    return {cell.x + (side == Down) - (side == Up), cell.y + (side == Right) - (side == Left)};
}

// Sides are numbered clockwise, so the opposite one is two further on: Down is 3, and (3 + 2) % 4
// is 1, which is Up.
int Facing(int side) { return (side + 2) % SideCount; }

bool IsPiece(Pos cell) { return std::min(cell.x, cell.y) >= 1 && std::max(cell.x, cell.y) <= PipeField::kPieces; }

Pos FirstCell(const Route& route) { return Across({route.KeyStartX, route.KeyStartY}, Right); }

bool LeadsOut(const Route& route, Pos cell, int side) {
    return side == Right && Across(cell, side) == Pos{route.KeyEndX, route.KeyEndY};
}

/// Whether water that enters `cell` on side `from` gets out. A cell that it has been to leads nowhere new.
bool Flows(const PipeField& field, const Route& route, Pos cell, int from, List<Pos>& wet) {
    if (!IsPiece(cell) || wet.Contains(cell)) return false;
    const auto& isOpen = field.Pipes[cell.x][cell.y].m_CanPass;
    if (!isOpen[from]) return false;
    // Marked before going further, so that a loop of pipes ends here. The mark stays after a
    // failure, as another way in would find the same open sides.
    wet.push_back(cell);
    for (int side = 0; side < SideCount; ++side) {
        if (!isOpen[side]) continue;
        if (LeadsOut(route, cell, side) || Flows(field, route, Across(cell, side), Facing(side), wet)) return true;
    }
    return false;
}

/// Lays one route after another, piece by piece, and backs up from a dead end. A later route may cross an earlier
/// one, but not turn its pieces.
class Plumber {
public:
    static constexpr int kUndecided = -1;

    Plumber(const PipeField& field, const List<Route>& routes) : m_Field(field), m_Routes(routes) {}

    bool LayFrom(int route) {
        List<Pos> path;
        // Each route gets an empty path, so it may enter cells of earlier routes. Past the last
        // route, everything is laid.
        return route == m_Routes.Count() || Lay(route, FirstCell(m_Routes[route]), Left, path);
    }

    List<int> m_Turns = List<int>(PipeField::kPieces * PipeField::kPieces, kUndecided);

private:
    bool Lay(int route, Pos cell, int from, List<Pos>& path) {
        if (!IsPiece(cell) || path.Contains(cell)) return false;
        int& turns = m_Turns[PipeField::PieceAt(cell)];
        // A route cannot enter a cell twice, so a turn that is already set here comes from an
        // earlier route and has to be kept.
        const int decided = turns;
        const PipePointInfo& standing = m_Field.Pipes[cell.x][cell.y];
        path.push_back(cell);
        for (int tried = 0; tried < SideCount; ++tried) {
            if (decided != kUndecided && tried != decided) continue;
            PipePointInfo piece = standing;
            piece.PipeRotate(tried);
            // Crosses and straight pieces come round to themselves early.
            if (tried > 0 && piece.m_CanPass == standing.m_CanPass) break;
            turns = tried;
            if (piece.m_CanPass[from] && GoOn(route, cell, piece, path)) return true;
        }
        // Puts back what was there on entry: kUndecided, or the earlier route's turn. Otherwise a
        // failed attempt would bind the next one.
        turns = decided;
        path.pop_back();
        return false;
    }

    bool GoOn(int route, Pos cell, const PipePointInfo& piece, List<Pos>& path) {
        for (const int side : {Right, Up, Down, Left}) {
            if (!piece.m_CanPass[side]) continue;
            const bool isOut = LeadsOut(m_Routes[route], cell, side);
            // At the exit the next route is laid from within this call, so if that fails, the
            // search goes on to other ways for this route.
            if (isOut ? LayFrom(route + 1) : Lay(route, Across(cell, side), Facing(side), path)) return true;
        }
        return false;
    }

    const PipeField& m_Field;
    const List<Route>& m_Routes;
};

}  // namespace

PipePointInfo::PipePointInfo(Type type) {
    if (type == Type::Cross) m_CanPass.fill(true);
    if (type == Type::OneLine) m_CanPass[Left] = m_CanPass[Right] = true;
    if (type == Type::L) m_CanPass[Right] = m_CanPass[Down] = true;
}

void PipePointInfo::PipeRotate(int quarterTurns) {
    const auto before = m_CanPass;
    // Reads from a copy, since sides would otherwise be overwritten before they are moved. A
    // corner open at 2 and 3, turned once, is open at 3 and 0: down and left. A negative remainder
    // would make at() throw.
    for (int side = 0; side < SideCount; ++side) m_CanPass.at((side + quarterTurns) % SideCount) = before[side];
}

void PipeField::Route::Describe(Class<Route>& c) {
    c.Field("KeyStartX", &Route::KeyStartX)
        .Field("KeyStartY", &Route::KeyStartY)
        .Field("StartDir", &Route::StartDir)
        .Field("KeyEndX", &Route::KeyEndX)
        .Field("KeyEndY", &Route::KeyEndY)
        .Field("EndDir", &Route::EndDir);
}

PipeField::PipeField() : Pipes(kSide) {
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) Pipes[x].emplace_back(TypeAt({x, y}));
    }
}

PipePointInfo::Type PipeField::TypeAt(Pos cell) {
    // The digits follow the order of Type, so '2' gives L. Border cells must be sorted out first,
    // as they have no place in the map.
    return IsPiece(cell) ? static_cast<PipePointInfo::Type>(kPipeMap[PieceAt(cell)] - '0') : PipePointInfo::Type::no;
}

bool PipeField::Connects(const Route& route) const {
    List<Pos> wet;
    return Flows(*this, route, FirstCell(route), Left, wet);
}

std::optional<List<int>> PipeField::FindTurns(const List<Route>& routes) const {
    Plumber plumber(*this, routes);
    if (!plumber.LayFrom(0)) return std::nullopt;
    // Pieces that no route passes through can stay as they are.
    std::ranges::replace(plumber.m_Turns, Plumber::kUndecided, 0);
    return plumber.m_Turns;
}

}  // namespace Quenby
