/*
 * Deals road tiles over the free cells and lets the player swap them in pairs until all the roads
 * meet. m_Maps owns the tile records by the cell they were dealt to and stays in that order, while
 * m_CheckMap points to the record now standing in each cell. A swap exchanges the pointers and the
 * coordinates, then plays its animation in timed steps. ShowSolved lays the same stock out joined,
 * without taps.
 */
#include "chapters/m4/hill/M4MillOvenLock.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kStepTime = 0.1f;
// A winning swap grows, moves and shrinks its tiles in three steps of 0.1 s, so it is over 0.2 s
// before the lock opens.
constexpr float kOpenDelay = 0.5f;

}  // namespace

void FixTileInfo::Describe(Class<FixTileInfo>& c) {
    c.Field("index", &FixTileInfo::index).Field("tiletype", &FixTileInfo::tiletype).Field("obj", &FixTileInfo::obj);
}

void M4MillOvenLock::Describe(Class<M4MillOvenLock, LockBase>& c) {
    c.Field("m_Col", &M4MillOvenLock::m_Col)
        .Field("m_Row", &M4MillOvenLock::m_Row)
        .Field("m_Width", &M4MillOvenLock::m_Width)
        .Field("m_TileObj", &M4MillOvenLock::m_TileObj)
        .Field("m_Container", &M4MillOvenLock::m_Container)
        .Field("m_MapZero", &M4MillOvenLock::m_MapZero)
        .Field("m_InitTileNum", &M4MillOvenLock::m_InitTileNum)
        .Field("m_FixTiles", &M4MillOvenLock::m_FixTiles)
        .Method("Btn_ReStart", &M4MillOvenLock::Btn_ReStart);
}

void M4MillOvenLock::CloseInit() {
    LockBase::CloseInit();
    PlaceFixedTiles();
    ReStart();
}

void M4MillOvenLock::PlaceFixedTiles() {
    const int cells = m_Col * m_Row, dealt = Stock().Count();
    // Six columns by five rows make 30 cells, so 4 fixed tiles call for 26 dealt ones. ReStart and
    // ShowSolved draw one tile from the stock for each free cell and rely on this sum.
    if (dealt + m_FixTiles.Count() != cells) {
        Fail("{} dealt and {} fixed tiles do not fill {} cells", dealt, m_FixTiles.Count(), cells);
    }
    // Sized before any tile is placed, and not again while tiles are in use: m_CheckMap,
    // m_LastClick and the click callbacks all point into m_Maps, and a reallocation would leave
    // them dangling.
    m_Maps.resize(cells);
    m_CheckMap.resize(cells);
    for (const FixTileInfo& fixed : m_FixTiles) PlaceTile(fixed.index, *fixed.obj, fixed.tiletype);
}

void M4MillOvenLock::ShowSolved() {
    // The dealt tiles go, wherever they were swapped to, and are laid afresh; the fixed ones never move.
    if (m_CheckMap.empty()) PlaceFixedTiles();
    for (int cell = 0; cell < m_Maps.Count(); ++cell) {
        // The records are empty if the board was laid out only just now, with nothing but its
        // fixed tiles.
        if (IsFixed(cell) || !m_Maps[cell].m_Trans) continue;
        Tweens::Kill(m_Maps[cell].m_Trans);
        m_Maps[cell].m_Trans->DestroyNow();
    }
    m_LastClick = nullptr;
    List<int> stock = Stock();
    List<Roads> board;
    for (int cell = 0, next = 0; cell < m_Maps.Count(); ++cell) {
        // The tiles go in by type order, just to give LayRoads the right set of roads to
        // rearrange.
        board.push_back(IsFixed(cell) ? m_Maps[cell].m_Road : RoadsOfType(stock[next++]));
    }
    // A stock that cannot be joined would never have been solved; it is shown as dealt rather than not at all.
    if (!LayRoads(board, m_Col, [this](int cell) { return IsFixed(cell); })) {
        LogWarning("{}: its tiles cannot be joined", Name());
    }
    for (int cell = 0; cell < m_Maps.Count(); ++cell) {
        if (IsFixed(cell)) continue;
        // The laid board holds roads, but cloning needs a type, so one with the same roads is
        // looked up in the stock. It is then struck off, so that no tile is used twice.
        const auto type = std::ranges::find_if(stock, [&](int kind) { return RoadsOfType(kind) == board[cell]; });
        PlaceTile(cell, *m_TileObj[*type], *type).m_Trans->Get<Image>()->SetRaycastTarget(false);
        stock.erase(type);
    }
}

bool M4MillOvenLock::IsFixed(int cell) const {
    return std::ranges::any_of(m_FixTiles, [cell](const FixTileInfo& fixed) { return fixed.index == cell; });
}

Vec2 M4MillOvenLock::Centre(int cell) const {
    return CellPosition(cell, m_Col, m_MapZero->AnchoredPosition(), Vec2(m_Width));
}

List<int> M4MillOvenLock::Stock() const {
    List<int> stock;
    // Counts of 2, 0 and 1 for the first three types give 0, 0, 2. A negative count adds nothing.
    for (int type = 0; type < kRoadTypes; ++type) stock.insert(stock.end(), std::max(m_InitTileNum[type], 0), type);
    return stock;
}

M4MillOvenLock::Tile& M4MillOvenLock::PlaceTile(int cell, Object& source, int type) {
    Object& object = Clone(source, &*m_Container);
    object.SetLocalPosition(Centre(cell));
    object.SetActive(true);
    m_Maps[cell] = {cell % m_Col, cell / m_Col, object, RoadsOfType(type)};
    // A newly placed tile stands where it was dealt, so both lists agree on this cell until a
    // swap.
    m_CheckMap[cell] = &m_Maps[cell];
    return m_Maps[cell];
}

void M4MillOvenLock::ReStart() {
    // The selection points to a record that is about to be overwritten with a new tile.
    m_LastClick = nullptr;
    List<int> stock = Stock();
    for (int cell = 0; cell < m_Maps.Count(); ++cell) {
        if (IsFixed(cell)) continue;
        if (m_Maps[cell].m_Trans) m_Maps[cell].m_Trans->DestroyNow();
        const int type = DrawFrom(stock);
        Tile& tile = PlaceTile(cell, *m_TileObj[type], type);
        // The reference stays good after the function ends because it names the element in m_Maps.
        // A swap does not move that element, so the button keeps its own tile wherever it goes.
        WireTrigger(tile.m_Trans->Get<Image>(), {this, [this, &tile] { Btn_Click(tile); }});
    }
}

void M4MillOvenLock::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void M4MillOvenLock::Btn_Open() {
    LockBase::Btn_Open();
    // The check for an empty board matters: all_of over no cells is true, and a lock without tiles
    // would count as solved.
    if (AcceptsInput() && !m_CheckMap.empty() && CheckVictory()) LockOpen();
}

void M4MillOvenLock::Btn_Click(Tile& tile) {
    SetCanTouch(false);
    // The selection is taken and cleared in one go, so only the path that selects a tile has to
    // set it again. A second tap on the same tile just shrinks it back.
    Tile* const selected = std::exchange(m_LastClick, nullptr);
    if (selected == &tile) return Resize(tile.m_Trans, 1, true);
    tile.m_Trans->SetAsLastSibling();
    if (selected) return Swap(*selected, tile);
    m_LastClick = &tile;
    Resize(tile.m_Trans, kSelectedScale, true);
}

void M4MillOvenLock::Swap(Tile& selected, Tile& tapped) {
    // If the tiles of cells 7 and 8 change places, their pointers do too, and the coordinates (1,
    // 1) and (2, 1) follow, so that CellOf gives the new cells when the animation asks for them.
    std::swap(m_CheckMap[CellOf(selected)], m_CheckMap[CellOf(tapped)]);
    std::swap(selected.x, tapped.x);
    std::swap(selected.y, tapped.y);
    const bool isSolved = CheckVictory();
    Resize(tapped.m_Trans, kSelectedScale, false);
    After(kStepTime, [this, &selected, &tapped, isSolved] {
        MoveAnim(selected.m_Trans, Centre(CellOf(selected)), false);
        // Just one of the two tiles hands touch back, as both end together. After a winning swap
        // neither does, since the lock is about to open.
        MoveAnim(tapped.m_Trans, Centre(CellOf(tapped)), !isSolved);
    });
    if (isSolved) OpenAfter(kOpenDelay, Blocker::Scene);
}

void M4MillOvenLock::MoveAnim(const Ref<Object>& tile, Vec2 position, bool releasesTouch) {
    Tweens::MoveLocal(tile, position, kStepTime);
    After(kStepTime, [this, tile, releasesTouch] { Resize(tile, 1, releasesTouch); });
}

void M4MillOvenLock::Resize(const Ref<Object>& tile, float scale, bool releasesTouch) {
    Tweens::Scale(tile, scale, kStepTime);
    if (releasesTouch) BlockFor(kStepTime, Blocker::Scene);
}

bool M4MillOvenLock::CheckVictory() const {
    return std::ranges::all_of(CountUpTo(m_CheckMap.Count()), [this](int cell) { return CheckTile(cell); });
}

bool M4MillOvenLock::CheckTile(int cell) const {
    const Tile& tile = *m_CheckMap[cell];
    const auto [left, up, right, down] = tile.m_Road;
    LogInfo("检查Index {}  坐标 : {},{} : {} {} {} {}", cell, tile.x, tile.y, left, up, right, down);
    List<Roads> board;
    // Built from m_CheckMap, because the roads must be judged where the tiles stand now and not
    // where they were dealt.
    for (const Tile* standing : m_CheckMap) board.push_back(standing->m_Road);
    return RoadsMeet(board, m_Col, cell);
}

}  // namespace Quenby
