#pragma once

#include "sdk/ads/AdBase.h"
#include "sdk/ads/AdRandomCtr.h"

// Which provider shows an ad. A request for a type that is ready goes to that provider; any other walks an order that
// depends on the system's language, and then the rest of the registry. Where nobody is ready, nothing happens.
// The show steps answer whether they showed something.

namespace Quenby::Q_SDK {

struct AdReadiness {
    /// For the type that was asked about; for A_Auto and A_Config, for any.
    bool isReady = false;
    /// The names of all that are ready, each followed by ",".
    std::string readyTypes;
};

/// Runs one operation of every provider, in the order of registration.
void TellProviders(const AdMap& map, void (AdBase::*operation)());

/// The chooser of rewarded videos.
class AdReward {
public:
    static AdReadiness IsRewardAdReady(ADTYPE adtype, const AdMap& map);
    static AdBase* GetFirstReadyAd(const AdMap& map);
    static bool RewardVideoShow(ADTYPE adtype, const AdMap& map);
    /// A network that has played more than once in a row comes last.
    static void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdMap& map);
    /// The weighted choice of the ad configuration.
    static void ShowRewardAdConfig(LookCount& lookCount, const AdMap& map);
    /// A ready type other than `adtype`, by the fixed weights.
    static ADTYPE GetRewardOkExclude(ADTYPE adtype, const AdMap& map);
};

/// The chooser of interstitials, which also keeps them apart in time.
class AdInterstitial {
public:
    static constexpr int kSpacingSeconds = 6;

    static AdReadiness IsInterAdReady(ADTYPE adtype, const AdMap& map);
    static AdBase* GetFirstReadyAd(const AdMap& map);
    /// A provider's full-screen video goes before its interstitial.
    static bool InterstitialShow(ADTYPE adtype, const AdMap& map);
    static void ShowInterstitialAd(ADTYPE adtype, const AdMap& map);
    static void ShowInterstitialAdConfig(LookCount& lookCount, const AdMap& map);
    static ADTYPE GetInterstitialOkExclude(ADTYPE adtype, const AdMap& map);
};

/// The chooser of banners, squares and feed ads, which tries the providers in random order.
class AdBanner {
public:
    static AdReadiness IsBannerReady(const AdMap& map, ADTYPE adtype);
    static bool BannerShow(ADTYPE adtype, const AdMap& map);
    static void ShowBannerAd(const AdMap& map, ADTYPE adtype);
    static void HideBannerAd(const AdMap& map) { TellProviders(map, &AdBase::HideBannerAd); }

    static AdReadiness IsCubeBannerReady(const AdMap& map, ADTYPE adtype);
    static bool CubeBannerShow(ADTYPE adtype, const AdMap& map);
    static void ShowCubeBannerAd(const AdMap& map, ADTYPE adtype);
    static void HideCubeBannerAd(const AdMap& map) { TellProviders(map, &AdBase::HideClueAd); }

    static AdReadiness IsExpressFeedReady(const AdMap& map, ADTYPE adtype);
    static bool ExpressFeedShow(ADTYPE adtype, const AdMap& map);
    static void ShowExpressFeedAd(ADTYPE adtype, const AdMap& map);
    static void HideExpressFeedAd(const AdMap& map) { TellProviders(map, &AdBase::HideExpressFeedAd); }
};

}  // namespace Quenby::Q_SDK
