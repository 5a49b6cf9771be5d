/*
 * Passes a sub-scene's buttons on to MissionManager, which closes the previous sub-scene and calls
 * back into SetActiveTrue and Open here.
 */
#include "game/flow/MissionSceneBase.h"

#include "core/save/DataMgr.h"
#include "game/flow/MissionManager.h"

namespace Quenby {

void MissionSceneBase::Describe(Class<MissionSceneBase, Component>& c) {
    c.Field("m_IsDrakOpen", &MissionSceneBase::m_IsDrakOpen)
        .Method("Btn_Open", Overload<>(&MissionSceneBase::Btn_Open))
        .Method("Btn_Close", &MissionSceneBase::Btn_Close);
}

void MissionSceneBase::Btn_OpenNoAnim(Action action) {
    MissionManager::Instance().OpenMissionSceneNoAnim(*this, std::move(action));
}

void MissionSceneBase::Btn_Open(Action action) {
    MissionManager::Instance().OpenMissionScene(*this, std::move(action));
}

void MissionSceneBase::Btn_Close(const std::string& openSceneName) {
    // This scene is not closed directly: the manager closes it as NowOpenScene during the swap, so
    // an unknown name leaves it open.
    MissionManager::Instance().OpenMissionSceneByName(openSceneName, true);
}

void MissionSceneBase::Open() {
    IsOpen = true;
    GetObject().SetActive(true);
    // Close keeps this name, and MissionMap reads it.
    DataMgr::SetExitSceneName(Name());
}

void MissionSceneBase::Close() {
    IsOpen = false;
    GetObject().SetActive(false);
}

}  // namespace Quenby
