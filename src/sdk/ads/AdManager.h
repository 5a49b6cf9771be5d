#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/lib/Singleton.h"
#include "sdk/ads/AdType.h"

namespace Quenby {

namespace Q_SDK {
class AdCtr;
}

/// The one object that game code talks to about advertising. Results come back in its frame update, never inside the
/// call that asked or a provider's own callback. Nothing is shown, and no callback runs, unless an ad is ready: ask
/// first.
class AdManager : public Core::MonoSingleton<AdManager> {
public:
    static constexpr Core::MonoSingletonAttribute kCreation{"Q_SDK/AdManager"};
    /// Told whether the reward was earned. A video that is closed early tells it nothing.
    using RewardCallback = Callback<bool>;

    static void Describe(Class<AdManager, Component>& c);
    AdManager();
    ~AdManager() override;

    static void Create() { Instance().Init(); }
    bool IsInit() const { return m_IsInit; }
    /// The provider registry, made on first use.
    Q_SDK::AdCtr& AdCtr();

    /// Runs after every rewarded video that closed or failed.
    static Action& OnRewardClose();
    /// Runs after every ad; the sound service brings the sound back with it.
    static Action& OnAdClose();

    // Rewarded videos. The callback stays until the next request replaces it.

    bool IsRewardAdOk(ADTYPE adtype);
    void ShowRewardAd(RewardCallback action, ADTYPE adtype);
    void ShowRewardAdConfig(RewardCallback action);
    /// Pays to the callback of the request before.
    void ShowRewardAd2();

    // Interstitials.

    bool IsInterAdOk(ADTYPE adtype);
    void ShowInterstitialAd(Action closeCallBack, ADTYPE adtype);
    void ShowInterstitialAd(ADTYPE adtype) { ShowInterstitialAd(nullptr, adtype); }
    bool IsFullScreenVideoAdReady();
    void ShowFullScreenVideoAd();

    // Interstitials behind a gate, which opens a waiting time after the start and after each of them.

    void SetInterstitialAdWaitTime(float seconds);
    void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }
    bool IsInterAd_WaitTimeOk();
    void ShowInterstitialAd_WaitTime(Action closeCallBack);

    // The strip at the bottom, the square in the middle, and the feed.

    bool IsBannerReady();
    void ShowBannerAd();
    void HideBannerAd();
    bool IsCubeReady();
    void ShowClueAd();
    void HideClueAd();
    bool IsExpressFeedReady(ADTYPE adtype);
    void ShowExpressFeedAd(ADTYPE adtype);
    void HideExpressFeedAd();

    void RetryInitSdk();
    bool CanShowPause() const { return true; }
    /// Every provider's handling of the back key.
    void ExitGame();
    void LoginAccount();

    // The host's messages.

    void NativeRewardComplete(const std::string& text);
    void NativeRewardClose(const std::string& text) { HandleRewardClose(); }
    void NativeInterstitialClose(const std::string& text) { HandleInterstitialClose(); }
    void AdLog(const std::string& text);

protected:
    void Update() override;

private:
    void Init();
    void WarnIfNotInit() const;
    void CountDown();
    void HandleRewardComplete();
    void HandleRewardClose();
    void HandleRewardFail();
    void HandleInterstitialClose();
    /// Runs `callback` and then, whatever became of it, the hook that brings the sound back.
    static void AdClose(const Action& callback);

    std::deque<Action> callbackQueue;
    bool isBannerShow = false;
    bool isInterstitialWaitTimeOK = false;
    RewardCallback OnAdRewarded;
    Action OnAdInterstitialClose;
    bool m_IsInit = false;
    std::unique_ptr<Q_SDK::AdCtr> m_AdCtr;
    float waitTime = 5;
    float interstitialAdWaitTime = 180;
};

}  // namespace Quenby
