#pragma once

#include <string>

#include "core/save/MissionName.h"
#include "engine/assets/Resource.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Quenby {

class MissionBase;
class MissionSceneBase;
class PanelBase;
class Template;

/// Loads, opens and closes chapters, and switches the open chapter's sub-scenes.
class MissionManager : public Component {
public:
    /// On the game manager's object.
    static MissionManager& Instance();
    void Init();

    /// Starts a chapter from the title, behind a black cover.
    void StartMission(int missionID, bool isReView, float showBlackTime);
    /// `beforOpenCall` runs once the chapter's bundles are loaded.
    void OpenMission(MissionName name, bool isSwitchChapter, Action beforOpenCall = {});
    void CloseMissionNow(bool isclearphone);
    void ClearAll();
    /// Plays the open chapter's end.
    virtual void CompleteChapter();

    void OpenMissionScene(MissionSceneBase& scene, Action action = {});
    void OpenMissionSceneNoAnim(MissionSceneBase& scene, Action action = {});
    Ref<MissionSceneBase> OpenMissionSceneByName(const std::string& name, bool isAnim);
    void CloseMissionScene(MissionSceneBase& scene, Action action = {});

    /// Mission1 while none is open.
    MissionName GetNowMissionName() const;
    static int GetNowChapter();
    /// The name of one of the current chapter's bundles: "prefabs" gives "chapter2_prefabs".
    static std::string LoadNowChapterAsset(const std::string& assetName);

    Ref<Object> m_MissionParent;
    Ref<MissionBase> m_MissionNow;
    Ref<MissionSceneBase> NowOpenScene;
    float delayTime = 0.7f;

private:
    void OpenLoaded(MissionName name, const Action& beforOpenCall);
    Ref<MissionBase> CreateMission(MissionName name);
    /// The chapter's template, from the cache or its bundle; empty when there is none.
    const Shared<Template>& MissionPrefab(MissionName name);

    OrderedMap<MissionName, Ref<MissionBase>> m_MissionDic;
    OrderedMap<std::string, Shared<Template>> m_MissionPrefabDic;
    bool isInitBag = false;
};

/// The open chapter's rooms and sub-scenes by name, in the order of its hierarchy.
class MissionManagerEx {
public:
    static MissionManagerEx& Instance();

    /// A later one of the same name takes the earlier one's place.
    void AddPanelDic(PanelBase& panel);
    void AddMissionSceneDic(MissionSceneBase& scene);
    void ClearAll();

    Ref<MissionSceneBase> GetMissionSceneBase(const std::string& name) const;
    /// The first room whose name contains the text anywhere: "M1_1" also finds "M1_10".
    Ref<PanelBase> GetPanelBase(const std::string& matchingStr) const;
    Ref<PanelBase> GetFirstPanel() const;

    OrderedMap<std::string, Ref<PanelBase>> m_PanelDic;
    OrderedMap<std::string, Ref<MissionSceneBase>> missionSceneDic;
};

}  // namespace Quenby
