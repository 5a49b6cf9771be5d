#pragma once

#include <memory>
#include <string>

#include "sdk/ads/AdBase.h"

namespace Quenby {
struct OrvikADAsset;
}

namespace Quenby::Q_SDK {

/// A back end that drives an ad SDK living in the host, through one class of fixed static methods. Nothing brings it
/// into play; a network can be plugged in through it. Each operation goes to the host only on a device.
class AdAndroid : public IAdInterface {
public:
    /// Nothing off a device; otherwise the class's "init" with the configuration, and itself even when that fails.
    AdAndroid* Init(const std::string& jsonConfig, const std::string& androidJavaClass);

    void Init() override {}
    void RetryInitSdk() override;
    bool IsBannerReady(ADTYPE adtype) override;
    void ShowBannerAd(ADTYPE adtype) override;
    void HideBannerAd() override;
    bool IsCubeReady(ADTYPE adtype) override;
    void ShowClueAd(ADTYPE adtype) override;
    void HideClueAd() override;
    bool IsInterAdReady(ADTYPE adtype) override;
    bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return IsInterAdReady(adtype); }
    void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { ShowInterstitialAd(adtype); }
    void ShowInterstitialAd(ADTYPE adtype) override;
    bool IsRewardAdReady(ADTYPE adtype) override;
    void ShowRewardAd(ADTYPE adtype) override;
    void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
    void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }
    bool IsFullScreenVideoAdReady() override;
    void ShowFullScreenVideoAd() override;
    void ShowExpressFeedAd(ADTYPE adtype) override;
    void HideExpressFeedAd() override;
    bool IsExpressFeedReady(ADTYPE adtype) override;
    void OnExitGame() override;

    const std::string& javaClass() const { return m_JavaClass; }

private:
    bool Ask(const char* method);
    void Tell(const char* method) { Ask(method); }

    std::string m_JavaClass;
};

/// One ad network's provider: nothing of it registers, so the registry holds the mediation provider alone.
template <ADTYPE Type>
class AdNetworkProvider : public AdBase {
public:
    void Init() override {}
    /// Registers nothing.
    static std::shared_ptr<AdBase> Create(ADTYPE adType, AdMap& ads) { return nullptr; }
};

class Google_AdmobAdMgr : public AdNetworkProvider<ADTYPE::A_Admob> {
public:
    static std::string GetAdMobAppId() { return {}; }
    bool m_init = false;
};
class TTAdsMgr : public AdNetworkProvider<ADTYPE::A_TTAd> {
public:
    void RetryInitSdk() override {}
    void TTCallBack(const std::string& text);
    void LogCallBack(const std::string& text);
    void InitCallBack(const std::string& text) { IsInitOk = true; }
    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& text);
};
using EngineAdMgr = AdNetworkProvider<ADTYPE::A_EngineAd>;
using VungleAdMgr = AdNetworkProvider<ADTYPE::A_VungleAd>;
using MintegralAdMgr = AdNetworkProvider<ADTYPE::A_MTGAD>;
using M4399Ads = AdNetworkProvider<ADTYPE::A_M4399>;
class OrvikADManager : public AdNetworkProvider<ADTYPE::A_OrvikAD> {
public:
    /// The asset "OrvikADAsset"; the log shows it with its ids and keys masked.
    static std::optional<OrvikADAsset> GetOrvikADConfig();
    static void LoadRecommendAd() {}
    void ReLoadReward() {}
};
/// Nothing asks it to register.
class GDTAdsMgr : public AdBase {
public:
    static void OnEvent(const std::string& actionId, const std::string& parameters) {}
};

/// Asks each network provider to register, as the registry does when it starts. None of them does.
void AskAdNetworks(AdMap& ads);

}  // namespace Quenby::Q_SDK

namespace Quenby::Core {

/// The revenue of one impression. Nothing fills or reads it.
struct AdInfo {
    std::string ad_platform, ad_source, ad_unit_name, ad_format, currency;
    double ecpm = 0, revenue = 0;
};

}  // namespace Quenby::Core
