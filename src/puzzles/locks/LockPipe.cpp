/*
 * Runs a board of pipe pieces that are turned until the routes in m_key all connect. m_Field
 * decides what connects and the images only show it, so a turn has to be made in both. A tap goes
 * through RotatePipe and a restart through TurnAtOnce, and both end in CheckVictory. A lock that
 * is already open gets a new board, turned to the answer.
 */
#include "puzzles/locks/LockPipe.h"

#include "core/audio/SoundManager.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kQuarterTurn = -90;
constexpr float kTurnTime = 0.2f;
constexpr float kRewardDelay = 1.2f;

}  // namespace

void LockPipe::Describe(Class<LockPipe, LockBase>& c) {
    c.Field("m_PassWater", &LockPipe::m_PassWater)
        .Field("PipeImages", &LockPipe::PipeImages)
        .Field("m_Row", &LockPipe::m_Row)
        .Field("m_Col", &LockPipe::m_Col)
        .Field("m_key", &LockPipe::m_key)
        .Field("m_Pre", &LockPipe::m_Pre)
        .Field("m_PoolOp", &LockPipe::m_PoolOp)
        .Method("ReStart", &LockPipe::ReStart)
        .Method("Btn_ReStart", &LockPipe::Btn_ReStart);
}

void LockPipe::MakePieces() {
    Object& board = RequireChild(GetObject(), "PipeGameBg");
    m_Triggers.clear();
    const List<Ref<Object>> pieces = MakeChapter1Pieces("Pipe", board, PipeField::kPieces * PipeField::kPieces);
    for (int piece = 0; piece < pieces.Count(); ++piece) {
        m_Triggers.push_back(pieces[piece]->Get<Image>());
        m_Triggers.back()->SetSprite(PipeImages[static_cast<int>(PipeField::TypeAt(PipeField::CellOf(piece)))]);
    }
}

void LockPipe::CloseInit() {
    MakePieces();
    for (int piece = 0; piece < m_Triggers.Count(); ++piece) {
        const Pos cell = PipeField::CellOf(piece);
        // The number passed on is a cell of the field, not an index in m_Triggers. If kSide were
        // 8, cell (2, 3) would give 2 * 8 + 3 = 19, and Btn_TriggerClick would get back 19 / 8 = 2
        // and 19 % 8 = 3.
        WireTrigger(m_Triggers[piece], {this, [this, cell] { Btn_TriggerClick(cell.x * PipeField::kSide + cell.y); }});
    }
    ReStart();
}

void LockPipe::OpenInit() {
    MakePieces();
    // Without an answer the list is empty and the pieces stay unturned.
    const List<int> turns = m_Field.FindTurns(m_key).value_or(List<int>{});
    for (int piece = 0; piece < turns.Count(); ++piece) TurnAtOnce(piece, turns[piece]);
    ShowWater();
    LockBase::OpenInit();
    ResumeLinked(*this, PrepareOperations());
}

void LockPipe::TurnAtOnce(int piece, int quarterTurns) {
    m_Field.Turn(PipeField::CellOf(piece), quarterTurns);
    Object& picture = m_Triggers[piece]->GetObject();
    // Rotate adds to the present angle, so a turn under way has to end first, or the picture would
    // no longer match the field.
    Tweens::Complete(picture);
    picture.Rotate(kQuarterTurn * static_cast<float>(quarterTurns));
}

void LockPipe::ReStart() {
    for (int piece = 0; piece < m_Triggers.Count(); ++piece) {
        TurnAtOnce(piece, Random::Range(0, int{PipePointInfo::SideCount}));
    }
    // The random turns may happen to connect all the routes, and then the lock opens at once.
    CheckVictory();
}

void LockPipe::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void LockPipe::Btn_TriggerClick(int cell) {
    SoundManager::PlayBtnClick();
    RotatePipe(cell / PipeField::kSide, cell % PipeField::kSide);
    CheckVictory();
}

void LockPipe::RotatePipe(int x, int y) {
    m_Field.Turn({x, y}, 1);
    const Ref<Image> piece = m_Triggers[PipeField::PieceAt({x, y})];
    // The piece takes no taps until its picture has turned. The field has turned already, so
    // CheckVictory need not wait.
    piece->SetRaycastTarget(false);
    Tweens::Rotate(piece->GetObject(), kQuarterTurn, kTurnTime, Turn::Added).OnComplete({this, [this, piece] {
                                                                                             piece->SetRaycastTarget(
                                                                                                 AcceptsInput());
                                                                                         }});
}

void LockPipe::CheckVictory() {
    int connected = 0;
    for (int route = 0; route < m_key.Count(); ++route) {
        if (!m_Field.Connects(m_key[route])) continue;
        LogInfo("第{}条路通了", route);
        ++connected;
    }
    if (connected < m_key.Count()) return;
    LockOpen();
    LogInfo("成了!");
}

void LockPipe::ShowWater() {
    for (const Ref<Image>& water : m_PassWater) water->GetObject().SetActive(true);
}

void LockPipe::PlayOpening() {
    // The last piece tapped needs kTurnTime to finish turning. The water then shows for 1.2 - 0.2
    // = 1 second before the rewards.
    After(kTurnTime, &LockPipe::ShowWater);
    After(kRewardDelay, [this] {
        GiveRewards();
        for (const auto& operation : PrepareOperations()) operation->DoCompleteTween();
    });
}

Operations LockPipe::PrepareOperations() {
    Operations operations;
    const bool fillsPool = IsSetAndDone(m_Pre);
    if (fillsPool) operations.push_back(m_PoolOp);
    if (m_Operations.empty()) return operations;
    // This edits the operation itself, not a copy for this list, so it has to happen before the
    // caller completes or resumes it.
    if (fillsPool) m_Operations.front()->m_EndChat.clear();
    operations.push_back(m_Operations.front());
    return operations;
}

}  // namespace Quenby
