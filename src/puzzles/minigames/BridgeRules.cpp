/*
 * Keeps the islands and their bridges, finds the gap around a cell and decides when the board is
 * solved. Each bridge is counted at both of its islands, and the water between them is marked with
 * its direction. GapAt reads those marks to refuse a crossing, and Link and Clear keep them in
 * step with the counts.
 */
#include "puzzles/minigames/BridgeRules.h"

#include "engine/base/Error.h"
#include "engine/base/Logging.h"

namespace Quenby::Bridges {

void IslandInfo::Describe(Class<IslandInfo>& c) {
    c.Field("PosX", &IslandInfo::PosX).Field("PosY", &IslandInfo::PosY).Field("MaxBridge", &IslandInfo::MaxBridge);
}

void IslandInfo::InitIsland(int row, int column, int needed) {
    *this = {.PosX = row, .PosY = column, .MaxBridge = needed, .isroad = false};
}

int IslandInfo::GetCurrentAllLinkNum() const {
    int sum = 0;
    for (const auto& [other, count] : linkDic) sum += count;
    return sum;
}

Board::Board(Grid grid, const List<IslandInfo>& islands, int mostPerGap) : m_Grid(grid), m_MostPerGap(mostPerGap) {
    for (int index = 0; index < grid.Count(); ++index) {
        const Cell cell = grid.CellOf(index);
        // Every cell starts as water that needs 0 bridges, and islands are then written over it.
        m_Map.push_back({.PosX = cell.row, .PosY = cell.column});
    }
    for (const IslandInfo& island : islands) {
        // Skipped before the bounds check, so an entry without a need may even lie off the board.
        if (island.MaxBridge <= 0) continue;
        const Cell cell{island.PosX, island.PosY};
        if (!grid.Contains(cell)) Fail("the island at {},{} lies off its board", cell.row, cell.column);
        Edit(cell).InitIsland(cell.row, cell.column, island.MaxBridge);
    }
}

std::optional<Cell> Board::CheckRoad(Cell tapped, bool horizontal, bool forward, List<Cell>& water) const {
    const int way = forward ? 1 : -1;
    const Cell step = horizontal ? Cell{0, way} : Cell{way, 0};
    // Only bridges at right angles block the walk. Those along it belong to the same gap, which
    // must stay reachable to be filled or cleared.
    const Span across = horizontal ? Span::Vertical : Span::Horizontal;
    // The tapped cell belongs to the walk back, so that an island is the start of the gap to its right or below.
    for (Cell cell = forward ? tapped + step : tapped; m_Grid.Contains(cell); cell = cell + step) {
        const IslandInfo& info = At(cell);
        LogInfo("检查{},{}", cell.row, cell.column);
        LogInfo("此时原点是{},{}", tapped.row, tapped.column);
        LogInfo("是通路吗{}", info.isroad ? "True" : "False");
        if (!info.isroad) return cell;
        if (info.State == across) {
            LogInfo("交叉了");
            break;
        }
        water.push_back(cell);
    }
    return std::nullopt;
}

std::optional<Gap> Board::GapAt(Cell cell, bool horizontal) const {
    List<Cell> water;
    // Both walks add to one list. With islands in columns 0 and 4, a tap on column 2 collects 3 on
    // the way forward, then 2 and 1 on the way back.
    const std::optional<Cell> end = CheckRoad(cell, horizontal, true, water);
    const std::optional<Cell> origin = end ? CheckRoad(cell, horizontal, false, water) : std::nullopt;
    if (!origin) return std::nullopt;
    return Gap{*origin, *end, water};
}

void Board::Link(const Gap& gap) {
    Span span = Span::None;
    // With at most 2 per gap, repeated links give 1, 2 and then 0 bridges.
    if (BridgesOver(gap) < m_MostPerGap) {
        Edit(gap.origin).AddLink(gap.end);
        Edit(gap.end).AddLink(gap.origin);
        span = gap.IsHorizontal() ? Span::Horizontal : Span::Vertical;
    } else {
        Edit(gap.origin).ClearLink(gap.end);
        Edit(gap.end).ClearLink(gap.origin);
    }
    // A water cell holds a single direction, so the gap must come from GapAt: one that crossed
    // another would overwrite its mark. Setting None after a clearing opens the water to crossing
    // bridges again.
    for (const Cell cell : gap.water) Edit(cell).State = span;
}

void Board::Clear() {
    for (IslandInfo& info : m_Map) {
        info.ClearLinkAll();
        info.State = Span::None;
    }
}

bool Board::IsSolved() const {
    // Water passes as 0 == 0. An island with too many bridges fails just like one with too few.
    return std::ranges::all_of(m_Map,
                               [](const IslandInfo& info) { return info.GetCurrentAllLinkNum() == info.MaxBridge; });
}

}  // namespace Quenby::Bridges
