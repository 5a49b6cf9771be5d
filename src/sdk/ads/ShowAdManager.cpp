/*
 * Looks up table rows by progress key, and shows interstitials that are remembered by key. Lookups
 * depend on Init, while showing an interstitial does not consult the table.
 */
#include "sdk/ads/ShowAdManager.h"

#include "core/audio/SoundManager.h"
#include "core/save/DataMgr.h"
#include "sdk/GameTable.h"
#include "sdk/ads/AdManager.h"

namespace Quenby {

void ShowAdInfo::Describe(Class<ShowAdInfo>& c) {
    c.Field("ID", &ShowAdInfo::ID).Field("condition", &ShowAdInfo::condition).Field("isPay", &ShowAdInfo::isPay);
}

void ShowAdData::Describe(Class<ShowAdData>& c) { c.Field("showAdData", &ShowAdData::showAdData); }

void ShowAdManager::Init() {
    ShowAdData table = LoadGameTable<ShowAdData>("ShowAdData");
    for (const ShowAdInfo& row : table.showAdData) {
        // Rows without a condition are skipped. The table is filled as a local and moved in at the
        // end, so a duplicate leaves the member untouched.
        if (!row.condition.empty() && !table.m_Dic.TryAdd(row.condition, row)) {
            return LogError("ShowAdData is not used: it has more than one row for {}", row.condition);
        }
    }
    m_ShowAdData = std::move(table);
}

const ShowAdInfo* ShowAdManager::GetShowAdInfoByID(const std::string& condition) const {
    return m_ShowAdData.GetShowAdInfoByID(condition);
}

int ShowAdManager::GetPlayState(const std::string& condition) const {
    const ShowAdInfo* row = GetShowAdInfoByID(condition);
    return row ? row->isPay : -1;
}

void ShowAdManager::ShowInterstitialAd(const std::string& condition) {
    // The suffix keeps this record apart from the progress key itself: "door" is saved as
    // "door_AD".
    const std::string shownKey = condition + "_AD";
    if (DataMgr::IsDo(shownKey)) return;
    // Nothing has been muted or saved yet, so the same condition can try again later.
    if (!AdManager::Instance().IsInterAdOk(ADTYPE::A_Auto)) return LogInfo("未准备好~~~~~~~~~");

    SoundManager::Instance().DisAbleSound();
    AdManager::Instance().ShowInterstitialAd(ADTYPE::A_Auto);
    DataMgr::SaveDo(shownKey);
    LogInfo("播放插页~~~~~~~~~~");
}

}  // namespace Quenby
