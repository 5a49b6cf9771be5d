/*
 * Offers gold for watching a video and limits the offer by a stored count of videos. A press first
 * resets the count if the day has changed since the last press, then stores its own time, and then
 * opens either the confirmation or the refusal.
 */
#include "game/services/Window_Store.h"

#include "core/audio/SoundManager.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "game/ui/Window_CW.h"

namespace Quenby {
namespace {

constexpr const char* kLastPressSetting = "LastAdTime";
constexpr int kGoldPerVideo = 1;
/// With more videos than this watched today, there is no further offer.
constexpr int kVideoLimit = 20;
constexpr int kVideosThatHideTheButton = 6;

bool IsNewDay(const DateTime& now, const DateTime& last) {
    return now.Year() > last.Year() || now.Month() > last.Month() || now.Day() > last.Day();
}

}  // namespace

void Window_Store::Describe(Class<Window_Store, WindowBase>& c) {
    c.Field("m_FreeGoldBtn", &Window_Store::m_FreeGoldBtn).Method("Btn_FreeGold", &Window_Store::Btn_FreeGold);
}

void Window_Store::Btn_FreeGold() {
    SoundManager::PlayBtnClick();
    const std::int64_t now = Tools::GetNowTimeStamp();
    // Read before the new time overwrites it. A missing or unreadable value becomes 0, the epoch,
    // so a first press counts as a new day.
    const std::int64_t lastPress = TryParseLong(GameDataManager::GetSetttingData(kLastPressSetting, "0")).value_or(0);
    if (IsNewDay(Tools::GetDateTime(now), Tools::GetDateTime(lastPress))) DataMgr::SetAdCount(0);
    GameDataManager::SaveSetting(kLastPressSetting, std::to_string(now));

    if (DataMgr::AdCount() > kVideoLimit) {
        Window_CW::OpenWindow()->ShowAdEnough();
    } else {
        Window_CW::OpenWindow()->ShowADConfirm(kGoldPerVideo);
    }
}

// With 5 videos counted the button stays, with 6 it goes.
void Window_Store::UpdateFreeGoldBtn() { m_FreeGoldBtn->SetActive(DataMgr::AdCount() < kVideosThatHideTheButton); }

}  // namespace Quenby
