/*
 * Forwards ad requests from the choosers to the back end in m_IAd, which may be null: queries then
 * answer false and the other calls reach no network. Showing a rewarded, interstitial or
 * full-screen ad also announces the provider on EventCenter. The member adType is the provider's
 * own type, while the parameter adtype is the one requested; they differ only in case.
 */
#include "sdk/ads/AdBase.h"

#include "core/lib/EventCenter.h"
#include "engine/base/Logging.h"

namespace Quenby {

// The template CreateObj asks this before it makes anything, so a second provider of one type is
// neither constructed nor initialised.
bool AdBase::WarnIfCreated(ADTYPE adType, const AdMap& map) {
    if (map.Contains(adType)) LogWarning("== 已经创建过了:{}", NameOf(adType));
    return map.Contains(adType);
}

// Raises one alert however many ids are empty, and does not stop the caller.
void AdBase::CheckID(ADTYPE adType, const List<std::string>& ids) {
    if (ids.Contains("")) SdkAssets::Alert("未配置 " + NameOf(adType) + " 相关ID");
}

// The requested type is replaced by A_Auto, here and in the other banner, cube and plain
// interstitial checks; the rewarded, feed and WaitTime calls pass it on unchanged.
bool AdBase::IsBannerReady(ADTYPE adtype) { return m_IAd && m_IAd->IsBannerReady(ADTYPE::A_Auto); }

void AdBase::ShowBannerAd(ADTYPE adtype) {
    if (m_IAd) m_IAd->ShowBannerAd(ADTYPE::A_Auto);
}

void AdBase::HideBannerAd() {
    if (m_IAd) m_IAd->HideBannerAd();
}

bool AdBase::IsCubeReady(ADTYPE adtype) { return m_IAd && m_IAd->IsCubeReady(ADTYPE::A_Auto); }

void AdBase::ShowClueAd(ADTYPE adtype) {
    if (m_IAd) m_IAd->ShowClueAd(ADTYPE::A_Auto);
}

void AdBase::HideClueAd() {
    if (m_IAd) m_IAd->HideClueAd();
}

bool AdBase::IsInterAdReady(ADTYPE adtype) { return m_IAd && m_IAd->IsInterAdReady(ADTYPE::A_Auto); }

bool AdBase::IsInterAd_WaitTimeReady(ADTYPE adtype) { return m_IAd && m_IAd->IsInterAd_WaitTimeReady(adtype); }

void AdBase::ShowInterstitialAd_WaitTime(ADTYPE adtype) {
    if (m_IAd) m_IAd->ShowInterstitialAd_WaitTime(adtype);
}

void AdBase::ShowInterstitialAd(ADTYPE adtype) {
    // Names this provider and not the request, which may be A_Auto. It goes out before the null
    // check, so it reports a request and does not prove that an ad appeared.
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
    if (m_IAd) m_IAd->ShowInterstitialAd(adtype);
}

bool AdBase::IsRewardAdReady(ADTYPE adtype) { return m_IAd && m_IAd->IsRewardAdReady(adtype); }

void AdBase::ShowRewardAd(ADTYPE adtype) {
    EventCenter::SendEvent(EventCenterName::PlayVideoName, NameOf(adType));
    if (m_IAd) m_IAd->ShowRewardAd(adtype);
}

void AdBase::ShowRewardAdConfig() {
    if (m_IAd) m_IAd->ShowRewardAdConfig();
}

void AdBase::ShowRewardAd2() {
    if (m_IAd) m_IAd->ShowRewardAd2();
}

bool AdBase::IsFullScreenVideoAdReady() { return m_IAd && m_IAd->IsFullScreenVideoAdReady(); }

void AdBase::ShowFullScreenVideoAd() {
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
    if (m_IAd) m_IAd->ShowFullScreenVideoAd();
}

void AdBase::ShowExpressFeedAd(ADTYPE adtype) {
    if (m_IAd) m_IAd->ShowExpressFeedAd(adtype);
}

void AdBase::HideExpressFeedAd() {
    if (m_IAd) m_IAd->HideExpressFeedAd();
}

bool AdBase::IsExpressFeedReady(ADTYPE adtype) { return m_IAd && m_IAd->IsExpressFeedReady(adtype); }

void AdBase::OnExitGame() {
    if (m_IAd) m_IAd->OnExitGame();
}

}  // namespace Quenby
