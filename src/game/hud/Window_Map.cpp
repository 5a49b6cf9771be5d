/*
 * Lists rooms of the current chapter as buttons and takes the player to the one that is tapped.
 * Open compares the chapter with the one the buttons were made for, and has CreateBtn rebuild them
 * when it differs; otherwise the old buttons are shown again. The buttons are kept under the
 * panel's name, which is also what a tap passes to Btn_GoPanel.
 */
#include "game/hud/Window_Map.h"

#include "core/save/DataMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PopMgr.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {

void Window_Map::Describe(Class<Window_Map, WindowBase>& c) {
    c.Field("m_MaskTrans", &Window_Map::m_MaskTrans)
        .Field("m_Scenes", &Window_Map::m_Scenes)
        .Field("Btn_Map", &Window_Map::Btn_Map);
}

Ref<Window_Map> Window_Map::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_Map>(WindowName::Window_Map);
}

Ref<Window_Map> Window_Map::GetWindow() {
    return WindowManager::Instance().GetWindow<Window_Map>(WindowName::Window_Map);
}

void Window_Map::CloseWindow() { WindowManager::Instance().CloseWindow(WindowName::Window_Map); }

void Window_Map::Init(WindowName name) {
    WindowBase::Init(name);
    m_MaskTrans->SetSize(UIRoot::Instance().m_FullScreenSize);
}

void Window_Map::Open() {
    // NowChapter starts at -1, so the first opening builds the list. A reopening in the same
    // chapter skips this.
    if (NowChapter != DataMgr::NowChapter()) {
        for (const auto& [name, button] : m_DicBtns) button->Destroy();
        m_DicBtns.clear();
        NowChapter = DataMgr::NowChapter();
        CreateBtn();
    }
    WindowBase::Open();
}

void Window_Map::CreateBtn() {
    for (const auto& [name, panel] : MissionManagerEx::Instance().m_PanelDic) {
        const Ref<MPanelBase> room = panel.As<MPanelBase>();
        // Panels of another type, and those without isSaveExitScene, get no button.
        if (!room || !room->isSaveExitScene) continue;

        Object& button = Clone(*Btn_Map, &m_Scenes->GetObject());
        button.SetName(name);
        // The clone is switched on explicitly, so the pattern itself can stay hidden.
        button.SetActive(true);
        button.Find("Text")->Get<Text>()->SetText(room->Name());
        // The name is copied into the callback because the loop's reference does not outlive
        // CreateBtn.
        button.Get<Button>()->onClick.AddListener({this, [this, roomName = name] { Btn_GoPanel(roomName); }});
        m_DicBtns[name] = button;
    }
}

// Expects the key from m_PanelDic, not the name shown on the button.
void Window_Map::Btn_GoPanel(const std::string& panName) {
    MissionManager::Instance().m_MissionNow->OpenPanelByName(panName);
    PopMgr::Instance().CloseAllPop();
    CloseWindow();
}

}  // namespace Quenby
