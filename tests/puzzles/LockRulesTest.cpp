/*
 * Checks the rule classes of the locks on plain data, without a scene: each test builds a board,
 * maze, ring or pipe field, asks it for a move or a fit and compares the answer. On the chess
 * board and in the maze a cell's index is its row times the number of columns plus its column,
 * which the expected numbers rely on. The tests share no state.
 */
#include <gtest/gtest.h>

#include "puzzles/locks/rules/ChessBoard.h"
#include "puzzles/locks/rules/Maze.h"
#include "puzzles/locks/rules/NotchedRing.h"
#include "puzzles/locks/rules/PipeField.h"
#include "puzzles/locks/rules/TapeBoard.h"

namespace Quenby {
namespace {

TEST(ChessBoard, APieceTakesTheFirstEmptyNeighbourAndNeverWrapsRound) {
    List<int> board{0, 0, 0, 0, 1, 0, 0, 0, 0};
    // Each cell found is blocked at once, so the next pass shows the following choice: right,
    // left, up, up left, up right, down, down left, down right.
    for (const int expected : {5, 3, 1, 0, 2, 7, 6, 8}) {
        EXPECT_EQ(ChessBoard::Destination(board, 3, 4), expected);
        board[expected] = ChessBoard::kBlocked;
    }
    EXPECT_FALSE(ChessBoard::Destination(board, 3, 4));
    // Index 3 is empty and follows index 2 in the list, but with 3 columns it starts the second
    // row, so it is no neighbour.
    EXPECT_FALSE(ChessBoard::Destination({1, 2, 3, 0, 4, 5}, 3, 2));
    EXPECT_FALSE(ChessBoard::Destination({1, 2, 0, 3, 4, 5}, 3, 3));
    EXPECT_FALSE(ChessBoard::Destination({-1, 0}, 2, 0));
}

TEST(Maze, TheEdgeIsAWallWhateverTheCellSays) {
    const List<MazePointInfo> maze(4, {{true, true, true, true}});
    EXPECT_EQ(MazeStep(maze, 2, 1, MazePointInfo::Down), 3);
    EXPECT_FALSE(MazeStep(maze, 2, 1, MazePointInfo::Right));
    EXPECT_FALSE(MazeStep(maze, 2, 1, MazePointInfo::Up));
}

TEST(TapeBoard, ATapeStopsAtAWallOrAnotherTape) {
    using Cell = TapeBoard::Cell;
    TapeBoard board;
    EXPECT_EQ(board.Slide({4, 1}, TapeBoard::Right), (Cell{4, 6}));
    EXPECT_EQ(board.Slide({4, 1}, TapeBoard::Up), (Cell{4, 1}));
    board[{4, 4}] = 2;
    EXPECT_EQ(board.Slide({4, 1}, TapeBoard::Right), (Cell{4, 3}));
}

TEST(NotchedRing, AdmitsABarWhenANotchIsTurnedUnderIt) {
    const CirInfo ring(8, {0, 3, 5});
    // A notch lies under bar 3 when (notch + turn) % 8 is 3: 3 + 0, 0 + 3 and 5 + 6 = 11.
    for (int turn = 0; turn < 8; ++turn) EXPECT_EQ(ring.Admits(3, turn), turn == 0 || turn == 3 || turn == 6) << turn;
}

TEST(PipeField, WaterFollowsOpenSidesToItsOwnOutlet) {
    // Along row 7, after a dip from row 6: the corners at (6, 1), (7, 1), (7, 2), (6, 2), (6, 4) and a cross.
    PipeField field;
    const PipeField::Route route{.KeyStartX = 6, .KeyEndX = 7, .KeyEndY = 8};
    field.Turn({6, 1}, 1);
    field.Turn({7, 1}, 3);
    field.Turn({7, 2}, 2);
    EXPECT_FALSE(field.Connects(route));
    field.Turn({6, 4}, 1);
    EXPECT_TRUE(field.Connects(route));
    EXPECT_FALSE(field.Connects({.KeyStartX = 6, .KeyEndX = 6, .KeyEndY = 8}));
    field.Turn({7, 6}, 1);
    EXPECT_FALSE(field.Connects(route));
}

TEST(PipeField, TheTurnsThatAreFoundConnectTheRoute) {
    int layable = 0;
    for (int from = 1; from <= PipeField::kPieces; ++from) {
        for (int to = 1; to <= PipeField::kPieces; ++to) {
            const PipeField::Route route{.KeyStartX = from, .KeyEndX = to, .KeyEndY = 8};
            PipeField field;
            const auto turns = field.FindTurns({route});
            if (!turns) continue;
            for (int piece = 0; piece < turns->Count(); ++piece) field.Turn(PipeField::CellOf(piece), (*turns)[piece]);
            EXPECT_TRUE(field.Connects(route)) << from << " to " << to;
            ++layable;
        }
    }
    // Routes without an answer are skipped above, so this count keeps a search that gives up too
    // often from passing.
    EXPECT_EQ(layable, 49);
}

}  // namespace
}  // namespace Quenby
