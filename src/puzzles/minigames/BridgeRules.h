#pragma once

#include <map>
#include <optional>

#include "engine/scene/Class.h"
#include "puzzles/minigames/Grid.h"

/// The rules of the bridge game.
namespace Quenby::Bridges {

/// What lies over a water cell.
enum class Span { None, Vertical, Horizontal };

/// One cell: water, or an island. A template lists only the islands, by row, column and the bridges they need.
struct IslandInfo {
    static void Describe(Class<IslandInfo>& c);

    void InitIsland(int row, int column, int needed);
    int GetLinkNum(Cell other) const { return linkDic.contains(other) ? linkDic.at(other) : 0; }
    void AddLink(Cell other) { ++linkDic[other]; }
    void ClearLink(Cell other) { linkDic.erase(other); }
    void ClearLinkAll() { linkDic.clear(); }
    int GetCurrentAllLinkNum() const;

    int PosX = 0, PosY = 0, MaxBridge = 0;
    /// The number of bridges to each neighbouring island.
    std::map<Cell, int> linkDic;
    /// True for water.
    bool isroad = true;
    Span State = Span::None;
};

/// Two islands that face each other, the left or upper one first, and the water between them.
struct Gap {
    bool IsHorizontal() const { return origin.row == end.row; }

    Cell origin, end;
    List<Cell> water;
};

/// Islands and the bridges laid so far.
class Board {
public:
    Board() = default;
    /// An entry that needs no bridge is no island.
    Board(Grid grid, const List<IslandInfo>& islands, int mostPerGap);

    const Grid& Shape() const { return m_Grid; }
    const IslandInfo& At(Cell cell) const { return m_Map[m_Grid.IndexOf(cell)]; }
    int BridgesOver(const Gap& gap) const { return At(gap.origin).GetLinkNum(gap.end); }

    /// The gap that a water cell lies in, or that begins at an island; none where a bridge runs across it.
    std::optional<Gap> GapAt(Cell cell, bool horizontal) const;
    /// Lays one more bridge, or clears a gap that is full.
    void Link(const Gap& gap);
    void Clear();
    /// Only the counts matter: the islands need not hang together.
    bool IsSolved() const;

private:
    IslandInfo& Edit(Cell cell) { return m_Map[m_Grid.IndexOf(cell)]; }
    /// Walks to the next island, adding the water on the way.
    std::optional<Cell> CheckRoad(Cell tapped, bool horizontal, bool forward, List<Cell>& water) const;

    Grid m_Grid;
    int m_MostPerGap = 0;
    List<IslandInfo> m_Map;
};

}  // namespace Quenby::Bridges
