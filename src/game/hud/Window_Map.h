#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;

/// The developers' list of the open chapter's rooms, each a button that goes there.
class Window_Map : public WindowBase {
public:
    static void Describe(Class<Window_Map, WindowBase>& c);

    static Ref<Window_Map> OpenWindow();
    static Ref<Window_Map> GetWindow();
    static void CloseWindow();

    void Init(WindowName name) override;
    void Open() override;
    void CreateBtn();
    void Btn_GoPanel(const std::string& panName);

private:
    Ref<Object> m_MaskTrans;
    Ref<Image> m_Scenes;
    /// The pattern of a room's button, with a child "Text".
    Ref<Object> Btn_Map;
    /// The chapter that the buttons were made for.
    int NowChapter = -1;
    OrderedMap<std::string, Ref<Object>> m_DicBtns;
};

}  // namespace Quenby
