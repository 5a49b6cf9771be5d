/*
 * Runs a puzzle in which dropped pieces light the key cells beside them. The start of a drag
 * records where the piece came from; its end turns the drop point into a cell, updates the marks
 * in `m_KeyMap`, recolours the keys and tests for the solution. The marks decide the outcome, and
 * the pictures only follow them. Once solved, the pieces fall, rewards are given and two
 * operations run, one on each side of the closing of the close-up.
 */
#include "chapters/m1/locks/LockActivateGame.h"

#include "chapters/m1/locks/DragBtn.h"
#include "core/audio/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/scene/PopMgr.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

using Mark = ActivationGrid::Mark;

// Clamping keeps each result inside the grid: the left neighbour of (0, 2) is (0, 2) again. A key
// at the edge then meets its own key mark, which is not a piece, so it cannot light itself.
std::array<ActivationGrid::Cell, 4> ActivationGrid::Neighbours(Cell cell) const {
    return {Clamp(cell + Cell(-1, 0)), Clamp(cell + Cell(0, -1)), Clamp(cell + Cell(1, 0)), Clamp(cell + Cell(0, 1))};
}

int ActivationGrid::IndexOf(Cell cell) const {
    // Without this test a column past the end would quietly land in the next row: with 4 columns,
    // (4, 0) would give index 4, which is cell (0, 1).
    if (!Contains(cell)) Fail("the grid has no column {}, row {}", cell.x, cell.y);
    return cell.y * m_Size.x + cell.x;
}

void LockActivateGame::KeyInfo::Describe(Class<KeyInfo>& c) {
    c.Field("m_Key", &KeyInfo::m_Key).Field("Posx", &KeyInfo::Posx).Field("Posy", &KeyInfo::Posy);
}

void LockActivateGame::Describe(Class<LockActivateGame, LockBase>& c) {
    c.Field("m_StartPos", &LockActivateGame::m_StartPos)
        .Field("m_Col", &LockActivateGame::m_Col)
        .Field("m_Row", &LockActivateGame::m_Row)
        .Field("m_ColDis", &LockActivateGame::m_ColDis)
        .Field("m_RowDis", &LockActivateGame::m_RowDis)
        .Field("m_MaxNum", &LockActivateGame::m_MaxNum)
        .Field("m_TriggersImg", &LockActivateGame::m_TriggersImg)
        .Field("m_LightOn", &LockActivateGame::m_LightOn)
        .Field("m_LightOff", &LockActivateGame::m_LightOff)
        .Field("m_Key", &LockActivateGame::m_Key)
        .Field("m_CompleteOperations", &LockActivateGame::m_CompleteOperations)
        .Method("Btn_ReStart", &LockActivateGame::Btn_ReStart);
}

void LockActivateGame::CloseInit() {
    // A size of 0 would give the grid's clamp an upper bound of -1, below its lower bound, so the
    // sizes are checked before the grid is built.
    RequirePositive(m_Col, "m_Col");
    RequirePositive(m_Row, "m_Row");
    ClearGrid();
    for (int piece = 0; piece < m_Triggers.Count(); ++piece) {
        // Read before any drag can move the piece, because `ReStart` puts it back here. The list
        // runs parallel to the triggers.
        m_InitPos.push_back(m_Triggers[piece]->GetObject().AnchoredPosition());
        DragBtn& handle = *m_Triggers[piece]->Get<DragBtn>();
        handle.OnBeginDragEvent.AddListener({this, &LockActivateGame::BeginTrigger});
        handle.onEndDrageEvent.AddListener(
            {this, [this, piece](const PointerEvent& event) { SetTrigger(piece, event.position); }});
    }
}

void LockActivateGame::OpenInit() {
    ColorKeys(Color::White());
    for (const Ref<Image>& piece : m_Triggers) piece->GetObject().SetActive(false);
    LockBase::OpenInit();
    ResumeLinked(*this, m_CompleteOperations);
}

void LockActivateGame::ClearGrid() {
    m_KeyMap = ActivationGrid(m_Col, m_Row);
    for (const KeyInfo& key : m_Key) m_KeyMap.Set(key.Place(), Mark::DarkKey);
}

void LockActivateGame::ColorKeys(Color color) const {
    for (const KeyInfo& key : m_Key) key.m_Key->SetColor(color);
}

LockActivateGame::Cell LockActivateGame::CellAt(Vec2 point) const {
    // Rows count downwards while y falls, hence the negated row height. With cells of 100 by 100
    // and the corner at (0, 0), the point (250, -130) gives (2.5, 1.3) and so cell (2, 1).
    // Rounding down also sends a point just left of the grid to column -1, where truncation would
    // give column 0.
    return glm::floor((point - m_StartPos->AnchoredPosition()) / Vec2(m_ColDis, -m_RowDis));
}

Vec2 LockActivateGame::CenterOf(Cell cell) const {
    // Undoes `CellAt` for the middle of a cell: under the same sizes, cell (2, 1) gives (250,
    // -150).
    return m_StartPos->AnchoredPosition() + (Vec2(cell) + 0.5f) * Vec2(m_ColDis, -m_RowDis);
}

void LockActivateGame::BeginTrigger(Vec2 position) {
    SoundManager::PlayBtnClick();
    // A piece picked up outside the grid gets (-1, -1), which `SetTrigger` finds outside as well
    // and so clears no mark for it.
    const Cell cell = m_KeyMap.Contains(CellAt(position)) ? CellAt(position) : Cell(-1);
    m_TriggerInfo = {position, cell.x, cell.y};
}

void LockActivateGame::SetTrigger(int piece, Vec2 screenPoint) {
    SoundManager::PlayBtnClick();
    Object& dropped = m_Triggers[piece]->GetObject();
    m_NowPos = GetObject().ScreenToLocal(screenPoint);
    // A placed piece still occupies its own cell here. Dropped back on it, the piece counts as
    // refused and returns to `LastPos`, as it does over a key, another piece or the outside.
    if (const Cell cell = CellAt(m_NowPos); m_KeyMap.IsFree(cell)) {
        m_KeyMap.Set(cell, Mark::Piece);
        const Cell left(m_TriggerInfo.Lastx, m_TriggerInfo.Lasty);
        if (m_KeyMap.Contains(left)) m_KeyMap.Set(left, Mark::Empty);
        // Comes after both marks have changed, since one move can light a key and darken another
        // that the piece has left.
        RelightKeys();
        dropped.SetAnchoredPosition(CenterOf(cell));
        m_TriggersImg[piece]->SetSprite(m_LightOn);
    } else {
        dropped.SetAnchoredPosition(m_TriggerInfo.LastPos);
    }
    if (m_KeyMap.IsSolved()) LockOpen();
}

void LockActivateGame::RelightKeys() {
    for (const KeyInfo& key : m_Key) {
        const bool isLit = std::ranges::any_of(m_KeyMap.Neighbours(key.Place()), [this](Cell cell) {
            LogInfo("现在 x:{} y:{}", cell.x, cell.y);
            return m_KeyMap.At(cell) == Mark::Piece;
        });
        // Every key is judged afresh, so one that has lost its last neighbouring piece goes dark
        // again and `IsSolved` turns false.
        m_KeyMap.Set(key.Place(), isLit ? Mark::LitKey : Mark::DarkKey);
        key.m_Key->SetColor(isLit ? Color::White() : kUnlit);
    }
}

void LockActivateGame::ReStart() {
    // The marks are rebuilt from the keys alone, so all cells held by pieces become free.
    // `m_TriggerInfo` may stay as it is, since the next drag overwrites it.
    ClearGrid();
    for (int piece = 0; piece < m_Triggers.Count(); ++piece) {
        m_TriggersImg[piece]->SetSprite(m_LightOff);
        m_Triggers[piece]->GetObject().SetAnchoredPosition(m_InitPos[piece]);
    }
    ColorKeys(kUnlit);
}

void LockActivateGame::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

Routine LockActivateGame::WaitOpen(float seconds) {
    co_await Seconds{seconds};
    LockOpen();
}

void LockActivateGame::PlayOpening() {
    constexpr Vec2 kDrop{0, -900};
    constexpr float kDropTime = 1, kPause = 0.6f;
    for (const Ref<Image>& piece : m_Triggers) {
        Tweens::MoveLocal(piece->GetObject(), piece->GetObject().AnchoredPosition() + kDrop, kDropTime);
    }
    ColorKeys(Color::White());
    // The pause is shorter than the fall of one second, so the operations begin while the pieces
    // are still dropping.
    BlockFor(kPause, Blocker::UI, {this, &LockActivateGame::RunCompleteOperations});
}

void LockActivateGame::RunCompleteOperations() {
    constexpr float kClosingTime = 0.5f;
    GiveRewards();
    // The list must hold at least two operations, as both are taken by index. The second is
    // scheduled only from the callback of the first, after the close-up has been told to close.
    m_CompleteOperations[0]->CompleteTween({this, [this] {
                                                PopMgr::Instance().ClosePop(false);
                                                AfterUnderWay(kClosingTime, KeyOfUndone({m_CompleteOperations[1]}),
                                                              [this] { RunIfUndone(m_CompleteOperations[1]); });
                                            }});
}

}  // namespace Quenby
