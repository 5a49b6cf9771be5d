/*
 * Sets each map marker on or off whenever the map is enabled, so changes since the last look are
 * picked up. Names and markers are paired by index.
 */
#include "chapters/shared/PlaceMap.h"

namespace Quenby {

void PlaceMap::Describe(Class<PlaceMap, Component>& c) {
    c.Field("m_PlaceName", &PlaceMap::m_PlaceName).Field("m_Objs", &PlaceMap::m_Objs);
}

void PlaceMap::OnEnable() {
    const std::string here = DataMgr::ExitSceneName();
    for (int i = 0; i < m_PlaceName.Count(); ++i) {
        const std::string& place = m_PlaceName[i];
        LogInfo("{}比较{}", here, place);
        m_Objs[i]->SetActive(DataMgr::IsDo(place) || place == here);
    }
}

}  // namespace Quenby
