/*
 * Whenever the map is enabled, its places are checked against the save data and their objects
 * switched to match.
 */
#include "game/flow/MissionMap.h"

#include "core/save/DataMgr.h"

namespace Quenby {

void HideMapInfo::Describe(Class<HideMapInfo>& c) {
    c.Field("m_PlaceName", &HideMapInfo::m_PlaceName)
        .Field("ActiveObjs", &HideMapInfo::ActiveObjs)
        .Field("UnactiveObjs", &HideMapInfo::UnactiveObjs);
}

void MissionMap::Describe(Class<MissionMap, Component>& c) { c.Field("m_Infos", &MissionMap::m_Infos); }

void MissionMap::OnEnable() {
    for (const HideMapInfo& place : m_Infos) {
        // The second test covers the sub-scene opened last, whose name MissionSceneBase::Open
        // stores.
        const bool reached = DataMgr::IsDo(place.m_PlaceName) || DataMgr::ExitSceneName() == place.m_PlaceName;
        place.ActiveObjs->SetActive(reached);
        // Optional, unlike ActiveObjs, which must be set.
        if (place.UnactiveObjs) place.UnactiveObjs->SetActive(!reached);
    }
}

}  // namespace Quenby
