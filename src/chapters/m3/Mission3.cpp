/*
 * Ties the station's plan to the map through one saved key: taking the plan saves it, and Open
 * hides the plan when it is found.
 */
#include "chapters/m3/Mission3.h"

#include "core/save/DataMgr.h"

namespace Quenby {
namespace {

constexpr const char* kMapKey = "Mission3MapUnlock";

}  // namespace

void Mission3::Describe(Class<Mission3, MissionBase>& c) {
    c.Field("m_MapButton", &Mission3::m_MapButton).Method("Btn_UnlockMap", &Mission3::Btn_UnlockMap);
}

void Mission3::Open() {
    if (DataMgr::IsDo(kMapKey)) m_MapButton->SetActive(false);
    MissionBase::Open();
}

void Mission3::Btn_UnlockMap() {
    DataMgr::SaveDo(kMapKey, "1");
    UnlockMap();
    m_MapButton->SetActive(false);
}

}  // namespace Quenby
