#pragma once

#include <optional>

#include "engine/scene/Class.h"
#include "puzzles/minigames/Grid.h"

/// The rules of the sliding link game. A cell has eight ports, its sides and corners, numbered clockwise from the left
/// side: 0 left, 1 upper left, 2 top, and so on. In records, X is a row and Y a column.
namespace Quenby::Links {

inline constexpr int kNoPort = -1;

constexpr int Opposite(int port) { return (port + 4) % 8; }

/// A cell that a template names.
struct ObsInfo {
    static void Describe(Class<ObsInfo>& c) { c.Field("PosX", &ObsInfo::PosX).Field("PosY", &ObsInfo::PosY); }

    Cell Place() const { return {PosX, PosY}; }

    int PosX = 0, PosY = 0;
};

/// Where a block starts, and the two ports that its line joins.
struct BtnInfo {
    static void Describe(Class<BtnInfo>& c);

    int PosX = 0, PosY = 0;
    int entrance = kNoPort, exit = kNoPort;
};

/// What lies in one cell.
struct BlockInfo {
    /// The other end of the line that has this port, or kNoPort.
    int isPass(int port) const { return port == Enter ? Exit : port == Exit ? Enter : kNoPort; }
    bool IsBlock() const { return Enter != kNoPort; }
    auto operator<=>(const BlockInfo&) const = default;

    int Enter = kNoPort, Exit = kNoPort;
    /// Taken, by an obstacle or a block.
    bool isObstacle = false;
};

/// A cell of the chain, and the port by which the flow leaves it.
struct Link {
    Cell cell;
    int port = kNoPort;

    bool operator==(const Link&) const = default;
};

/// The blocks and obstacles as they lie.
struct Board {
    Board() = default;
    Board(Grid grid, const List<BtnInfo>& blocks, const List<ObsInfo>& obstacles);

    BlockInfo& At(Cell cell);
    /// Cells off the board are not free.
    bool IsFree(Cell cell) const { return grid.Contains(cell) && !m_Map[grid.IndexOf(cell)].isObstacle; }
    void Move(Cell from, Cell to) { At(to) = std::exchange(At(from), {}); }

    /// The other end of the line in that cell, if there is such a cell and its line has the port.
    int BlockisPass(Cell cell, int port) const;
    /// The link that takes the flow over, if any.
    std::optional<Link> MoveCheck(Link from) const;
    /// The chain from `entry` on, which counts among its at most `mostCells` cells. The limit also ends a loop.
    List<Link> Trace(Link entry, int mostCells) const;

    bool operator<(const Board& other) const { return m_Map < other.m_Map; }

    Grid grid;
    List<BlockInfo> m_Map;
};

}  // namespace Quenby::Links
