#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

class Button;
class LogViewer;

/// The testers' menu of cheats, which a number of taps on an unmarked spot of the HUD reveals.
class DebugTest : public Component {
public:
    static void Describe(Class<DebugTest, Component>& c);

    void Btn_OpenHidenMenu();
    void Btn_DeleteLast();
    void Btn_OpenGetBagItem();
    void Btn_OpenSceneMap();
    void Btn_GetGold();
    void Btn_OpenGetClue();
    void Btn_MediationDebugger() {}
    void Btn_DeletePhoneData();
    void Btn_DeleteClueData();
    void Btn_ShowNoticePage();
    void Btn_GetInsertAD();
    void Btn_CompleteCurrentChapter();
    void Btn_UnlockCurrentChapterTip();
    /// Makes the last released chapter the current one.
    void Btn_UnlockAll();

private:
    void Awake() override;

    float m_ClickTimes = 0;
    Ref<Object> m_DebugBtns;
    Ref<Button> m_UnlockDebug;
    float m_CurrentTimes = 0;
    Ref<LogViewer> m_repoter;
};

}  // namespace Quenby
