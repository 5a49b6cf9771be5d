/*
 * Lets blocks slide about a grid until they join the entrance to the exit. The game owns the board
 * and the rules, while each block's LinkGame1Drag follows the pointer and tells the game which
 * cell it left and which it reached. A drag lifts the block with press, slides it along one axis,
 * and ends in PutDown, which records the move on the board and settles the picture on a cell's
 * centre. The chain from the entrance is then traced, and the lock opens if it ends at the exit. A
 * press must be matched by a Move, which makes the block's cell occupied again.
 */
#include "puzzles/minigames/LinkGame1.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {
namespace {

constexpr float kPause = 0.5f;
constexpr float kSettleTime = 0.2f;

void LogChain(const List<Links::Link>& chain) {
    constexpr int kLowerLeft = 7;
    for (int i = 0; i < chain.Count(); ++i) {
        const auto [cell, port] = chain[i];
        const Links::Link next = chain.HasIndex(i + 1) ? chain[i + 1] : Links::Link{cell};
        LogInfo("现在到了{},{}", cell.row, cell.column);
        LogInfo("dir : {}", port);
        if (port == kLowerLeft && next.cell == cell + Cell{1, 0}) LogInfo("咋回事");
        LogInfo("nextdir : {}", next.port);
    }
    if (!chain.empty()) LogInfo("现在的endPosExitDir :{}", chain.back().port);
}

}  // namespace

void LinkGame1::Describe(Class<LinkGame1, LockBase>& c) {
    c.Field("m_Col", &LinkGame1::m_Col)
        .Field("m_Row", &LinkGame1::m_Row)
        .Field("DeadZone", &LinkGame1::DeadZone)
        .Field("m_Spacing", &LinkGame1::m_Spacing)
        .Field("m_Speed", &LinkGame1::m_Speed)
        .Field("m_EnterPos", &LinkGame1::m_EnterPos)
        .Field("m_ExitPos", &LinkGame1::m_ExitPos)
        .Field("m_EnterDir", &LinkGame1::m_EnterDir)
        .Field("m_ExitDir", &LinkGame1::m_ExitDir)
        .Field("m_InitBtn", &LinkGame1::m_InitBtn)
        .Field("m_InitObs", &LinkGame1::m_InitObs)
        .Field("m_Container", &LinkGame1::m_Container)
        .Field("m_Obj", &LinkGame1::m_Obj)
        .Field("m_OriginPos", &LinkGame1::m_OriginPos)
        .Field("m_TriggerSoundName", &LinkGame1::m_TriggerSoundName, Names::Sound)
        .Method("ReStart", &LinkGame1::ReStart)
        .Method("Btn_ReStart", &LinkGame1::Btn_ReStart);
}

void LinkGame1::CloseInit() {
    // Taken before ReStart, which puts back as many blocks as there are places saved here.
    for (const Ref<Image>& block : m_Triggers) m_TriggerInitPos.push_back(block->GetObject().AnchoredPosition());
    for (int cell = 0; m_Obj && cell < m_Col * m_Row; ++cell) Spawn(m_Obj, m_Container);
    ReStart();
}

void LinkGame1::ReStart() {
    m_Board = {{m_Row, m_Col}, m_InitBtn, m_InitObs};
    for (int i = 0; i < m_TriggerInitPos.Count(); ++i) {
        Object& block = m_Triggers[i]->GetObject();
        // A settling move still under way would carry the block off its starting place again.
        Tweens::Kill(block);
        block.SetAnchoredPosition(m_TriggerInitPos[i]);
        block.Get<LinkGame1Drag>()->ReStart();
    }
}

void LinkGame1::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

Vec2 LinkGame1::CentreOf(Cell cell) const {
    // The origin is the board's top left corner, and y is up. With a spacing of 100, cell (1, 2)
    // lies at (200, -100) from it, and its centre at (250, -150).
    return m_OriginPos->AnchoredPosition() + OffsetOf(cell, Vec2(m_Spacing)) + Vec2(m_Spacing, -m_Spacing) / 2.f;
}

void LinkGame1::Move(Cell from, Cell to) {
    // Comes before the early return, so that a block put back where it was picked up blocks its
    // cell again.
    m_Board.At(from).isObstacle = true;
    if (from == to) return;
    m_Board.Move(from, to);
    PlayEffectIfSet(m_TriggerSoundName);
}

bool LinkGame1::CheckObs(Cell cell) const {
    if (!m_Board.grid.Contains(cell)) LogInfo("2");
    return !m_Board.IsFree(cell);
}

List<Links::Link> LinkGame1::ChainOn(const Links::Board& board) const {
    return board.Trace({m_EnterPos.Place(), m_EnterDir}, m_Triggers.Count());
}

bool LinkGame1::EndsAtExit(const List<Links::Link>& chain) const {
    // The chain has to stop at the exit, through the side opposite m_ExitDir; passing through that
    // cell on the way does not count.
    return !chain.empty() && chain.back() == Links::Link{m_ExitPos.Place(), Links::Opposite(m_ExitDir)};
}

void LinkGame1::CheckVictory() {
    const List<Links::Link> chain = ChainOn(m_Board);
    LogChain(chain);
    if (EndsAtExit(chain)) OpenAfter(kPause, Blocker::UI);
}

void LinkGame1Drag::Describe(Class<LinkGame1Drag, DragBase>& c) {
    c.Field("PosX", &LinkGame1Drag::PosX).Field("PosY", &LinkGame1Drag::PosY).Field("m_Game", &LinkGame1Drag::m_Game);
}

void LinkGame1Drag::Init() {
    DragBase::Init();
    if (!m_Game) m_Game = GetObject().GetInParent<LinkGame1>();
}

void LinkGame1Drag::ReStart() {
    // PosX gives the row and PosY the column.
    m_Home = m_Under = {PosX, PosY};
    m_IsHeld = false;
    isfirst = true;
}

void LinkGame1Drag::OnBeginDrag(const PointerEvent& event) {
    // Slides are measured from a cell's centre.
    Tweens::Complete(m_trans);
    // Frees the block's own cell, which would otherwise stand in its way when it slides back.
    m_Game->press(m_Home);
    m_IsHeld = true;
}

void LinkGame1Drag::OnDrag(const PointerEvent& event) {
    const Vec2 towards = PointerInParent(event) - m_trans->LocalPosition();
    LogInfo("1");
    // A restart in mid-drag clears m_IsHeld, so the rest of that drag does nothing. The dead zone
    // keeps the block from trembling once it has caught up with the pointer.
    if (!m_IsHeld || glm::length(towards) < m_Game->DeadZone) return;
    // The first event past the dead zone just picks the axis, by the larger part of the pull; the
    // block moves from the next one on and keeps that axis until it is put down.
    if (std::exchange(isfirst, false)) {
        m_dis = 0;
        ishor = std::abs(towards.x) > std::abs(towards.y);
    } else {
        Slide(towards);
    }
    const Cell under = m_Game->CellUnder(m_trans->AnchoredPosition());
    // Over a cell that is not free, the last free one stays the place to drop into.
    if (m_Game->Board().IsFree(under)) m_Under = under;
}

void LinkGame1Drag::Slide(Vec2 towards) {
    // Positive means right or down: rows grow downwards while y grows upwards, hence the minus
    // here and in the step below.
    const float way = glm::sign(ishor ? towards.x : -towards.y);
    // Tests the cell beyond the one the block has reached, counted from home. With a spacing of
    // 100 and 130 travelled, going on gives 1 + 1 = 2, and turning back gives 1 - 1 = 0, the home
    // cell. The division drops fractions towards zero, so -30 counts as 0 and going on tests cell
    // -1.
    const int cellsAhead = static_cast<int>(m_dis / m_Game->m_Spacing) + static_cast<int>(way);
    if (m_Game->CheckObs(m_Home + (ishor ? Cell{0, cellsAhead} : Cell{cellsAhead, 0}))) return;
    const float step = way * m_Game->m_Speed;
    // The distance keeps its sign and must change together with the position, or the cell tested
    // above would no longer match the picture.
    m_dis += step;
    m_trans->SetAnchoredPosition(m_trans->AnchoredPosition() + (ishor ? Vec2(step, 0) : Vec2(0, -step)));
}

void LinkGame1Drag::OnEndDrag(const PointerEvent& event) {
    if (!m_IsHeld) return;
    // The board must hold the new place before the chain is traced on it.
    PutDown();
    m_Game->CheckVictory();
}

// A drag that is cut short by the close-up's closing has no end, and would leave its cell free for another block.
void LinkGame1Drag::OnDisable() {
    if (!m_IsHeld || !m_Game) return;
    // The block goes back to where the drag began, and victory is not checked.
    m_Under = m_Home;
    PutDown();
}

void LinkGame1Drag::PutDown() {
    // Needs the old home as well as the new one, so m_Home changes after it and before the centre
    // is worked out.
    m_Game->Move(m_Home, m_Under);
    m_Home = m_Under;
    Tweens::MoveAnchored(m_trans, m_Game->CentreOf(m_Home), kSettleTime);
    m_IsHeld = false;
    isfirst = true;
}

}  // namespace Quenby
