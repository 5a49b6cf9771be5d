/*
 * Shows the bridge board and turns taps into bridges. CloseInit builds the rules' board and spawns
 * an island picture and two lines for each cell, in the same order, so one cell index serves all
 * three lists. A tap is turned into a cell, then into a gap, which the board links or clears. Only
 * that gap's line is then redrawn, and the board is checked for a solution.
 */
#include "puzzles/minigames/BridgeGame.h"

#include "core/audio/SoundManager.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {
namespace {

constexpr float kDownwards = -90;
constexpr float kPause = 0.5f;

}  // namespace

void BridgeGame::Describe(Class<BridgeGame, LockBase>& c) {
    c.Field("m_Islands", &BridgeGame::m_Islands)
        .Field("m_col", &BridgeGame::m_col)
        .Field("m_row", &BridgeGame::m_row)
        .Field("PPMaxBridge", &BridgeGame::PPMaxBridge)
        .Field("m_ImgWidth", &BridgeGame::m_ImgWidth)
        .Field("m_Spacing", &BridgeGame::m_Spacing)
        .Field("lineSprs", &BridgeGame::lineSprs)
        .Field("lineWidth", &BridgeGame::lineWidth)
        .Field("m_OriginPos", &BridgeGame::m_OriginPos)
        .Field("m_IslandSpr", &BridgeGame::m_IslandSpr)
        .Field("m_IslandObj", &BridgeGame::m_IslandObj)
        .Field("m_LineObj", &BridgeGame::m_LineObj)
        .Field("m_Container", &BridgeGame::m_Container)
        .Field("m_LineContainer", &BridgeGame::m_LineContainer)
        .Method("ReStart", &BridgeGame::ReStart)
        .Method("Btn_ReStart", &BridgeGame::Btn_ReStart);
}

void BridgeGame::CloseInit() {
    LockBase::CloseInit();
    const Grid grid{m_row, m_col};
    m_Board = {grid, m_Islands, PPMaxBridge};
    for (int index = 0; index < grid.Count(); ++index) {
        m_Trans.push_back(Spawn(m_IslandObj, m_Container));
        const Ref<Image> picture = m_Trans.back()->GetInChildren<Image>();
        picture->GetObject().SetSize(Vec2(m_ImgWidth));
        if (const Bridges::IslandInfo& info = m_Board.At(grid.CellOf(index)); !info.isroad) {
            // An island that needs 3 bridges takes picture 2. The index cannot fall below 0,
            // because the board leaves entries without a need as water.
            picture->SetSprite(m_IslandSpr[info.MaxBridge - 1]);
            picture->SetEnabled(true);
        }

        // Each cell gets both lines, though a line shows only at the cell where its gap begins.
        // Their order in the model decides which is across.
        const Images lines = Spawn(m_LineObj, m_LineContainer).GetAllInChildren<Image>();
        m_LinesHor.push_back(lines[0]);
        m_LinesVer.push_back(lines[1]);
    }
    ReStart();
}

void BridgeGame::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Vec2 offset = m_OriginPos->ScreenToLocal(event.position);
    const Cell cell = CellAt(offset, m_Spacing);
    LogInfo("点击的(x,y) = {} , {}", cell.row, cell.column);
    if (!m_Board.Shape().Contains(cell)) return;

    // Where two gaps meet, the cell's diagonal decides: above it is across, below it is down.
    const Vec2 within = offset - OffsetOf(cell, Vec2(m_Spacing));
    // The y axis points up, so it is negated: (30, -10) gives 10 < 30 and tries across first,
    // while (10, -30) tries down first.
    const bool horizontalFirst = -within.y < within.x;
    std::optional<Bridges::Gap> gap = m_Board.GapAt(cell, horizontalFirst);
    // The other direction is a fallback, so a tap on water with just one usable gap works on
    // either side of the diagonal.
    if (!gap) gap = m_Board.GapAt(cell, !horizontalFirst);
    if (gap) linkBridge(*gap, cell);
}

void BridgeGame::linkBridge(const Bridges::Gap& gap, Cell tapped) {
    LogInfo("这个是{},{}", gap.origin.row, gap.origin.column);
    m_Board.Link(gap);
    // Right after a link, a count of 0 means that the gap was full and has been cleared. The
    // counting below serves the log alone.
    if (m_Board.BridgesOver(gap) == 0) {
        const auto ahead = std::ranges::count_if(gap.water, [tapped](Cell cell) { return cell > tapped; });
        LogInfo("归零");
        LogInfo("forwardlist是{} backwardlist是{}", ahead, gap.water.Count() - ahead);
    }
    ShowBridges(gap);
    CheckVictory();
}

void BridgeGame::ShowBridges(const Bridges::Gap& gap) {
    const int origin = m_Board.Shape().IndexOf(gap.origin), end = m_Board.Shape().IndexOf(gap.end);
    const int count = m_Board.BridgesOver(gap);
    Image& line = *(gap.IsHorizontal() ? m_LinesHor : m_LinesVer)[origin];
    line.SetEnabled(count > 0);
    // With no bridges the index is -1, and the sprite is left alone. A count beyond the list
    // likewise keeps the last picture.
    if (lineSprs.HasIndex(count - 1)) line.SetSprite(lineSprs[count - 1]);
    // Measured between the spawned cells, so the line fits whatever spacing they really have.
    const float length = glm::distance(m_Trans[origin]->AnchoredPosition(), m_Trans[end]->AnchoredPosition());
    line.GetObject().SetSize({length, lineWidth});
    line.GetObject().SetAngle(gap.IsHorizontal() ? 0 : kDownwards);
}

void BridgeGame::CheckVictory() {
    if (m_Board.IsSolved()) OpenAfter(kPause, Blocker::UI);
}

void BridgeGame::ReStart() {
    // Clearing the board leaves no bridge anywhere, so the lines can all be hidden without asking
    // for each gap's count.
    m_Board.Clear();
    for (const Ref<Image>& line : m_LinesHor) line->SetEnabled(false);
    for (const Ref<Image>& line : m_LinesVer) line->SetEnabled(false);
}

void BridgeGame::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

}  // namespace Quenby
