/*
 * Runs a puzzle in which the pieces of a pipe board trade places in pairs until the listed ways
 * are connected. The current order lives in m_Board, while m_Imgs keeps the pictures in the order
 * of their home cells; a piece's index leads from the one to the other wherever the piece lies.
 * CloseInit builds both, and must do so before a deal or a tap. The first tap selects through
 * LastClick, the second swaps the pieces in the model at once, and the win is tested when the
 * pictures have arrived.
 */
#include "puzzles/minigames/PipeGame2.h"

#include "engine/tween/Tweens.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {
namespace {

constexpr float kQuarterTurn = -90;
constexpr float kLiftedScale = 1.25f, kLiftTime = 0.2f, kMoveTime = 0.4f;
constexpr float kSelectedScale = 0.85f;
constexpr int kMostDeals = 32;

}  // namespace

void PipeGame2::Describe(Class<PipeGame2, LockBase>& c) {
    c.Field("m_Col", &PipeGame2::m_Col)
        .Field("m_Row", &PipeGame2::m_Row)
        .Field("m_Obj", &PipeGame2::m_Obj)
        .Field("m_Container", &PipeGame2::m_Container)
        .Field("m_Origin", &PipeGame2::m_Origin)
        .Field("m_Origin2", &PipeGame2::m_Origin2)
        .Field("m_Spacing", &PipeGame2::m_Spacing)
        .Field("m_Sprs", &PipeGame2::m_Sprs)
        .Field("m_Key", &PipeGame2::m_Key)
        .Field("m_FixPos", &PipeGame2::m_FixPos)
        .Field("m_InitPipe", &PipeGame2::m_InitPipe)
        .Field("m_InitRotate", &PipeGame2::m_InitRotate)
        .Field("m_TriggerSoundName", &PipeGame2::m_TriggerSoundName, Names::Sound)
        .Field("m_CompleteChatID", &PipeGame2::m_CompleteChatID, Names::Paragraph)
        .Method("ReStart", &PipeGame2::ReStart);
}

void PipeGame2::CloseInit() {
    m_Board.grid = {m_Row, m_Col};
    for (int cell = 0; cell < m_Board.grid.Count(); ++cell) {
        // Both lists need an entry for each cell. The loop goes in cell order, so a piece's index
        // is also the position of its picture in m_Imgs.
        Pipes::PipeInfo& piece = m_Board.m_MyMap.emplace_back(cell, m_InitPipe[cell], m_InitRotate[cell]);
        piece.isFix = m_FixPos.Contains(cell);
        if (piece.isFix) LogInfo("障碍 : {},{}", cell / m_Col, cell % m_Col);

        Object& picture = Spawn(m_Obj, m_Container);
        picture.SetAngle(kQuarterTurn * static_cast<float>(m_InitRotate[cell]));
        m_Imgs.push_back(picture.Get<Image>());
        m_Imgs.back()->SetSprite(m_Sprs[m_InitPipe[cell]]);
    }
    ReStart();
    // Opens at once if no deal broke the connection, as with an empty m_Key, for which ConnectsAll
    // is true.
    CheckVictory();
}

void PipeGame2::ReStart() {
    if (!AcceptsInput()) return;
    // Puzzles are set up when their chapter opens, where a lucky deal would pay for a room not yet seen.
    for (int deals = 0; deals < kMostDeals; ++deals) {
        m_Board.Deal();
        if (!m_Board.ConnectsAll(m_Key)) break;
    }
    LastClick = -1;
    for (int cell = 0; cell < m_Board.grid.Count(); ++cell) {
        PictureIn(cell).SetAnchoredPosition(PlaceOf(cell));
        PictureIn(cell).SetScale(1);
    }
}

Vec2 PipeGame2::PlaceOf(int cell) const {
    return m_Origin->AnchoredPosition() + OffsetOf(m_Board.grid.CellOf(cell), Vec2(m_Spacing));
}

void PipeGame2::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Cell tapped = CellAt(m_Origin2->ScreenToLocal(event.position), m_Spacing);
    if (!m_Board.grid.Contains(tapped)) return;
    PlayEffectIfSet(m_TriggerSoundName);

    const int cell = m_Board.grid.IndexOf(tapped);
    if (m_Board.m_MyMap[cell].isFix) return;
    if (LastClick == -1 || LastClick == cell) {
        LastClick = cell;
        PictureIn(cell).SetScale(kSelectedScale);
        return;
    }
    const int selected = std::exchange(LastClick, -1);
    // The model changes before the pictures move, so PictureIn(cell) now gives the piece that came
    // from the other cell, and PlaceOf(cell) is where it must go.
    std::swap(m_Board.m_MyMap[cell], m_Board.m_MyMap[selected]);
    SetCanUITouch(false);
    PipeMoveAnim(cell, {});
    // Both sequences last 0.2 + 0.4 + 0.2 = 0.8 seconds, so one callback serves for the pair.
    PipeMoveAnim(selected, {this, [this] {
                                SetCanUITouch(true);
                                CheckVictory();
                            }});
}

void PipeGame2::PipeMoveAnim(int cell, Action finished) {
    Object& picture = PictureIn(cell);
    picture.SetAsLastSibling();
    Tweens::NewSequence(picture)
        .Append(Tweens::Scale(picture, kLiftedScale, kLiftTime))
        .Append(Tweens::MoveAnchored(picture, PlaceOf(cell), kMoveTime))
        .Append(Tweens::Scale(picture, 1.f, kLiftTime))
        .OnComplete(std::move(finished));
}

void PipeGame2::CheckVictory() {
    if (m_Board.ConnectsAll(m_Key)) LockOpen();
}

void PipeGame2::PlayOpening() {
    GiveRewards();
    StartChatIfSet(m_CompleteChatID);
}

}  // namespace Quenby
