#pragma once

// The debug menu's lists of things to be given.

#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;
class Text;

/// A row of either list.
class DebugGetBagItem : public Component {
public:
    static void Describe(Class<DebugGetBagItem, Component>& c);

    void Btn_OnClick() { OnClickAction(m_ItemName); }
    void Btn_Onclick2() { OnClickAction(m_ItemID); }

    std::string m_ItemName, m_ItemID;
    Ref<Image> m_Icon;
    Ref<Text> m_Text;
    Callback<const std::string&> OnClickAction;
};

/// A window of rows that it keeps and uses again at each opening.
class GiveWindow : public WindowBase {
public:
    static void Describe(Class<GiveWindow, WindowBase>& c) { c.Field("m_Content", &GiveWindow::m_Content); }

    /// Shows it with every row hidden.
    void Open() override;

protected:
    /// Shows the next row, a new copy of `pattern` if there is none, with a picture of the current chapter.
    DebugGetBagItem& ShowRow(DebugGetBagItem& pattern, const std::string& picture, const std::string& text);

private:
    Ref<Object> m_Content;
    List<Ref<DebugGetBagItem>> listItems;
    int m_RowsShown = 0;
};

/// Gives any item of the current chapter.
class Window_GetBagItem : public GiveWindow {
public:
    static void Describe(Class<Window_GetBagItem, GiveWindow>& c) { c.Field("m_item", &Window_GetBagItem::m_item); }
    static Ref<Window_GetBagItem> OpenWindow();

    void Open() override;
    void Btn_GetItem(const std::string& name);

    /// The names that it shows.
    List<std::string> options;

private:
    Ref<DebugGetBagItem> m_item;
};

/// Gives any clue of the current chapter.
class Window_GetClue : public GiveWindow {
public:
    static void Describe(Class<Window_GetClue, GiveWindow>& c) { c.Field("m_Clue", &Window_GetClue::m_Clue); }
    static Ref<Window_GetClue> OpenWindow();

    void Open() override;
    void Btn_GetClue(const std::string& id);

private:
    Ref<DebugGetBagItem> m_Clue;
};

}  // namespace Quenby
