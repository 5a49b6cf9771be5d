#pragma once

#include "core/lib/Singleton.h"
#include "sdk/ads/AdBase.h"

namespace Quenby {

/// Holds the callbacks of the show in progress, and turns the mediation service's events into bus events.
class MediationAdManager : public Singleton<MediationAdManager> {
public:
    /// Starts the service.
    void Create();

    bool IsInterAdOk(ADTYPE adtype) const;
    void ShowInterstitialAd(ADTYPE adtype) { ShowInterstitialAd(nullptr, adtype); }
    void ShowInterstitialAd(Action closeCallBack, ADTYPE adtype);
    bool IsRewardAdOk(ADTYPE adtype) const;
    /// `action` runs at most once, however often the service reports the reward.
    void ShowRewardAd(Callback<bool> action, ADTYPE adtype);

    /// After a rewarded video is dismissed, and after any ad is.
    Action OnRewardClose, OnAdClose;

private:
    void Listen();
    void OnInterADDismissedEvent(const std::string& unitId);
    void OnRewardADDismissedEvent(const std::string& unitId);
    void OnRewardDisplayFailed(const std::string& unitId);
    void OnAdReceivedRewardEvent();
    void AdClose();

    Callback<bool> OnAdRewarded;
    Action OnAdInterstitialClose;
};

/// The mediation service as an ad back end: it has interstitials and rewarded videos.
class MediationSdkAdapter : public IAdInterface {
public:
    /// Made and started on first use.
    static std::shared_ptr<MediationSdkAdapter> Instance();

    void Init() override;
    bool IsInterAdReady(ADTYPE adtype) override;
    bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return IsInterAdReady(adtype); }
    void ShowInterstitialAd(ADTYPE adtype) override;
    void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { ShowInterstitialAd(adtype); }
    bool IsRewardAdReady(ADTYPE adtype) override;
    void ShowRewardAd(ADTYPE adtype) override;
    /// Hands the back key to the device's mediation service.
    void OnExitGame() override;
};

/// The one provider that this game registers.
class MediationAdSdk : public AdBase {
public:
    static std::shared_ptr<MediationAdSdk> Create(ADTYPE adType) { return CreateObj<MediationAdSdk>(adType); }

    void Init() override { m_IAd = MediationSdkAdapter::Instance(); }
};

/// Starts the SDK layer, if nobody has yet, and registers the mediation provider under A_Auto.
void MediationAdRegister();

}  // namespace Quenby
