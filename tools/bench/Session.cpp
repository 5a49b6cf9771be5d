/*
 * Brings the game to a chapter and room without playing up to it, so that a steady picture can be
 * measured. The constructor opens the data folder before it loads and starts the game; OpenChapter
 * must come before Rooms and ShowRoom, which work on the rooms of the open chapter.
 */
#include "bench/Session.h"

#include "app/Game.h"
#include "core/save/GameDataManager.h"
#include "drive/Headless.h"
#include "engine/io/Folders.h"
#include "engine/render/Renderer.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/flow/Window_Start.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"

namespace Quenby::Bench {

Session::Session(const std::string& dataDir, std::function<void()> afterFrame)
    : world(1), pilot(std::move(afterFrame)) {
    Folders::OpenData(dataDir);
    LoadHeadless({});
    Game::Start();
}

void Session::OpenChapter(int chapter) {
    const Ref<MissionBase> previous = Pilot::Chapter();
    // As a save that has been in the chapter, so that no pages and no film come first.
    GameDataManager::GetMissionDatas(chapter);
    DataMgr::SetNowChapter(chapter);
    DataMgr::SetIsGuideOK(true);
    DataMgr::SetExitSceneName(fmt::format("M{}_2", chapter));

    Window_Start::CloseWindow();
    MissionManager::Instance().OpenMission(MissionName{chapter}, previous != nullptr,
                                           [] { Window_Main::OpenWindow(); });
    // The old chapter may still be there for some frames, so finding a chapter is not enough; it
    // must be another one.
    pilot.WaitUntil([&] { return Pilot::Chapter() && Pilot::Chapter() != previous; }, 10, "the chapter to open");
}

List<std::string> Session::Rooms() const {
    List<std::string> names;
    for (const auto& [name, room] : MissionManagerEx::Instance().m_PanelDic) names.push_back(name);
    return names;
}

void Session::ShowRoom(const std::string& name) {
    pilot.Wait(1);
    Window_Chat::Abandon();
    UIRoot::Instance().ClearChapterOverlays();
    // A name that Rooms does not list leaves all rooms hidden.
    for (const auto& [other, room] : MissionManagerEx::Instance().m_PanelDic)
        room->GetObject().SetActive(other == name);
    pilot.Wait(1);
}

void DrawFrame(Renderer& renderer) {
    // Forget makes the draw a whole one even when nothing changed, so that frames cost alike.
    renderer.Forget();
    renderer.Prepare(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
    renderer.Draw();
    renderer.Finish();
}

}  // namespace Quenby::Bench
