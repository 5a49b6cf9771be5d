#pragma once

#include "sdk/ads/AdBase.h"
#include "sdk/ads/AdRandomCtr.h"

namespace Quenby::Q_SDK {

/// The registry of ad providers, one for each type at most. It answers for all of them, and leaves the question of
/// which one shows to the choosers.
class AdCtr : public IAdInterface {
public:
    /// A second provider of one type is refused with a warning.
    void RegisterAd(std::shared_ptr<AdBase> ad);
    void Update();
    void LoginAccount();

    void Init() override;
    bool IsBannerReady(ADTYPE adtype) override;
    void ShowBannerAd(ADTYPE adtype) override;
    void HideBannerAd() override;
    bool IsCubeReady(ADTYPE adtype) override;
    void ShowClueAd(ADTYPE adtype) override;
    void HideClueAd() override;
    bool IsInterAdReady(ADTYPE adtype) override;
    void ShowInterstitialAd(ADTYPE adtype) override;
    bool IsRewardAdReady(ADTYPE adtype) override;
    void ShowRewardAd(ADTYPE adtype) override;
    void ShowRewardAdConfig() override;
    void ShowRewardAd2() override;
    void ShowExpressFeedAd(ADTYPE adtype) override;
    void HideExpressFeedAd() override;
    bool IsExpressFeedReady(ADTYPE adtype) override;
    void OnExitGame() override;
    void ShowInterstitialAdConfig();
    /// IsRewardAdReady without its log line.
    bool IsRewardAdOk2(ADTYPE adtype);

    LookCount lookCount;
    LookCount lookInterstitialCount;
    AdMap m_AdDic;
};

}  // namespace Quenby::Q_SDK
