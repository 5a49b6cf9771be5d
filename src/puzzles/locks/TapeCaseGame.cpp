/*
 * Lets the player flick tapes across a board and opens when each key cell holds its tape. The game
 * owns the board in m_Map, while each tape holds its row and column, and Rest writes both
 * together. Releasing a drag asks the board for the end cell, plays the slide and then raises
 * OnEndDragEvent, on which the game checks the answer.
 */
#include "puzzles/locks/TapeCaseGame.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kSlideTime = 0.4f;
constexpr float kSlideEnd = 0.41f;

}  // namespace

void TapeCaseGame::Describe(Class<TapeCaseGame, LockBase>& c) {
    c.Field("m_Key", &TapeCaseGame::m_Key)
        .Field("m_CellDis", &TapeCaseGame::m_CellDis)
        .Field("m_MoveDis", &TapeCaseGame::m_MoveDis)
        .Field("m_ZeroPoint", &TapeCaseGame::m_ZeroPoint)
        .Field("m_PreOp", &TapeCaseGame::m_PreOp)
        .Field("m_PreActiveObj", &TapeCaseGame::m_PreActiveObj)
        .Field("m_PreDisObj", &TapeCaseGame::m_PreDisObj)
        .Method("ReStart", &TapeCaseGame::ReStart)
        .Method("Btn_Reset", &TapeCaseGame::Btn_Reset);
}

List<Ref<TapeCaseGameBtn>> TapeCaseGame::Tapes() const {
    List<Ref<TapeCaseGameBtn>> tapes;
    for (const Ref<Image>& trigger : m_Triggers) tapes.push_back(trigger->Get<TapeCaseGameBtn>());
    return tapes;
}

void TapeCaseGame::CloseInit() {
    ReStart();
    for (const auto& tape : Tapes()) tape->OnEndDragEvent.AddListener({this, &TapeCaseGame::CheckVictory});
}

void TapeCaseGame::OpenInit() {
    for (const auto& tape : Tapes()) {
        const auto key = std::ranges::find(m_Key, tape->m_keyIndex, &Key::m_KeyIndex);
        // A tape that no key names is left where it is.
        if (key != m_Key.end()) tape->PlaceAt({key->x, key->y});
    }
    LockBase::OpenInit();
}

void TapeCaseGame::Open() {
    LockBase::Open();
    if (!IsSetAndDone(m_PreOp)) return;
    ActiveObject(m_PreActiveObj, true);
    ActiveObject(m_PreDisObj, false);
}

void TapeCaseGame::ReStart() {
    m_Map = {};
    for (const auto& tape : Tapes()) {
        // InitPos must come first, because Cell then gives the starting cell under which the tape
        // is entered in the emptied board.
        tape->InitPos();
        m_Map[tape->Cell()] = tape->m_keyIndex;
    }
}

void TapeCaseGame::Btn_Reset() {
    SoundManager::PlayBtnClick();
    ReStart();
}

bool TapeCaseGame::IsAnswer(const TapeBoard& board) const {
    // Only the cells named in m_Key are compared; tapes elsewhere do not matter.
    return std::ranges::all_of(m_Key, [&](const Key& key) { return board[{key.x, key.y}] == key.m_KeyIndex; });
}

void TapeCaseGame::CheckVictory() {
    if (IsAnswer(m_Map)) LockOpen();
}

void TapeCaseGameBtn::Describe(Class<TapeCaseGameBtn, Component>& c) {
    c.Field("m_keyIndex", &TapeCaseGameBtn::m_keyIndex)
        .Field("DeadZone", &TapeCaseGameBtn::DeadZone)
        .Field("PosX", &TapeCaseGameBtn::PosX)
        .Field("PosY", &TapeCaseGameBtn::PosY)
        .Field("m_TapeCaseGame", &TapeCaseGameBtn::m_TapeCaseGame)
        .Field("m_NormalImg", &TapeCaseGameBtn::m_NormalImg)
        .Field("m_SelectImg", &TapeCaseGameBtn::m_SelectImg)
        .Field("OnEndDragEvent", &TapeCaseGameBtn::OnEndDragEvent);
}

void TapeCaseGameBtn::Prepare() {
    // The image doubles as the sign that the start has been noted. A second reading after a move
    // would shift the origin of every later position.
    if (myImage) return;
    myImage = Get<Image>();
    m_InitPos = GetObject().AnchoredPosition();
    m_InitPosX = PosX;
    m_InitPosY = PosY;
}

Vec2 TapeCaseGameBtn::PositionOf(TapeBoard::Cell cell) const {
    // Columns run to the right and rows downwards, while y grows upwards. From row 1, column 0
    // with cells of 100, row 0, column 2 lies at (200, 100) from the start.
    return m_InitPos + m_TapeCaseGame->m_CellDis * Vec2(cell.column - m_InitPosY, m_InitPosX - cell.row);
}

void TapeCaseGameBtn::InitPos() {
    Prepare();
    PlaceAt({m_InitPosX, m_InitPosY});
}

void TapeCaseGameBtn::PlaceAt(TapeBoard::Cell cell) {
    Prepare();
    PosX = cell.row;
    PosY = cell.column;
    // A slide still running would pull the tape away from the position set next.
    Tweens::Kill(GetObject());
    GetObject().SetAnchoredPosition(PositionOf(cell));
}

void TapeCaseGameBtn::OnBeginDrag(const PointerEvent& event) {
    m_IsHeld = true;
    // The tape leaves the board while it is held, and Rest enters it again. PosX and PosY keep the
    // old cell, to which a drag cut short returns.
    m_TapeCaseGame->m_Map[Cell()] = TapeBoard::kFree;
    if (m_SelectImg) myImage->SetSprite(m_SelectImg);
    SoundManager::PlayBtnClick();
}

void TapeCaseGameBtn::OnDrag(const PointerEvent& event) {
    const Vec2 way = GetObject().Parent()->ScreenToLocal(event.position) - GetObject().LocalPosition();
    if (glm::length(way) <= DeadZone) return;
    // The larger part of the offset decides, and a tie goes to the vertical: (30, -50) gives Down.
    if (std::abs(way.x) > std::abs(way.y)) {
        dir = way.x > 0 ? TapeBoard::Right : TapeBoard::Left;
    } else {
        dir = way.y > 0 ? TapeBoard::Up : TapeBoard::Down;
    }
}

void TapeCaseGameBtn::OnEndDrag(const PointerEvent& event) {
    // OnDisable may have put the tape down already, and then there is nothing left to slide.
    if (!m_IsHeld) return;
    myImage->SetRaycastTarget(false);
    // The board and the cell take the result at once; only the picture follows, with taps off
    // until it arrives.
    Rest(m_TapeCaseGame->m_Map.Slide(Cell(), dir));
    Tweens::MoveAnchored(GetObject(), PositionOf(Cell()), kSlideTime);
    After(kSlideEnd, [this] {
        OnEndDragEvent.Invoke();
        // Input is read after the event, because the listener may have opened the lock.
        myImage->SetRaycastTarget(m_TapeCaseGame->AcceptsInput());
        LogInfo("end");
    });
}

void TapeCaseGameBtn::OnDisable() {
    // A drag that is cut short gets no end.
    if (m_IsHeld && m_TapeCaseGame) Rest(Cell());
}

void TapeCaseGameBtn::Rest(TapeBoard::Cell cell) {
    m_IsHeld = false;
    PosX = cell.row;
    PosY = cell.column;
    m_TapeCaseGame->m_Map[cell] = m_keyIndex;
    if (m_NormalImg && myImage) myImage->SetSprite(m_NormalImg);
}

}  // namespace Quenby
