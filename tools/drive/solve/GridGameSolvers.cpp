// The mini-games that are played on a grid.

#include "drive/solve/Moves.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"
#include "engine/tween/Tweens.h"
#include "puzzles/minigames/BridgeGame.h"
#include "puzzles/minigames/GridGame1.h"
#include "puzzles/minigames/LinkGame1.h"
#include "puzzles/minigames/PipeGame2.h"
#include "puzzles/minigames/PuzzleGame1.h"

namespace Quenby {
namespace {

constexpr int kSides = kSideSteps.size();

int StepsBetween(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.column - b.column); }

/// Lays pieces from the stock along each way in turn, and takes them back at a dead end.
class PipePlan {
public:
    // Fixed pieces count as laid from the start. Loose ones are only counted by shape, wherever
    // they lie now, so two equal pieces are one entry with count 2 and are not tried twice in the
    // same cell.
    explicit PipePlan(const PipeGame2& game) : m_Grid(game.Board().grid), m_Ways(game.m_Key) {
        for (const Pipes::PipeInfo& piece : game.Board().m_MyMap) {
            m_Laid.push_back(piece.isFix ? std::optional(piece.m_Pass) : std::nullopt);
            if (!piece.isFix) ++m_Stock[piece.m_Pass.to_ulong()];
        }
        if (!LayFrom(0)) Fail("the pieces of {} cannot carry its water", game.Label());
    }

    /// The shape that the cell needs, if it needs one.
    const std::optional<Pipes::Sides>& At(int cell) const { return m_Laid[cell]; }

private:
    // Each way starts with an empty list of passed cells, so it may cross a cell that an earlier
    // way used, but must then make do with the piece laid there.
    bool LayFrom(int way) {
        return way == m_Ways.Count() || Enter(way, m_Ways[way].FirstCell(), m_Ways[way].StartDir, {});
    }

    // The list of passed cells is taken by value, so each branch extends its own copy. It stops
    // the water from running in a circle.
    bool Enter(int way, Cell cell, int travel, List<Cell> passed) {
        if (!m_Grid.Contains(cell) || passed.Contains(cell)) return false;
        passed.push_back(cell);
        std::optional<Pipes::Sides>& laid = m_Laid[m_Grid.IndexOf(cell)];
        if (laid) return Leave(way, cell, travel, passed);
        // The recursion changes counts in this same map while the loop runs over it. That works
        // because no entry is added or erased, and a used-up shape stays with count 0.
        for (auto& [shape, count] : m_Stock) {
            if (count == 0) continue;
            laid = shape;
            --count;
            if (Leave(way, cell, travel, passed)) return true;
            ++count;
        }
        // The cell has to be empty again before failure is reported, or the next attempt would
        // take it for a laid piece.
        laid.reset();
        return false;
    }

    bool Leave(int way, Cell cell, int travel, const List<Cell>& passed) {
        const Pipes::Sides open = *m_Laid[m_Grid.IndexOf(cell)];
        // Water that travels towards one side comes in by the opposite one. If the piece is closed
        // there, the loop does not run at all.
        for (int side = 0; open[Pipes::Opposite(travel)] && side < kSides; ++side) {
            if (!open[side]) continue;
            const bool ends = m_Ways[way].EndsThrough(cell, side);
            // The end of one way starts the next within the same recursion, so when a later way
            // fails, the earlier ones are laid differently.
            if (ends ? LayFrom(way + 1) : Enter(way, cell + kSideSteps[side], side, passed)) return true;
        }
        return false;
    }

    Grid m_Grid;
    List<Pipes::KeyInfo> m_Ways;
    List<std::optional<Pipes::Sides>> m_Laid;
    // A bitset has no order of its own, so its number serves as the key and is turned back into
    // sides when a piece is laid.
    std::map<unsigned long, int> m_Stock;
};

void SolvePipes(Player& player, PipeGame2& game) {
    const Pipes::Board& board = game.Board();
    const auto tap = [&](int cell) {
        const Vec2 pitch(game.m_Spacing);
        TapAt(player, game, *game.m_Origin2, OffsetOf(board.grid.CellOf(cell), pitch) + pitch * Vec2(0.5f, -0.5f));
    };
    // The scan has no end of its own: callers must be sure that a loose cell fits.
    const auto findCell = [&](auto isWanted) {
        int cell = 0;
        while (board.m_MyMap[cell].isFix || !isWanted(cell)) ++cell;
        return cell;
    };
    // Only a swap ends a selection.
    if (game.LastClick >= 0) tap(findCell([&](int cell) { return cell != game.LastClick; }));

    const PipePlan plan(game);
    const auto isSettled = [&](int cell) { return plan.At(cell) == board.m_MyMap[cell].m_Pass; };
    for (int cell = 0; cell < board.grid.Count(); ++cell) {
        if (!plan.At(cell) || isSettled(cell) || !game.AcceptsInput()) continue;
        // Such a cell exists: the plan uses no more pieces of a shape than there are loose ones,
        // and settled cells hold only their own share. Leaving settled cells alone keeps finished
        // work in place.
        tap(findCell([&](int other) { return !isSettled(other) && board.m_MyMap[other].m_Pass == plan.At(cell); }));
        tap(cell);
    }
}

/// Tries every number of bridges over the gaps from `next` on.
bool PlanBridges(Bridges::Board& plan, const List<Bridges::Gap>& gaps, int next, int mostPerGap) {
    if (next == gaps.Count()) return plan.IsSolved();
    const Bridges::Gap& gap = gaps[next];
    const auto lacks = [&](Cell island) { return plan.At(island).MaxBridge - plan.At(island).GetCurrentAllLinkNum(); };
    const auto isSpanned = [&](Cell water) { return plan.At(water).State != Bridges::Span::None; };
    const auto touchesOrigin = [&](const Bridges::Gap& other) { return other.origin == gap.origin; };
    // Once the last gap that starts at an island is decided, the island must have all its bridges.
    // This holds only if gaps ending at an island come before those starting from it, so the order
    // of the list matters.
    const bool isLastChance = std::none_of(gaps.begin() + next + 1, gaps.end(), touchesOrigin);
    // A gap that is already crossed gets no bridge. Otherwise, with 2 allowed per gap, 3 lacking
    // at the origin and 1 at the end, at most 1 is tried.
    const int most =
        std::ranges::any_of(gap.water, isSpanned) ? 0 : std::min({mostPerGap, lacks(gap.origin), lacks(gap.end)});

    // The plan is changed in place, one more bridge per turn of the loop. Failure restores this
    // copy, while success leaves the answer in the caller's board.
    const Bridges::Board before = plan;
    for (int count = 0; count <= most; ++count) {
        if (count > 0) plan.Link(gap);
        if (isLastChance && lacks(gap.origin) > 0) continue;
        if (PlanBridges(plan, gaps, next + 1, mostPerGap)) return true;
    }
    plan = before;
    return false;
}

void SolveBridges(Player& player, BridgeGame& game) {
    // The search works on an emptied copy, so bridges already on the real board do not influence
    // it.
    Bridges::Board plan = game.Board();
    plan.Clear();
    List<Bridges::Gap> gaps;
    for (int index = 0; index < plan.Shape().Count(); ++index) {
        const Cell cell = plan.Shape().CellOf(index);
        for (const bool horizontal : {true, false}) {
            if (plan.At(cell).isroad) continue;
            if (const auto gap = plan.GapAt(cell, horizontal)) gaps.push_back(*gap);
        }
    }
    // This has to come before the gaps are reordered below, because the search relies on their
    // order by origin.
    if (!PlanBridges(plan, gaps, 0, game.PPMaxBridge)) Fail("the islands of {} cannot be served", game.Label());

    // Wrong bridges go first, as they may lie across right ones.
    std::ranges::stable_partition(gaps, [&](const Bridges::Gap& gap) { return plan.BridgesOver(gap) == 0; });
    for (const Bridges::Gap& gap : gaps) {
        const Vec2 pitch(game.m_Spacing);
        // The tap falls in the quarter of the origin's cell that stands for the gap's direction:
        // with pitch 100, at (75, -25) for a horizontal gap and (25, -75) for a vertical one.
        const Vec2 within = gap.IsHorizontal() ? Vec2(0.75f, -0.25f) : Vec2(0.25f, -0.75f);
        for (int taps = 0; taps < game.PPMaxBridge && game.Board().BridgesOver(gap) != plan.BridgesOver(gap); ++taps) {
            TapAt(player, game, *game.m_OriginPos, OffsetOf(gap.origin, pitch) + pitch * within);
        }
    }
}

struct BlockMove {
    Cell from, to;
};

/// Keeps the pointer ahead of the block, and never still, until the block is over the cell.
void SlideBlock(Player& player, LinkGame1& game, BlockMove move) {
    constexpr int kMostFrames = 2000;
    const auto blocks = game.GetObject().GetAllInChildren<LinkGame1Drag>();
    // Blocks are told apart by their home cell, which must match the cell that the search moved
    // from.
    const auto found = std::ranges::find(blocks, move.from, [](const auto& block) { return block->Home(); });
    if (found == blocks.end()) Fail("{} has no block at {},{}", game.Label(), move.from.row, move.from.column);
    const LinkGame1Drag& block = **found;
    Object& picture = block.GetObject();
    player.WaitUntil([&] { return !Tweens::IsTweening(picture); }, 1, "a block to settle");
    if (!AwaitReach(player, game, picture)) return;

    const Vec2 way = Normalized(game.CentreOf(move.to) - game.CentreOf(move.from));
    player.Press(Player::PointOn(picture));
    for (int frame = 0; block.Under() != move.to; ++frame) {
        if (frame == kMostFrames) Fail("{} does not slide", picture.Path());
        // With a DeadZone of 10 and a spacing of 80, the lead goes 50, 51, 50 and so on. It is
        // measured from where the block is now, so the target moves on with it.
        const float lead = game.DeadZone + game.m_Spacing / 2 + static_cast<float>(frame % 2);
        player.Move(OnScreen(*picture.Parent(), picture.LocalPosition() + way * lead));
    }
    player.Release();
}

void SolveLinks(Player& player, LinkGame1& game) {
    constexpr int kMovesPerLink = 6;
    const auto expand = [](const Links::Board& board, const auto& offer) {
        for (int index = 0; index < board.grid.Count(); ++index) {
            if (!board.m_Map[index].IsBlock()) continue;
            const Cell from = board.grid.CellOf(index);
            for (const Cell step : kSideSteps) {
                // Every free cell along the line is a move of its own, so a block with three free
                // cells beside it offers three. The first cell that is not free ends the slide, as
                // blocks cannot jump.
                for (Cell to = from + step; board.IsFree(to); to = to + step) {
                    Links::Board next = board;
                    next.Move(from, to);
                    offer(BlockMove{from, to}, next);
                }
            }
        }
    };
    const auto isGoal = [&](const Links::Board& board) { return game.EndsAtExit(game.ChainOn(board)); };
    // A longer chain rates lower, by 6 a link: 3 links give -18 and 4 give -24.
    const auto estimate = [&](const Links::Board& board) { return -kMovesPerLink * game.ChainOn(board).Count(); };
    for (const BlockMove move : GuidedWay<BlockMove>(game.Board(), expand, isGoal, estimate)) {
        if (game.AcceptsInput()) SlideBlock(player, game, move);
    }
}

/// The taps in the top row decide all others: a wrong light can then be mended only from the cell below it.
std::optional<List<int>> ChaseLights(const GridGame1& game, unsigned topRow) {
    const Grid grid = game.Shape();
    List<int> map = game.m_Map, taps;
    for (int cell = 0; cell < grid.Count(); ++cell) {
        const int above = cell - grid.columns;
        // In the top row, bit n of topRow says whether cell n is tapped: 5 taps cells 0 and 2.
        // Further down, a cell is tapped when the one above is still wrong. Nothing below can mend
        // the last row, so the comparison at the end decides.
        if (above < 0 ? (topRow >> cell & 1) == 0 : map[above] == game.m_KeyMap[above]) continue;
        Lights::Tap(grid, map, grid.CellOf(cell));
        taps.push_back(cell);
    }
    return map == game.m_KeyMap ? std::optional(taps) : std::nullopt;
}

void SolveLights(Player& player, GridGame1& game) {
    // Three columns make 8 top rows to try.
    for (unsigned topRow = 0; topRow < 1u << game.m_Col; ++topRow) {
        const std::optional<List<int>> taps = ChaseLights(game, topRow);
        if (!taps) continue;
        // An empty list means that the lights already match the key. Tapping cell 0 twice then
        // brings them back to the same state, but gives the game taps to respond to.
        for (const int cell : taps->empty() ? List<int>{0, 0} : *taps) {
            player.WaitUntil([&] { return game.cantouch; }, 1, "the lights to take a tap");
            TapTrigger(player, game, cell);
        }
        return;
    }
    Fail("no taps make the key of {}", game.Label());
}

void SolveTiles(Player& player, PuzzleGame1& game) {
    // Multiplying the distance makes the search favour boards that look nearly done, so the way it
    // finds need not be the shortest. Two tiles that are 2 steps off each rate 12 instead of 4.
    constexpr int kBoldness = 3;
    const Grid grid = game.Shape();
    const auto expand = [&](const List<int>& map, const auto& offer) {
        for (int index = 0; index < grid.Count(); ++index) {
            const Cell cell = grid.CellOf(index);
            const std::optional<int> side = Tiles::SlideSide(grid, map, cell);
            if (map[index] == Tiles::kEmpty || !side) continue;
            List<int> next = map;
            std::swap(next[index], next[grid.IndexOf(cell + kSideSteps[*side])]);
            // A move is named by the tile's number and not by its cell, since that number is also
            // the index of its trigger, wherever the tile lies.
            offer(map[index], next);
        }
    };
    const auto estimate = [&](const List<int>& map) {
        int steps = 0;
        for (int index = 0; index < grid.Count(); ++index) {
            // Each move shifts a tile and the empty place together, so counting both would rate
            // one step twice.
            if (map[index] == Tiles::kEmpty) continue;
            steps += StepsBetween(grid.CellOf(index), grid.CellOf(game.m_KeyMap.IndexOf(map[index])));
        }
        return kBoldness * steps;
    };
    const auto isGoal = [&](const List<int>& map) { return map == game.m_KeyMap; };
    for (const int tile : GuidedWay<int>(game.m_MyKey, expand, isGoal, estimate)) {
        TapTrigger(player, game, tile);
        player.WaitUntil([&] { return !Tweens::IsTweening(game.m_Triggers[tile]->GetObject()); }, 1, "a tile to rest");
    }
}

}  // namespace

// CodeSolvers.cpp has a SolveLights as well. The unnamed namespaces keep the two apart.
void AddGridGameSolvers() {
    Solvers::Add(SolvePipes);
    Solvers::Add(SolveBridges);
    Solvers::Add(SolveLinks);
    Solvers::Add(SolveLights);
    Solvers::Add(SolveTiles);
}

}  // namespace Quenby
