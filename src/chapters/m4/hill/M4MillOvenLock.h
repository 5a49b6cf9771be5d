#pragma once

#include "chapters/m4/hill/rules/RoadTiles.h"
#include "engine/tween/Tween.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A tile of the oven that is never dealt or moved.
struct FixTileInfo {
    static void Describe(Class<FixTileInfo>& c);

    int index = 0;
    int tiletype = 0;
    Ref<Object> obj;
};

/// A tile on the oven's board.
struct M4MillOvenLockTile {
    int x = 0, y = 0;
    Ref<Object> m_Trans;
    Roads m_Road{};
};

/// Road tiles that are swapped two at a time, until every road meets another or the edge.
class M4MillOvenLock : public LockBase {
public:
    using Tile = M4MillOvenLockTile;

    static void Describe(Class<M4MillOvenLock, LockBase>& c);

    /// A board that was dealt solved opens here.
    void Btn_Open() override;
    void Btn_ReStart();
    bool IsFixed(int cell) const;

    int m_Col = 6, m_Row = 5;
    float m_Width = 70;
    /// What a tile of each type is cloned from.
    Objects m_TileObj;
    Ref<Object> m_Container, m_MapZero;
    /// How many tiles of each type are dealt: together, one for each cell that is not fixed.
    List<int> m_InitTileNum = List<int>(kRoadTypes, 0);
    List<FixTileInfo> m_FixTiles;
    /// The tiles, by the cell that each was dealt to.
    List<Tile> m_Maps;
    /// The tile that stands in each cell now.
    List<Tile*> m_CheckMap;
    Tile* m_LastClick = nullptr;

protected:
    void CloseInit() override;
    /// Lays the dealt tiles joined up, as they stood when the flues were solved. Many boards join up; the one shown is
    /// always the same, so that a restart does not change it.
    void ShowSolved() override;

private:
    void PlaceFixedTiles();
    void ReStart();
    List<int> Stock() const;
    Tile& PlaceTile(int cell, Object& source, int type);
    void Btn_Click(Tile& tile);
    void Swap(Tile& selected, Tile& tapped);
    void MoveAnim(const Ref<Object>& tile, Vec2 position, bool releasesTouch);
    void Resize(const Ref<Object>& tile, float scale, bool releasesTouch);
    bool CheckVictory() const;
    bool CheckTile(int cell) const;
    int CellOf(const Tile& tile) const { return tile.x + tile.y * m_Col; }
    Vec2 Centre(int cell) const;
};

}  // namespace Quenby
