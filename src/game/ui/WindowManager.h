#pragma once

#include "engine/assets/Resource.h"
#include "engine/base/OrderedMap.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Template;

/// Keeps at most one instance of each window: made on its first opening, hidden on closing, destroyed only on request.
class WindowManager : public Component {
public:
    /// On the game manager's object.
    static WindowManager& Instance();

    /// Starts loading the windows' templates.
    void Init();

    /// Raises an Error when the window has no template.
    template <class T = WindowBase>
    Ref<T> OpenWindow(WindowName name) {
        return Show(name).As<T>();
    }
    /// A window that has been made, shown or hidden; else nothing, with a warning.
    template <class T = WindowBase>
    Ref<T> GetWindow(WindowName name) const {
        return FindOrWarn(name).As<T>();
    }
    /// The same without the warning.
    template <class T = WindowBase>
    Ref<T> FindWindow(WindowName name) const {
        const Ref<WindowBase>* window = m_WindowDic.Find(name);
        return window ? window->As<T>() : nullptr;
    }
    /// Starts parsing the template of a window that is about to open for the first time, so that its opening takes
    /// less of the frame; nothing when the window has been made already, or has no template.
    void Prepare(WindowName name);
    void CloseWindow(WindowName name, bool isDelete = false);
    /// Destroys the HUD, and forgets the phone that lives in it.
    void CloseMainWindow();

private:
    Ref<WindowBase> Show(WindowName name);
    Ref<WindowBase> Create(WindowName name);
    const Shared<Template>& PrefabOf(WindowName name);
    Ref<WindowBase> FindOrWarn(WindowName name) const;
    void Forget(WindowName name);

    OrderedMap<WindowName, Ref<WindowBase>> m_WindowDic;
    OrderedMap<std::string, Shared<Template>> m_WindowPrefabDic;
};

}  // namespace Quenby
