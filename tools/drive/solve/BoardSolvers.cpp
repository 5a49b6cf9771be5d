// The locks with pieces on a board, and those that take items.

#include "drive/solve/Moves.h"
#include "drive/solve/Search.h"
#include "drive/solve/Solver.h"
#include "puzzles/locks/LockChessMoveBase.h"
#include "puzzles/locks/LockEscape.h"
#include "puzzles/locks/LockHanoiTowerBase.h"
#include "puzzles/locks/LockJigsawBase.h"
#include "puzzles/locks/LockMazeBase.h"
#include "puzzles/locks/LockPipe.h"
#include "puzzles/locks/LockRotateBox.h"
#include "puzzles/locks/LockSetItemBase.h"
#include "puzzles/locks/TapeCaseGame.h"
#include "puzzles/locks/rules/ChessBoard.h"
#include "puzzles/locks/rules/Turntables.h"

namespace Quenby {
namespace {

// Searches over whole boards: a tap on a cell moves its piece to the one destination the rules
// give it. The way is complete before the first tap, so the lock's own board is read only once.
void SolveChess(Player& player, LockChessMoveBase& lock) {
    const auto expand = [&](const List<int>& board, auto offer) {
        for (int cell = 0; cell < board.Count(); ++cell) {
            const std::optional<int> destination = ChessBoard::Destination(board, lock.m_ColCount, cell);
            if (!destination) continue;
            List<int> next = board;
            std::swap(next[cell], next[*destination]);
            offer(cell, next);
        }
    };
    const auto isGoal = [&](const List<int>& board) { return board == lock.m_Key; };
    for (const int cell : ShortestWay<int>(lock.m_MyKey, expand, isGoal)) TapTrigger(player, lock, cell);
}

void SolveMaze(Player& player, LockMazeBase& lock) {
    // The search starts from the marker's cell, so a missing marker has to be put in first.
    if (!lock.HasMarker()) {
        SelectItem(player, lock.m_SetItemName);
        TapOn(player, lock, lock.m_SetTrigger->GetObject());
    }
    const auto expand = [&](int cell, auto offer) {
        for (int direction = 0; direction < MazePointInfo::DirectionCount; ++direction) {
            if (const auto next = MazeStep(lock.m_MazeInfos, lock.m_ColDount, cell, direction)) offer(direction, *next);
        }
    };
    const auto isGoal = [&](int cell) { return cell == lock.m_FinishIndex; };
    // The maze's triggers are numbered like the directions.
    for (const int direction : ShortestWay<int>(lock.m_NowIndex, expand, isGoal)) TapTrigger(player, lock, direction);
}

void SolveFloor(Player& player, LockEscape& lock) {
    TapUntilOpen(player, lock, [&] {
        // Looked up anew on each call, as the lowest safe tile. The loop has no other end, so the
        // floor needs a safe tile whenever this is asked.
        int tile = 0;
        while (lock.m_Floor.At(tile) != EscapeFloor::Safe) ++tile;
        return tile;
    });
}

/// A tape's position among the triggers, and a direction.
using Flick = std::pair<int, int>;

// A state is the cell of each tape, in the order of Tapes(). The board is rebuilt for each state,
// since a slide is worked out with all the tapes in place.
std::vector<Flick> FindFlicks(const TapeCaseGame& lock) {
    using Cells = List<TapeBoard::Cell>;
    const auto tapes = lock.Tapes();
    const auto boardOf = [&](const Cells& cells) {
        TapeBoard board;
        for (int tape = 0; tape < cells.Count(); ++tape) board[cells[tape]] = tapes[tape]->m_keyIndex;
        return board;
    };
    const auto expand = [&](const Cells& cells, auto offer) {
        const TapeBoard board = boardOf(cells);
        for (int tape = 0; tape < cells.Count(); ++tape) {
            for (int direction = 0; direction < TapeBoard::DirectionCount; ++direction) {
                Cells next = cells;
                next[tape] = board.Slide(cells[tape], direction);
                offer({tape, direction}, next);
            }
        }
    };
    Cells start;
    for (const auto& tape : tapes) start.push_back(tape->Cell());
    return FindWay<Flick>(start, expand, [&](const Cells& cells) { return lock.IsAnswer(boardOf(cells)); });
}

void SolveTapes(Player& player, TapeCaseGame& lock) {
    // Indexed by the direction numbers of TapeBoard::Slide, so the order matters: 0 drags left and
    // 1 drags by +50 in y.
    constexpr Vec2 kFlicks[] = {{-50, 0}, {0, 50}, {50, 0}, {0, -50}};
    // Not every slide can be taken back.
    if (FindFlicks(lock).empty()) PressBound(player, lock, "Btn_Reset");
    // Searched again, because a reset has changed where the tapes start.
    for (const auto& [tape, direction] : FindFlicks(lock)) {
        DragBy(player, lock, lock.m_Triggers[tape]->GetObject(), kFlicks[direction]);
    }
}

// A piece is known by its m_Key, which also serves as its index in m_Parts. The top of a peg is
// the end of its list.
void SolveTower(Player& player, LockHanoiTowerBase& lock) {
    using Stacks = List<List<int>>;
    Stacks start, answer;
    for (const LockHaoiTowerInfo& peg : lock.m_Infos) {
        answer.push_back(peg.m_Key);
        start.emplace_back();
        for (const auto& piece : peg.m_MyKey) start.back().push_back(piece->m_Key);
    }
    const auto expand = [](const Stacks& stacks, auto offer) {
        // Any top piece may go onto any peg; no order of sizes is kept. From {{1, 2}, {}, {}},
        // going from peg 0 to peg 1 offers the move {2, 1} and the stacks {{1}, {2}, {}}.
        for (int from = 0; from < stacks.Count(); ++from) {
            for (int to = 0; to < stacks.Count() && !stacks[from].empty(); ++to) {
                Stacks next = stacks;
                next[from].pop_back();
                // Read from the old stacks, as next has already lost the piece.
                next[to].push_back(stacks[from].back());
                offer({stacks[from].back(), to}, next);
            }
        }
    };
    const auto isGoal = [&](const Stacks& stacks) { return stacks == answer; };
    for (const auto& [part, peg] : ShortestWay<std::pair<int, int>>(start, expand, isGoal)) {
        // The layout puts the last piece in its place.
        player.Step();
        Object& piece = lock.m_Parts[part]->GetObject();
        // The peg's centre in the coordinates of the piece's parent, so that the difference from
        // its position is the drag.
        const Vec2 target = piece.Parent()->ScreenToLocal(lock.m_Infos[peg].m_VerticalLayout->ScreenCenter());
        DragBy(player, lock, piece, target - piece.LocalPosition());
    }
}

// Places the pieces that already lie loose, then brings in the others one by one as items.
void SolveJigsaw(Player& player, LockJigsawBase& lock) {
    // Runs as many rounds as there are pieces, which is enough even if each round frees just one.
    const auto placeLoosePieces = [&] {
        // Each piece that snaps in may uncover another.
        for (int round = 0; round < lock.m_Parts.Count(); ++round) {
            for (const auto& part : lock.m_Parts) {
                Object& piece = part->GetObject();
                if (Player::CanTap(piece)) DragBy(player, lock, piece, part->m_RegionPos - piece.AnchoredPosition());
            }
        }
    };
    AwaitTouch(player);
    placeLoosePieces();
    for (int i = 0; i < lock.m_Parts.Count(); ++i) {
        // Passes over pieces that are in place, and those whose trigger takes hits, which need no
        // item to bring them in.
        if (lock.m_Parts[i]->m_Complete() || lock.m_Parts[i]->m_Trigger->RaycastTarget()) continue;
        SelectItem(player, lock.ItemNameOf(i));
        PressBound(player, lock, "Btn_SetPart");
        placeLoosePieces();
    }
}

void SolveTurntables(Player& player, LockRotateBox& lock) {
    // Moves 0 and 1 turn a table and move 2 is the exchange, hence the <= in the loop below.
    constexpr int kTables = 2, kExchange = kTables;
    const auto expand = [&](const List<int>& slots, auto offer) {
        for (int move = 0; move <= kExchange; ++move) {
            List<int> next = slots;
            move == kExchange ? Turntables::Exchange(next, lock.m_CirNum) : Turntables::Turn(next, lock.m_CirNum, move);
            offer(move, next);
        }
    };
    const auto isGoal = [&](const List<int>& slots) { return slots == lock.m_Key; };
    for (const int move : ShortestWay<int>(lock.m_MyKey, expand, isGoal)) {
        TapOn(player, lock, (move == kExchange ? lock.m_ExchangeTrigger : lock.m_Triggers[move])->GetObject());
    }
}

void SolvePipes(Player& player, LockPipe& lock) {
    const std::optional<List<int>> turns = lock.m_Field.FindTurns(lock.m_key);
    if (!turns) Fail("the routes of {} cannot all be laid", lock.Label());
    for (int piece = 0; piece < turns->Count(); ++piece) {
        // Turns of {0, 2, 1} tap piece 1 twice and piece 2 once.
        for (int turn = 0; turn < (*turns)[piece]; ++turn) TapTrigger(player, lock, piece);
    }
}

void SolveSlots(Player& player, LockSetItemBase& lock) {
    // Slot n is right when it holds n. With {0, 2, kEmpty} this pass taps slot 1 only, to clear
    // the wrong item before any is selected; the next pass then fills slots 1 and 2.
    for (int slot = 0; slot < lock.m_MyKey.Count(); ++slot) {
        if (lock.m_MyKey[slot] != slot && lock.m_MyKey[slot] != LockSetItemBase::kEmpty) TapTrigger(player, lock, slot);
    }
    for (int slot = 0; slot < lock.m_MyKey.Count(); ++slot) {
        if (lock.m_MyKey[slot] == slot) continue;
        SelectItem(player, lock.m_ItemNames[slot]);
        TapTrigger(player, lock, slot);
    }
}

void SolveWall(Player& player, SetWoodBrickOp& lock) {
    AwaitTouch(player);
    for (const std::string& item : Strings(lock.m_ItemList)) {
        SelectItem(player, item);
        TapOn(player, lock, lock.GetObject());
        // The next item is selected only after this wait, as the first was.
        AwaitTouch(player);
    }
}

}  // namespace

// The solvers are local to this file, so one that is not added here cannot be found from outside.
void AddBoardSolvers() {
    Solvers::Add(SolveChess);
    Solvers::Add(SolveMaze);
    Solvers::Add(SolveFloor);
    Solvers::Add(SolveTapes);
    Solvers::Add(SolveTower);
    Solvers::Add(SolveJigsaw);
    Solvers::Add(SolveTurntables);
    Solvers::Add(SolvePipes);
    Solvers::Add(SolveSlots);
    Solvers::Add(SolveWall);
}

}  // namespace Quenby
