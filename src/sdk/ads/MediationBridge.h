#pragma once

#include <memory>
#include <string>

#include "core/lib/Singleton.h"
#include "sdk/ads/AdUnitControllers.h"

namespace Quenby {

/// The ad units of this installation, from the settings. Without an id there is no ad of that kind.
class ThirdSDK_ID {
public:
    static std::string InterstitialUnit();
    static std::string RewardedUnit();
};

/// Starts the host's mediation service, and then a controller for each ad unit.
class MediationBridge : public Singleton<MediationBridge> {
public:
    /// Only the first call counts. `onStarted` runs once the controllers are there; never, on a host without ads.
    void Init(Action onStarted);
    bool IsInit() const { return isInit; }
    /// nullptr until the service has started, and for good without a unit id.
    InterstitialAdsController* Interstitial() const { return m_Interstitial.get(); }
    RewardedAdsController* Rewarded() const { return m_Rewarded.get(); }

    // Before the service has started, these only log.

    void SetHasUserConsent(bool value);
    void SetIsAgeRestrictedUser(bool value);
    void SetDoNotSell(bool value);
    void SetAdMuted(bool value);
    void SetVerboseLogging(bool value);
    void ShowMediationDebugger();

    void SetDataProcessingOptions() {}
    void SetAdvertiserTrackingEnabled(bool value) {}

private:
    void OnStarted(ConsentDialogState consent);
    bool CheckStarted(std::string_view operation) const;

    Ref<AdMediation> m_Service;
    std::unique_ptr<InterstitialAdsController> m_Interstitial;
    std::unique_ptr<RewardedAdsController> m_Rewarded;
    bool isInit = false;
    bool isInitStart = false;
    Action onInitCallBack;
};

}  // namespace Quenby
