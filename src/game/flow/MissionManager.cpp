/*
 * Opens a chapter in stages and keeps track of what is open. StartMission checks the requested
 * number and draws the cover, OpenMission closes the previous chapter and asks for the bundles,
 * and OpenLoaded makes the chapter once they have arrived. Sub-scenes are switched separately,
 * with NowOpenScene naming the one to close next. MissionManagerEx is the name lookup behind that;
 * it is emptied before a new chapter is instantiated, so its entries belong to one chapter at a
 * time.
 */
#include "game/flow/MissionManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/DelayCallAction.h"
#include "core/save/DataMgr.h"
#include "core/save/FileManager.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/Template.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/GameService.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionSceneBase.h"
#include "game/flow/PhoneLink.h"
#include "game/flow/SkipAnimMgr.h"
#include "game/flow/Window_Start.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PanelMgr.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

// Exclusive upper bound for StartMission: with 7, chapter 6 still starts and chapter 7 is refused,
// unless it is a review.
constexpr int kMissionNameCount = 7;
constexpr float kRefusalFadeIn = 1;
constexpr float kRefusalFadeOut = 0.3f;
/// The share of the cover's lifting after which a sub-scene opens.
constexpr float kSceneOpensAt = 0.8f;

/// Ends what a chapter may have left running outside itself. Its own callbacks die with it, and would otherwise have
/// been the ones to give touch back.
void EndChapterActivity() {
    Window_Chat::Abandon();
    if (const Ref<WindowBase> pages = WindowManager::Instance().FindWindow(WindowName::Window_Transitions)) {
        pages->Close();
    }
    // The reference is empty until the UI root sets it. Closing drops the pending end action
    // without running it.
    if (const Ref<SkipAnimMgr> skipHost = SkipAnimMgr::m_Instance()) skipHost->Close();
    PostprocessMgr::Instance().ClearAllPost();
    UIRoot::Instance().ClearChapterOverlays();
}

}  // namespace

MissionManager& MissionManager::Instance() { return GameService<MissionManager>(); }

void MissionManager::Init() { m_MissionParent = UIRoot::Instance().m_MissionPanel; }

void MissionManager::StartMission(int missionID, bool isReView, float showBlackTime) {
    DataMgr::SetIsReView(isReView);
    if (missionID < 1) {
        // Only a damaged settings file names such a chapter; the story then begins again.
        LogWarning("There is no chapter {}; the first one opens.", missionID);
        missionID = 1;
        // A review needs no write here, because the branch below stores the corrected number
        // anyway.
        if (!isReView) DataMgr::SetNowChapter(missionID);
    }
    if (isReView) {
        DataMgr::SetNowChapter(missionID);
    } else if (missionID >= kMissionNameCount) {
        // The refusal happens under the cover, so the title closes unseen. No chapter is opened
        // and the stored chapter number stays as it was.
        UIRoot::Instance().ShowBlack(kRefusalFadeIn, [] {
            Window_Start::CloseWindow();
            UIRoot::Instance().HideBlack(kRefusalFadeOut);
        });
        return;
    }

    const auto hud = WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main);
    if (!hud) GameDataManager::GetMissionDatas(missionID);
    // An unfinished tutorial is not resumed: its saved data goes, and a HUD that already exists is
    // reset to match.
    if (DataMgr::NowChapter() <= 0 && !DataMgr::IsGuideOK()) {
        FileManager::DeleteFile("GameTips");
        GameDataManager::ClearMissionDatas(0);
        if (hud) hud->ResetMission();
    }

    // `hud` is the window found before the cover came down. If there was none, it stays empty
    // here, even though the callback given to OpenMission opens one.
    const auto open = [this, missionID, hud] {
        Window_Start::CloseWindow();
        OpenMission(MissionName{missionID}, false, [] { Window_Main::OpenWindow(); });
        if (hud) hud->ResetMission();
    };
    UIRoot::Instance().ShowBlack(showBlackTime, {this, open});
}

void MissionManager::OpenMission(MissionName name, bool isSwitchChapter, Action beforOpenCall) {
    // Closing also takes the old chapter out of m_MissionDic, so opening the same chapter again
    // builds a new object.
    if (m_MissionNow) CloseMissionNow(true);
    // The HUD opens just before the chapter; on the way from the title its tree is parsed while the bundles load.
    WindowManager::Instance().Prepare(WindowName::Window_Main);
    if (isSwitchChapter) {
        AssetBundleManager::Instance().UnloadMission();
        isInitBag = true;
    }
    GameDataManager::GetMissionDatas(static_cast<int>(name));
    // The flag is lowered as it is read, so one switch causes at most one bag reset. This stands
    // after GetMissionDatas so that the HUD resets against the new chapter's data.
    if (std::exchange(isInitBag, false)) {
        if (const auto hud = WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main)) {
            hud->ResetMission();
            hud->StoreCheck();
        }
    }
    // The name and the callback are captured by value, because the bundles may arrive after this
    // call has returned.
    AssetBundleLoad::AssetBundleLoadByChapter(static_cast<int>(name),
                                              {this, [this, name, beforOpenCall] { OpenLoaded(name, beforOpenCall); }});
}

void MissionManager::OpenLoaded(MissionName name, const Action& beforOpenCall) {
    // This must come before MissionPrefab, which builds its bundle name from the stored chapter:
    // with 3 stored it asks for "chapter3_prefabs". Set later, the lookup would go to the previous
    // chapter's bundle.
    DataMgr::SetNowChapter(static_cast<int>(name));
    const Ref<MissionBase>* existing = m_MissionDic.Find(name);
    // The chapter's tree is parsed while the map and the HUD are made.
    if (!existing) {
        if (const Shared<Template>& prefab = MissionPrefab(name)) prefab->Prepare();
    }
    LogInfo("-------------------------初始化动画了------------------------------");
    UIRoot::Instance().InitMapImgAnimator(ToString(name) + "Map");
    // OpenMission's default is an empty Action and there is no check here, so calling an empty one
    // has to be harmless.
    beforOpenCall();

    // Looked up again, because the callback may have changed the dictionary and left the earlier
    // pointer stale.
    existing = m_MissionDic.Find(name);
    m_MissionNow = existing ? *existing : CreateMission(name);
    m_MissionNow->Open();
}

// The returned reference is the cache slot itself. A load that yields nothing leaves the slot
// empty, so the next call tries again.
const Shared<Template>& MissionManager::MissionPrefab(MissionName name) {
    Shared<Template>& prefab = m_MissionPrefabDic[ToString(name)];
    if (!prefab) prefab = AssetBundleManager::LoadAsset<Template>(LoadNowChapterAsset("prefabs"), ToString(name));
    return prefab;
}

Ref<MissionBase> MissionManager::CreateMission(MissionName name) {
    const Shared<Template>& prefab = MissionPrefab(name);
    // Emptied before the new tree exists. Done after Instantiate or Init, it would also drop rooms
    // and sub-scenes that had registered by then.
    MissionManagerEx::Instance().ClearAll();

    const Ref<MissionBase> mission = prefab->Instantiate(m_MissionParent.Get()).Get<MissionBase>();
    mission->Init(name);
    m_MissionDic[name] = mission;
    return mission;
}

// Also usable with no chapter open: the pop-ups, the quick-move window and outside activity are
// still cleared. `isclearphone` decides only whether the phone is closed and emptied.
void MissionManager::CloseMissionNow(bool isclearphone) {
    if (m_MissionNow) {
        m_MissionNow->Close();
        // The key is read from the chapter itself, so this has to precede its destruction.
        m_MissionDic.Remove(m_MissionNow->m_MissionName);
        // Not at the end of the frame: a delayed call of the chapter that fell due before then would still run.
        m_MissionNow->GetObject().DestroyNow();
    }
    PopMgr::Instance().ClearAll();
    if (isclearphone) PhoneLink::Get().CloseClearPhoneNow();
    WindowManager::Instance().CloseWindow(WindowName::Window_QuickMove, true);
    m_MissionNow = nullptr;
    NowOpenScene = nullptr;
    EndChapterActivity();
}

void MissionManager::ClearAll() {
    // Entries whose object is already gone are skipped. The cached templates are kept.
    for (const auto& [name, mission] : m_MissionDic) {
        if (mission) mission->GetObject().Destroy();
    }
    m_MissionDic.clear();
    PopMgr::Instance().ClearAll();
}

void MissionManager::CompleteChapter() {
    if (m_MissionNow) m_MissionNow->MissionEnd();
}

// A scene that does not want the dark fade opens at once. Otherwise the swap happens under the
// cover: with delayTime at 0.7, Open follows 0.8 * 0.7 = 0.56 seconds after the cover starts to
// lift. The callbacks hold the scene by reference and therefore name it as their owner.
void MissionManager::OpenMissionScene(MissionSceneBase& scene, Action action) {
    if (!scene.m_IsDrakOpen) return OpenMissionSceneNoAnim(scene, action);

    const auto open = [&scene, action] {
        scene.Open();
        action();
    };
    const auto swap = [this, &scene, open] {
        if (NowOpenScene) NowOpenScene->Close();
        PanelMgr::Instance().CloseAllPanel();
        // Made visible before the cover lifts; Open, which marks it open and stores its name,
        // comes later.
        scene.SetActiveTrue();
        NowOpenScene = scene;
        UIRoot::Instance().HideBlack(delayTime);
        DelayCallAction::Instance().DelayStart(kSceneOpensAt * delayTime, {&scene, open});
    };
    UIRoot::Instance().ShowBlack(delayTime, {&scene, swap});
}

void MissionManager::OpenMissionSceneNoAnim(MissionSceneBase& scene, Action action) {
    if (NowOpenScene) {
        // If the requested scene is the open one, it is closed and then opened again, so it still
        // ends up active with IsOpen true.
        NowOpenScene->Close();
        PanelMgr::Instance().CloseAllPanel();
    }
    scene.SetActiveTrue();
    scene.Open();
    NowOpenScene = scene;
    action();
}

// Returns an empty reference for an unknown name and leaves the current sub-scene alone. With the
// fade, the scene returned is not open yet.
Ref<MissionSceneBase> MissionManager::OpenMissionSceneByName(const std::string& name, bool isAnim) {
    const Ref<MissionSceneBase> scene = MissionManagerEx::Instance().GetMissionSceneBase(name);
    if (!scene) {
        LogInfo("============当前关卡中没有对应的场景================:{}", name);
    } else if (isAnim) {
        OpenMissionScene(*scene);
    } else {
        OpenMissionSceneNoAnim(*scene);
    }
    return scene;
}

void MissionManager::CloseMissionScene(MissionSceneBase& scene, Action action) {
    // NowOpenScene goes on naming this scene until another is opened or the chapter closes.
    scene.Close();
    action();
}

MissionName MissionManager::GetNowMissionName() const {
    return m_MissionNow ? m_MissionNow->m_MissionName : MissionName::Mission1;
}

// A negative stored chapter counts as 0, so bundle names then begin with "chapter0_".
int MissionManager::GetNowChapter() { return std::max(DataMgr::NowChapter(), 0); }

std::string MissionManager::LoadNowChapterAsset(const std::string& assetName) {
    return fmt::format("chapter{}_{}", GetNowChapter(), assetName);
}

MissionManagerEx& MissionManagerEx::Instance() { return PerWorld<MissionManagerEx>(); }

void MissionManagerEx::AddPanelDic(PanelBase& panel) { m_PanelDic[panel.Name()] = panel; }

void MissionManagerEx::AddMissionSceneDic(MissionSceneBase& scene) { missionSceneDic[scene.Name()] = scene; }

void MissionManagerEx::ClearAll() {
    m_PanelDic.clear();
    missionSceneDic.clear();
}

Ref<MissionSceneBase> MissionManagerEx::GetMissionSceneBase(const std::string& name) const {
    const Ref<MissionSceneBase>* scene = missionSceneDic.Find(name);
    return scene ? *scene : nullptr;
}

Ref<PanelBase> MissionManagerEx::GetPanelBase(const std::string& matchingStr) const {
    for (const auto& [name, panel] : m_PanelDic) {
        if (name.find(matchingStr) != std::string::npos) return panel;
    }
    return nullptr;
}

Ref<PanelBase> MissionManagerEx::GetFirstPanel() const {
    return m_PanelDic.empty() ? nullptr : m_PanelDic.begin()->second;
}

}  // namespace Quenby
