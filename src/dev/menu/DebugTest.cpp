/*
 * Carries out the testers' cheats, in handlers that are bound by name. Enough taps on
 * Btn_OpenHidenMenu show the buttons and the log viewer; the other handlers act at once on saved
 * data, the chapter flow or a window. The object itself keeps only the tap count and its
 * references, so what a cheat changes lives in the managers it calls. Btn_GetGold and
 * Btn_UnlockCurrentChapterTip also refresh the window that shows their result.
 */
#include "dev/menu/DebugTest.h"

#include "core/audio/SoundManager.h"
#include "core/lib/EngineExtensions.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "dev/menu/GiveWindows.h"
#include "dev/panel/LogViewer.h"
#include "engine/ui/Button.h"
#include "game/flow/MissionManager.h"
#include "game/flow/Window_Notice.h"
#include "game/hud/Window_Main.h"
#include "game/hud/Window_Map.h"
#include "game/ui/UIRoot.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "sdk/ads/AdManager.h"

namespace Quenby {

void DebugTest::Describe(Class<DebugTest, Component>& c) {
    // The class itself never assigns m_ClickTimes or m_DebugBtns; their values come in through
    // this description.
    c.Field("m_ClickTimes", &DebugTest::m_ClickTimes)
        .Field("m_DebugBtns", &DebugTest::m_DebugBtns)
        .Field("m_UnlockDebug", &DebugTest::m_UnlockDebug)
        .Method("Btn_OpenHidenMenu", &DebugTest::Btn_OpenHidenMenu)
        .Method("Btn_DeleteLast", &DebugTest::Btn_DeleteLast)
        .Method("Btn_OpenGetBagItem", &DebugTest::Btn_OpenGetBagItem)
        .Method("Btn_OpenSceneMap", &DebugTest::Btn_OpenSceneMap)
        .Method("Btn_GetGold", &DebugTest::Btn_GetGold)
        .Method("Btn_OpenGetClue", &DebugTest::Btn_OpenGetClue)
        .Method("Btn_MediationDebugger", &DebugTest::Btn_MediationDebugger)
        .Method("Btn_DeletePhoneData", &DebugTest::Btn_DeletePhoneData)
        .Method("Btn_DeleteClueData", &DebugTest::Btn_DeleteClueData)
        .Method("Btn_ShowNoticePage", &DebugTest::Btn_ShowNoticePage)
        .Method("Btn_GetInsertAD", &DebugTest::Btn_GetInsertAD)
        .Method("Btn_CompleteCurrentChapter", &DebugTest::Btn_CompleteCurrentChapter)
        .Method("Btn_UnlockCurrentChapterTip", &DebugTest::Btn_UnlockCurrentChapterTip)
        .Method("Btn_UnlockAll", &DebugTest::Btn_UnlockAll);
}

void DebugTest::Awake() { m_repoter = LogViewer::Find(); }

void DebugTest::Btn_OpenHidenMenu() {
    // With m_ClickTimes at 5, four taps return here and the fifth opens the menu. The count is not
    // set back, so each later tap opens it again.
    if (++m_CurrentTimes < m_ClickTimes) return;
    m_DebugBtns->SetActive(true);
    // Awake may have found no log viewer; the buttons still appear.
    if (m_repoter) m_repoter->Show();
}

void DebugTest::Btn_DeleteLast() { DataMgr::DeleteLast(); }

void DebugTest::Btn_OpenGetBagItem() { Window_GetBagItem::OpenWindow(); }

void DebugTest::Btn_OpenSceneMap() { Window_Map::OpenWindow(); }

void DebugTest::Btn_GetGold() {
    constexpr int kGift = 10;
    DataMgr::SetGold(DataMgr::Gold() + kGift);
    // Stored first, so that the refresh reads the new sum: 30 becomes 40.
    Window_Main::GetWindow()->RefreGold();
}

void DebugTest::Btn_OpenGetClue() { Window_GetClue::OpenWindow(); }

void DebugTest::Btn_DeletePhoneData() { GameDataManager::ClearAllPhone(); }

void DebugTest::Btn_DeleteClueData() { GameDataManager::ClearAllClue(); }

void DebugTest::Btn_ShowNoticePage() {
    static constexpr float kFade = 0.3f;
    // The notice opens inside the callback of the fade to black, and the black is taken away only
    // after that.
    UIRoot::Instance().ShowBlack(kFade, [] {
        Window_Notice::OpenNoticePage(Window_Notice::kNoMoreChapters);
        UIRoot::Instance().HideBlack(kFade);
    });
}

void DebugTest::Btn_GetInsertAD() {
    // Checked before the sound goes off: with no ad ready, the game would be silenced for nothing.
    if (!AdManager::Instance().IsInterAdOk(ADTYPE::A_Auto)) return;
    SoundManager::Instance().DisAbleSound();
    AdManager::Instance().ShowInterstitialAd(ADTYPE::A_Auto);
}

void DebugTest::Btn_CompleteCurrentChapter() { MissionManager::Instance().CompleteChapter(); }

void DebugTest::Btn_UnlockCurrentChapterTip() {
    TipManager::Instance().UnlockCurrentChapterAll();
    // The window is refreshed only if there is one; the unlocking does not depend on it.
    if (const Ref<Window_Tips> hints = Window_Tips::GetWindow()) hints->RefreAlreadyTips();
}

void DebugTest::Btn_UnlockAll() {
    // The title stores the count; a profile that has never shown it still has the first chapter.
    DataMgr::SetNowChapter(ToInt(GameDataManager::GetSetttingData("ChapterNum", "1"), 1));
}

}  // namespace Quenby
