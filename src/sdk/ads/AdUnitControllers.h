#pragma once

#include <string>

#include "engine/base/List.h"
#include "host/AdMediation.h"

namespace Quenby {

/// Keeps one ad unit of the mediation service loaded: again at once after a show, and after a growing delay while
/// loading fails.
class AdUnitController : public Tracked {
public:
    /// Told the unit's id.
    using Listener = Callback<const std::string&>;

    void SetAdId(std::string id) { adUnitId = std::move(id); }
    bool CheckAdIsReady() const;

    // Listeners can be changed once it is subscribed and has its id. Each is listed once.

    void AddOnADDismissedEvent(const Listener& listener) { Add(OnADDismissedEventL, listener); }
    void RemoveOnADDismissedEvent(const Listener& listener) { Remove(OnADDismissedEventL, listener); }
    /// An ad that fails to display is never dismissed, so whoever waits for it needs this too.
    void AddOnDisplayFailedEvent(const Listener& listener) { Add(m_DisplayFailedListeners, listener); }

protected:
    AdUnitController(AdMediation& service, AdFormat format) : m_Service(service), m_Format(format) {}

    void Subscribe();
    void Load();
    void Show();
    virtual void OnRewardReceived(const AdUnitEvent& event) {}

    template <class T>
    void Add(List<T>& listeners, const T& listener) {
        if (CheckIsSetUp() && !listeners.Contains(listener)) listeners.push_back(listener);
    }
    template <class T>
    void Remove(List<T>& listeners, const T& listener) {
        if (CheckIsSetUp()) listeners.Remove(listener);
    }
    /// By value, since a listener may change the list.
    template <class T, class... Args>
    static void Tell(List<T> listeners, const Args&... arguments) {
        for (const T& listener : listeners) listener.CallGuarded(arguments...);
    }

private:
    /// Logs what is missing.
    bool CheckIsSetUp() const;
    void OnUnitEvent(const AdUnitEvent& event);
    void RetryLater();

    Ref<AdMediation> m_Service;
    AdFormat m_Format;
    std::string adUnitId;
    bool isInit = false;
    /// Load failures in a row.
    int retryAttempt = 0;
    List<Listener> OnADDismissedEventL;
    List<Listener> m_DisplayFailedListeners;
};

class InterstitialAdsController : public AdUnitController {
public:
    explicit InterstitialAdsController(AdMediation& service) : AdUnitController(service, AdFormat::Interstitial) {}

    void InitializeInterstitialAds() { Subscribe(); }
    void LoadInterstitial() { Load(); }
    void ShowInterstitial() { Show(); }
};

class RewardedAdsController : public AdUnitController {
public:
    using RewardListener = Callback<const std::string&, const MediationReward&>;

    explicit RewardedAdsController(AdMediation& service) : AdUnitController(service, AdFormat::Rewarded) {}

    void InitializeRewardedAds() { Subscribe(); }
    void LoadRewarded() { Load(); }
    void ShowRewarded() { Show(); }
    void AddOnAdReceivedRewardEvent(const RewardListener& listener) { Add(OnAdReceivedRewardEventL, listener); }
    void RemoveOnAdReceivedRewardEvent(const RewardListener& listener) { Remove(OnAdReceivedRewardEventL, listener); }

private:
    void OnRewardReceived(const AdUnitEvent& event) override {
        Tell(OnAdReceivedRewardEventL, event.unitId, event.reward);
    }

    List<RewardListener> OnAdReceivedRewardEventL;
};

}  // namespace Quenby
