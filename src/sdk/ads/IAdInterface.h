#pragma once

#include "sdk/ads/AdType.h"

namespace Quenby {

/// What any ad implementation offers. One overrides the kinds that it has; the others are never ready.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;

    virtual void Init() {}
    virtual void RetryInitSdk() {}

    // The strip at the bottom, and the square in the middle of the screen.

    virtual bool IsBannerReady(ADTYPE adtype) { return false; }
    virtual void ShowBannerAd(ADTYPE adtype) {}
    virtual void HideBannerAd() {}
    virtual bool IsCubeReady(ADTYPE adtype) { return false; }
    virtual void ShowClueAd(ADTYPE adtype) {}
    virtual void HideClueAd() {}

    // Interstitials.

    virtual bool IsInterAdReady(ADTYPE adtype) { return false; }
    virtual bool IsInterAd_WaitTimeReady(ADTYPE adtype) { return false; }
    virtual void ShowInterstitialAd_WaitTime(ADTYPE adtype) {}
    virtual void ShowInterstitialAd(ADTYPE adtype) {}

    // Rewarded videos.

    virtual bool IsRewardAdReady(ADTYPE adtype) { return false; }
    virtual void ShowRewardAd(ADTYPE adtype) {}
    virtual void ShowRewardAdConfig() {}
    virtual void ShowRewardAd2() {}

    // Full-screen videos, which are shown in place of an interstitial, and the feed.

    virtual bool IsFullScreenVideoAdReady() { return false; }
    virtual void ShowFullScreenVideoAd() {}
    virtual void ShowExpressFeedAd(ADTYPE adtype) {}
    virtual void HideExpressFeedAd() {}
    virtual bool IsExpressFeedReady(ADTYPE adtype) { return false; }

    /// The back key.
    virtual void OnExitGame() {}
};

}  // namespace Quenby
