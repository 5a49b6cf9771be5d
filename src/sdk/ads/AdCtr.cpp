/*
 * Holds the registered providers in one map and hands each request, together with that map, to the
 * static choosers, which pick the provider that shows. Lifecycle calls skip the choosers and go to
 * the whole registry through TellProviders. Rewarded videos and interstitials keep separate play
 * counters, so a streak in one does not count against a network in the other. Init must come after
 * any RegisterAd call whose provider needs RegisterInit, because only Init makes that call.
 */
#include "sdk/ads/AdCtr.h"

#include "core/lib/Log.h"
#include "sdk/ads/AdChoosers.h"
#include "sdk/ads/AdNetworks.h"
#include "sdk/analytics/InstallTracking.h"

namespace Quenby::Q_SDK {
namespace {

/// Answers the flag, and logs who is ready whenever anyone is.
bool Report(std::string_view kind, const AdReadiness& readiness) {
    // The log follows `readyTypes`, not the flag: asking for one type while only another is ready
    // writes the line and still answers false.
    if (!readiness.readyTypes.empty()) Log::i(fmt::format("===准备好了的{}===:{}", kind, readiness.readyTypes));
    return readiness.isReady;
}

// Stays silent when the requested type is not ready, even if other types are.
bool ReportIfReady(std::string_view kind, const AdReadiness& readiness) {
    return readiness.isReady && Report(kind, readiness);
}

}  // namespace

void AdCtr::Init() {
    // Both streaks start from zero again, while providers already in the map stay there and are
    // initialised by the loop below.
    lookCount = lookInterstitialCount = {};
    AskAdNetworks(m_AdDic);
    GDTActionTrackAdapter::Init();
    BDTrackAdapter::Init();

    std::string inUse;
    for (const auto& [type, ad] : m_AdDic) {
        ad->RegisterInit();
        inUse += NameOf(type) + "  ";
    }
    Log::i("===使用了的广告:" + inUse);
}

void AdCtr::RegisterAd(std::shared_ptr<AdBase> ad) {
    if (!ad) return;
    // `ad` is not moved into the map, since both log lines still read its type.
    if (m_AdDic.TryAdd(ad->adType, ad)) {
        LogInfo("===RegisterAd:{}", NameOf(ad->adType));
    } else {
        LogWarning("===已经创建过了:{}", NameOf(ad->adType));
    }
}

void AdCtr::Update() { TellProviders(m_AdDic, &AdBase::Update); }

void AdCtr::OnExitGame() { TellProviders(m_AdDic, &AdBase::OnExitGame); }

void AdCtr::LoginAccount() { TellProviders(m_AdDic, &AdBase::LoginAccount); }

bool AdCtr::IsBannerReady(ADTYPE adtype) {
    return ReportIfReady("Banner广告", AdBanner::IsBannerReady(m_AdDic, adtype));
}

void AdCtr::ShowBannerAd(ADTYPE adtype) {
    if (IsBannerReady(adtype)) AdBanner::ShowBannerAd(m_AdDic, adtype);
}

void AdCtr::HideBannerAd() { AdBanner::HideBannerAd(m_AdDic); }

bool AdCtr::IsCubeReady(ADTYPE adtype) {
    return ReportIfReady(" 中间方形 Banner广告", AdBanner::IsCubeBannerReady(m_AdDic, adtype));
}

void AdCtr::ShowClueAd(ADTYPE adtype) { AdBanner::ShowCubeBannerAd(m_AdDic, adtype); }

void AdCtr::HideClueAd() { AdBanner::HideCubeBannerAd(m_AdDic); }

bool AdCtr::IsInterAdReady(ADTYPE adtype) {
    return Report("插页广告", AdInterstitial::IsInterAdReady(adtype, m_AdDic));
}

void AdCtr::ShowInterstitialAd(ADTYPE adtype) {
    // The configured choice needs the counter by mutable reference, so this type is sent on before
    // the plain chooser, which takes no counter for interstitials.
    if (adtype == ADTYPE::A_Config) return ShowInterstitialAdConfig();
    AdInterstitial::ShowInterstitialAd(adtype, m_AdDic);
}

void AdCtr::ShowInterstitialAdConfig() { AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic); }

bool AdCtr::IsRewardAdReady(ADTYPE adtype) { return Report("激励广告", AdReward::IsRewardAdReady(adtype, m_AdDic)); }

bool AdCtr::IsRewardAdOk2(ADTYPE adtype) { return AdReward::IsRewardAdReady(adtype, m_AdDic).isReady; }

void AdCtr::ShowRewardAd(ADTYPE adtype) {
    if (adtype == ADTYPE::A_Config) return ShowRewardAdConfig();
    // Passed as const: this path reads the streak to rank the networks, and only the configured
    // choice can change it.
    AdReward::ShowRewardAd(lookCount, adtype, m_AdDic);
}

void AdCtr::ShowRewardAdConfig() { AdReward::ShowRewardAdConfig(lookCount, m_AdDic); }

void AdCtr::ShowRewardAd2() { ShowRewardAd(ADTYPE::A_Auto); }

bool AdCtr::IsExpressFeedReady(ADTYPE adtype) {
    return ReportIfReady(" 信息流广告", AdBanner::IsExpressFeedReady(m_AdDic, adtype));
}

void AdCtr::ShowExpressFeedAd(ADTYPE adtype) { AdBanner::ShowExpressFeedAd(adtype, m_AdDic); }

void AdCtr::HideExpressFeedAd() { AdBanner::HideExpressFeedAd(m_AdDic); }

}  // namespace Quenby::Q_SDK
