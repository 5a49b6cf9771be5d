#pragma once

#include <string>

#include "core/lib/NamedManager.h"
#include "engine/base/OrderedMap.h"

namespace Quenby {

/// A point of progress at which an interstitial could be placed.
struct ShowAdInfo {
    static void Describe(Class<ShowAdInfo>& c);

    int ID = 0;
    /// The progress key.
    std::string condition;
    int isPay = 0;
};

/// The table "ShowAdData".
struct ShowAdData {
    static void Describe(Class<ShowAdData>& c);

    const ShowAdInfo* GetShowAdInfoByID(const std::string& condition) const { return m_Dic.Find(condition); }

    List<ShowAdInfo> showAdData;
    OrderedMap<std::string, ShowAdInfo> m_Dic;
};

/// Is offered every saved progress key as a place for an interstitial. This game is played without them.
class ShowAdManager : public NamedManager<ShowAdManager> {
public:
    /// Loads the table. One that is missing or names a condition twice is logged, and lookups then find nothing.
    void Init();

    const ShowAdInfo* GetShowAdInfoByID(const std::string& condition) const;
    /// The row's `isPay`; -1 when there is no row.
    int GetPlayState(const std::string& condition) const;
    /// Shows nothing, whatever the table says.
    void ShowAd(const std::string& condition) {}
    /// Shows an interstitial if one is ready, once for each condition in a chapter.
    void ShowInterstitialAd(const std::string& condition);
    /// Settings by name for the scheduler; nothing fills or reads them.
    static OrderedMap<std::string, std::string>& m_ShowAdSettingDic() { return PerWorld<SettingDic>().dic; }

private:
    struct SettingDic {
        OrderedMap<std::string, std::string> dic;
    };

    ShowAdData m_ShowAdData;
};

}  // namespace Quenby
