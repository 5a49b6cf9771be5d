/*
 * Brings the game from launch to the title window, and back to the title from a chapter. Awake
 * starts the compliance flow, whose completion calls ShowLogo; that sets the bundle load and the
 * logo going side by side. Both report to CheckInit, and the second report runs Init, which sets
 * up the managers and opens the title before the logo is faded away.
 */
#include "game/flow/GameManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/CoreHooks.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/EventCenter.h"
#include "core/lib/Tools.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/FileManager.h"
#include "core/save/GameDataManager.h"
#include "engine/io/Folders.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/flow/LogoTransition.h"
#include "game/flow/MissionManager.h"
#include "game/flow/Window_Start.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "online/auth/Authentication_Flow.h"
#include "online/cloud/CosMgr.h"
#include "sdk/Platform.h"
#include "sdk/QSDK.h"
#include "sdk/ads/ShowAdManager.h"
#include "sdk/analytics/LevelManager.h"
#include "sdk/analytics/TaskManager.h"

namespace Quenby {
namespace {

constexpr int kStartUpReports = 2;
constexpr int kDebugGold = 9999;

}  // namespace

void GameManager::Describe(Class<GameManager, Component>& c) { c.Field("isDebug", &GameManager::isDebug); }

void GameManager::Awake() {
    // GameService calls this hook to find the object that its services live on, so it is set
    // before anything else here.
    CoreHooks::Get().gameManagerObject = [self = Ref(this)]() -> Object& { return self->GetObject(); };
    CosMgr::Init(CosProjectName::other, Folders::Persistent() + "/quenby", CosRegionType::CN);
    Authentication_Flow::Init({this, &GameManager::ShowLogo});
}

void GameManager::ShowLogo() {
    // The compliance flow drops whatever its completion action raises.
    RunGuarded(this, [this] {
        // An exception in one of these steps skips those after it. The bundle routine only has to
        // start here; the logo does not wait for it to finish.
        InitSDK();
        StartRoutine(InitAssetBundle());
        InitLogo();
    });
}

void GameManager::InitSDK() { QSDK::Instance().Init(); }

Routine GameManager::InitAssetBundle() {
    co_await AssetBundleManager::Instance().Init();
    AssetBundleManager::Instance().LoadAssetBundleAsync(AllAssetBundleNames(), {this, &GameManager::CheckInit},
                                                        [] { LogError("==初始加载AB失败！"); });
}

void GameManager::InitLogo() { LogoTransition::ShowLogo({this, &GameManager::CheckInit}, nullptr, false); }

void GameManager::CheckInit() {
    // The reports may come in either order. The first makes the count 1 and returns, the second
    // makes it 2 and goes on; a third would make it 3 and return, so Init runs once.
    if (++initCount != kStartUpReports) return;
    Init();
    // The title is already open by now, so the logo fades out over a finished screen.
    LogoTransition::RemoveLogo();
    ShowLogoEnd();
}

void GameManager::Init() {
    FileManager::Init();
    GameDataManager::Init();
    // The UI root comes from AssetBundleManager, which is why Init has to wait for the bundles. It
    // is set up before WindowManager and the windows opened below.
    AssetBundleManager::GetPrefabs("UIRoot")->Instantiate(&GetObject()).Get<UIRoot>()->Init();
    WindowManager::Instance().Init();
    MissionManager::Instance().Init();
    SoundManager::Instance().Init();
    LanguageManager::Instance().Init();
    TaskManager::Instance().Init();
    LevelManager::Instance().Init();
    Window_Start::OpenWindow();
    ShowAdManager::Instance().Init();
    Window_CW::OpenWindow()->Close();
    Q_SDK::DelayCallAction::Instance().AddUpdateAction("SaveNotices",
                                                       {this, [](float) { Window_CW::TellWaitingSaveNotice(); }});
    EventCenter::AddEvent(this, QSDK::kAskToLeaveEvent, {this, &GameManager::AskToLeave});
    if (isDebug) DataMgr::SetGold(kDebugGold);
}

void GameManager::ShowLogoEnd() { Tools::GetIdfa(); }

void GameManager::AskToLeave() { Window_CW::OpenWindow()->ShowLeaveGame(&Tools::ExitGame); }

void GameManager::BackToStart() {
    DataMgr::SetIsReView(false);
    MissionManager::Instance().CloseMissionNow(false);
    WindowManager::Instance().CloseMainWindow();
    WindowManager::Instance().CloseWindow(WindowName::Window_Tips, true);
    UIRoot::Instance().CloseLimit();
    Window_Start::OpenWindow();
    MissionManager::Instance().ClearAll();
    // A change of room that was under way has ended with its chapter, and will not lift the cover itself.
    if (UIRoot::Instance().m_Transition->Enabled()) UIRoot::Instance().HideBlack(1);
}

void GameManager::GameTimeScale(float scale) {
    // Both get the same factor: at 0.5 the game runs at half speed and sound at pitch 0.5.
    Time::SetScale(scale);
    SoundManager::Instance().SetPitch(scale);
}

// The channel's text is always the name of a channel ("IOS_EN" for a build that names itself "IOSHW").
bool IsOverseasChannel() { return Platform::IsGooglePlay() || Tools::Channel() == ChannelID::IOS_EN; }

}  // namespace Quenby
