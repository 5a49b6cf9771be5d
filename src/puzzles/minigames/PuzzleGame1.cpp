/*
 * Slides numbered tiles over a grid until their order equals the answer. The state is m_MyKey, the
 * tile number for each cell; the objects follow it, placed outright by LayOut or slid by a tap. A
 * tap finds the tile's cell in m_MyKey, asks Tiles::SlideSide for a way out, changes the map at
 * once and compares it with m_KeyMap. A tile's number is also its index in m_Triggers.
 */
#include "puzzles/minigames/PuzzleGame1.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kSlideTime = 0.2f;
constexpr float kPause = 0.5f;
constexpr int kSides = kSideSteps.size();

}  // namespace

void PuzzleGame1::Describe(Class<PuzzleGame1, LockBase>& c) {
    c.Field("m_Origin", &PuzzleGame1::m_Origin)
        .Field("m_Col", &PuzzleGame1::m_Col)
        .Field("m_Row", &PuzzleGame1::m_Row)
        .Field("m_SpacingX", &PuzzleGame1::m_SpacingX)
        .Field("m_SpacingY", &PuzzleGame1::m_SpacingY)
        .Field("m_KeyMap", &PuzzleGame1::m_KeyMap)
        .Field("m_InitMap", &PuzzleGame1::m_InitMap)
        .Method("Restart", &PuzzleGame1::Restart)
        .Method("Btn_ReStart", &PuzzleGame1::Btn_ReStart);
}

void PuzzleGame1::CloseInit() {
    // LayOut brings m_MyKey to this same length. Without the padding, an answer that leaves out
    // its last empty cell, such as 8 entries for 3 by 3, could not compare equal.
    m_KeyMap.resize(Shape().Count(), Tiles::kEmpty);
    Restart();
    LockBase::CloseInit();
}

void PuzzleGame1::LayOut(const List<int>& map) {
    m_MyKey = map;
    m_MyKey.resize(Shape().Count(), Tiles::kEmpty);
    for (int index = 0; index < m_MyKey.Count(); ++index) {
        if (m_MyKey[index] == Tiles::kEmpty) continue;
        const Cell cell = Shape().CellOf(index);
        const Vec2 place = m_Origin->AnchoredPosition() + OffsetOf(cell, Pitch());
        Object& tile = m_Triggers[m_MyKey[index]]->GetObject();
        // A slide still running would go on moving the tile after it is placed.
        Tweens::Kill(tile);
        tile.SetAnchoredPosition(place);
        LogInfo("x,y : {},{}   ({:.1f}, {:.1f})", cell.row, cell.column, place.x, place.y);
    }
}

void PuzzleGame1::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    Restart();
}

void PuzzleGame1::Btn_TriggerClick(int tile) {
    const int from = m_MyKey.IndexOf(tile);
    if (from < 0) return;
    const Cell cell = Shape().CellOf(from);
    LogInfo("这是{},{}", cell.row, cell.column);

    const std::optional<int> side = Tiles::SlideSide(Shape(), m_MyKey, cell);
    LogRefusals(cell, side.value_or(kSides));
    if (side) {
        const Cell step = kSideSteps[*side];
        Tweens::MoveLocal(m_Triggers[tile]->GetObject(), OffsetOf(step, Pitch()), kSlideTime).SetRelative();
        *side + 1 < kSides ? LogInfo("{}", *side + 1) : LogInfo("4 :   {}", tile);
        std::swap(m_MyKey[from], m_MyKey[Shape().IndexOf(cell + step)]);
    }

    LogInfo("   {}", LogText(m_MyKey));
    CheckVictory();
}

void PuzzleGame1::LogRefusals(Cell cell, int sides) const {
    for (int side = 0; side < sides; ++side) {
        const Cell next = cell + kSideSteps[side];
        LogInfo("检查{},{}{}", next.row, next.column, Shape().Contains(next) ? "堵起来了" : "超界");
    }
}

void PuzzleGame1::CheckVictory() {
    // The pause of 0.5 outlasts the slide of 0.2, so the last tile is in place before the lock
    // opens.
    if (m_MyKey == m_KeyMap) OpenAfter(kPause, Blocker::UI);
}

void PuzzleGame1::PlayOpening() {
    LayOut(m_KeyMap);
    GiveRewards();
}

}  // namespace Quenby
