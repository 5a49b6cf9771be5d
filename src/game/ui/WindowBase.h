#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

/// The window ids. The text of each is also the name of the window's template. 13 is reserved.
enum class WindowName {
    Window_Start = 0,
    Window_Main,
    Window_Chat,
    Window_CW,
    Window_GetClue,
    Window_GetBagItem,
    Window_Map,
    Window_Phone,
    Window_Tips,
    Window_Review,
    Window_Notice,
    Window_QuickMove,
    Window_Transitions,
    Window_GiftKey = 14,
    Window_Follow,
    Window_Appraise,
};
Enumerators EnumeratorsOf(WindowName);
std::string ToString(WindowName name);

/// A window layer: an index into the UI root's window panels.
enum class Depth { Down, Mid, Top };
inline Enumerators EnumeratorsOf(Depth) { return {{"Down", 0}, {"Mid", 1}, {"Top", 2}}; }

/// A full-screen piece of UI, which the window manager makes once and then shows and hides.
class WindowBase : public Component {
public:
    static void Describe(Class<WindowBase, Component>& c);

    virtual void Init(WindowName name) { m_WindowName = name; }
    /// Shows it above the other windows of its layer.
    virtual void Open();
    virtual void Close();
    void Btn_CloseWindow();

    WindowName GetWindowName() const { return m_WindowName; }
    bool IsShown() const { return GetObject().ActiveInHierarchy(); }

    Depth m_Depth = Depth::Down;

private:
    WindowName m_WindowName = WindowName::Window_Start;
};

}  // namespace Quenby
