#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/locks/rules/Maze.h"

namespace Quenby {

/// A marker walked through a maze by four triggers: up, down, left and right. Its cell is saved.
class LockMazeBase : public LockBase {
public:
    static void Describe(Class<LockMazeBase, LockBase>& c);

    void Btn_TriggerClick(int direction) override;
    /// Takes the marker from the bag.
    void Btn_SetItem();
    bool HasMarker() const { return !m_NeedToSet || IsDo(MarkerKey()); }

    Ref<Image> m_ItemImage;
    /// Row by row from the top left.
    List<MazePointInfo> m_MazeInfos;
    /// The number of columns.
    int m_ColDount = 0;
    int m_FinishIndex = 0;
    int m_NowIndex = 0;
    /// Where cell 0 is, and how far it is to the next column and row.
    Vec2 m_RegionPos{0}, m_OffsetDis{0};
    /// The marker is a bag item, to be used on m_SetTrigger first.
    bool m_NeedToSet = false;
    Ref<Image> m_SetTrigger;
    std::string m_SetItemName;
    /// The tip for a tap without that item.
    std::string m_SetFloatingTextId;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    std::string MarkerKey() const { return m_OpreationName + "SetItem"; }
    std::string CellKey() const { return m_OpreationName + "Pos"; }
    Vec2 MarkerPosition() const;
    void PlaceMarker(int cell);

    Ref<Object> m_ItemTrans;
};

}  // namespace Quenby
