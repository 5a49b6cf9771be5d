#include "puzzles/minigames/LinkRules.h"

#include "engine/base/Error.h"

namespace Quenby::Links {
namespace {

constexpr int kPorts = 8;
/// The neighbour that lies beyond each port.
constexpr std::array<Cell, kPorts> kBeyond{{{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};

}  // namespace

void BtnInfo::Describe(Class<BtnInfo>& c) {
    c.Field("PosX", &BtnInfo::PosX)
        .Field("PosY", &BtnInfo::PosY)
        .Field("entrance", &BtnInfo::entrance)
        .Field("exit", &BtnInfo::exit);
}

Board::Board(Grid grid, const List<BtnInfo>& blocks, const List<ObsInfo>& obstacles) : grid(grid), m_Map(grid.Count()) {
    for (const BtnInfo& block : blocks) At({block.PosX, block.PosY}) = {block.entrance, block.exit, true};
    for (const ObsInfo& obstacle : obstacles) At(obstacle.Place()).isObstacle = true;
}

BlockInfo& Board::At(Cell cell) {
    if (!grid.Contains(cell)) Fail("the cell {},{} lies off its board", cell.row, cell.column);
    return m_Map[grid.IndexOf(cell)];
}

int Board::BlockisPass(Cell cell, int port) const {
    return grid.Contains(cell) ? m_Map[grid.IndexOf(cell)].isPass(port) : kNoPort;
}

// A side touches one neighbour. A corner touches three, which are asked clockwise; going a neighbour further round the
// shared point, that point is two ports further round the neighbour.
std::optional<Link> Board::MoveCheck(Link from) const {
    if (from.port < 0 || from.port >= kPorts) return std::nullopt;
    const int spread = from.port % 2;
    for (int turn = -spread; turn <= spread; ++turn) {
        const Cell next = from.cell + kBeyond[(from.port + turn + kPorts) % kPorts];
        const int port = BlockisPass(next, Opposite(from.port + 2 * turn));
        if (port != kNoPort) return Link{next, port};
    }
    return std::nullopt;
}

List<Link> Board::Trace(Link entry, int mostCells) const {
    List<Link> chain;
    for (std::optional<Link> link = entry; link && chain.Count() < mostCells; link = MoveCheck(*link)) {
        chain.push_back(*link);
    }
    return chain;
}

}  // namespace Quenby::Links
