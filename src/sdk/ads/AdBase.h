#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/lib/JsonUtil.h"
#include "engine/base/OrderedMap.h"
#include "sdk/ads/IAdInterface.h"
#include "sdk/config/SdkAssets.h"

namespace Quenby {

class AdBase;
/// The providers, in the order of their registration.
using AdMap = OrderedMap<ADTYPE, std::shared_ptr<AdBase>>;

/// A provider: one ad network or mediation service. It passes every request on to the back end that its Init sets, and
/// is never ready without one.
class AdBase : public IAdInterface {
public:
    /// Made and initialised, but not registered.
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE adType) {
        const auto ad = std::make_shared<T>();
        ad->adType = adType;
        ad->Init();
        return ad;
    }
    /// The same, added to `map`; nothing, with a warning, when that type is there already.
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE adType, AdMap& map) {
        if (WarnIfCreated(adType, map)) return nullptr;
        const auto ad = CreateObj<T>(adType);
        map[adType] = ad;
        return ad;
    }
    /// Raises a native alert when one of the ids is empty.
    static void CheckID(ADTYPE adType, const List<std::string>& ids);
    /// A configuration asset and its JSON; nothing and "{}", after a native alert, when there is none.
    template <class T>
    static std::optional<T> GetConfig(std::string_view assetName, std::string& json) {
        std::optional<T> asset = SdkAssets::Find<T>(assetName);
        json = asset ? Core::JsonUtil::ToJson(*asset) : "{}";
        if (!asset) SdkAssets::Alert("没找到广告配置文件: Resources/" + SdkAssets::ChannelPath(assetName));
        return asset;
    }

    /// For the providers that are there when the registry starts.
    virtual void RegisterInit() {}
    /// Every frame.
    virtual void Update() {}
    virtual void LoginAccount() {}

    bool IsBannerReady(ADTYPE adtype) override;
    void ShowBannerAd(ADTYPE adtype) override;
    void HideBannerAd() override;
    bool IsCubeReady(ADTYPE adtype) override;
    void ShowClueAd(ADTYPE adtype) override;
    void HideClueAd() override;
    bool IsInterAdReady(ADTYPE adtype) override;
    bool IsInterAd_WaitTimeReady(ADTYPE adtype) override;
    void ShowInterstitialAd_WaitTime(ADTYPE adtype) override;
    void ShowInterstitialAd(ADTYPE adtype) override;
    bool IsRewardAdReady(ADTYPE adtype) override;
    void ShowRewardAd(ADTYPE adtype) override;
    void ShowRewardAdConfig() override;
    void ShowRewardAd2() override;
    bool IsFullScreenVideoAdReady() override;
    void ShowFullScreenVideoAd() override;
    void ShowExpressFeedAd(ADTYPE adtype) override;
    void HideExpressFeedAd() override;
    bool IsExpressFeedReady(ADTYPE adtype) override;
    void OnExitGame() override;

    /// Set by a back end that reports its start.
    bool IsInitOk = false;
    std::shared_ptr<IAdInterface> m_IAd;
    std::string AppID;
    ADTYPE adType = ADTYPE::A_Auto;

private:
    static bool WarnIfCreated(ADTYPE adType, const AdMap& map);
};

}  // namespace Quenby
