#pragma once

#include "game/hud/QuickMoveMap.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;

/// Shows the open chapter's map, with marks for the player and for the place picked. It is made anew in each chapter.
class Window_QuickMove : public WindowBase {
public:
    static void Describe(Class<Window_QuickMove, WindowBase>& c);

    void Init(WindowName name) override;
    void Open() override;
    void Close() override;

    void InitMap();
    void RefreIcon();
    /// `index` is the number of the place's room.
    void Select(Vec2 pos, int index, bool islimit);
    /// Shows the forbidden mark while the selected place cannot be reached.
    void CheckForbid();
    void QuickMoveFail();

private:
    Ref<Object> m_PlayerCursor, m_Cursor, m_Container;
    Ref<Image> m_ForbidImg;
    Ref<QuickMoveMap> m_QuickMove;
    int m_PanelIndex = QuickMoveMap::kNoPlace;
    Vec2 m_PointerPos{0}, m_ForbidPos{0};
    bool isLimit = false;
};

}  // namespace Quenby
