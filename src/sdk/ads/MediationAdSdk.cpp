/*
 * Connects the game's ad calls to the mediation controllers, and sends what happens to an ad to
 * the event centre. The adapter's first use starts the manager, which starts the bridge and
 * attaches to the controllers once the bridge calls back. A show stores its callback in the
 * manager, and the matching event takes it out and runs it. Closing, failing and completing then
 * go out as separate events.
 */
#include "sdk/ads/MediationAdSdk.h"

#include "core/lib/EventCenter.h"
#include "host/AdMediation.h"
#include "host/Host.h"
#include "sdk/Platform.h"
#include "sdk/QSDK.h"
#include "sdk/ads/AdCtr.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/MediationBridge.h"

namespace Quenby {
namespace {

struct Statics {
    std::shared_ptr<MediationSdkAdapter> adapter;
};

InterstitialAdsController* Interstitial() { return MediationBridge::Instance().Interstitial(); }
RewardedAdsController* Rewarded() { return MediationBridge::Instance().Rewarded(); }

}  // namespace

// Listening waits for the bridge's callback, because the controllers do not exist before the
// service has started.
void MediationAdManager::Create() { MediationBridge::Instance().Init({this, &MediationAdManager::Listen}); }

void MediationAdManager::Listen() {
    if (InterstitialAdsController* unit = Interstitial()) {
        unit->AddOnADDismissedEvent({this, &MediationAdManager::OnInterADDismissedEvent});
        // A failed display ends an interstitial just as a dismissal does, so whoever waits for the
        // close callback or the close event still gets it.
        unit->AddOnDisplayFailedEvent({this, &MediationAdManager::OnInterADDismissedEvent});
    }
    if (RewardedAdsController* unit = Rewarded()) {
        unit->AddOnADDismissedEvent({this, &MediationAdManager::OnRewardADDismissedEvent});
        unit->AddOnDisplayFailedEvent({this, &MediationAdManager::OnRewardDisplayFailed});
        unit->AddOnAdReceivedRewardEvent(
            {this, [this](const std::string&, const MediationReward&) { OnAdReceivedRewardEvent(); }});
    }
}

// The provider asked for makes no difference: one interstitial unit answers for them all.
bool MediationAdManager::IsInterAdOk(ADTYPE adtype) const { return Interstitial() && Interstitial()->CheckAdIsReady(); }

void MediationAdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE adtype) {
    // Stored before the show starts, so that it is in place whenever the dismissal is reported.
    OnAdInterstitialClose = std::move(closeCallBack);
    if (Interstitial()) Interstitial()->ShowInterstitial();
}

bool MediationAdManager::IsRewardAdOk(ADTYPE adtype) const { return Rewarded() && Rewarded()->CheckAdIsReady(); }

void MediationAdManager::ShowRewardAd(Callback<bool> action, ADTYPE adtype) {
    OnAdRewarded = std::move(action);
    if (Rewarded()) Rewarded()->ShowRewarded();
}

void MediationAdManager::OnInterADDismissedEvent(const std::string& unitId) {
    LogInfo("==OnInterADDismissedEvent");
    // The member is emptied before the call, so a callback that starts another show can store a
    // new one without losing it.
    std::exchange(OnAdInterstitialClose, nullptr).CallGuarded();
    AdClose();
}

// This leaves OnAdRewarded alone, so a reward that is reported after the dismissal still reaches
// its callback.
void MediationAdManager::OnRewardADDismissedEvent(const std::string& unitId) {
    LogInfo("==OnRewardADDismissedEvent");
    OnRewardClose();
    AdClose();
}

void MediationAdManager::OnRewardDisplayFailed(const std::string& unitId) {
    // With the callback dropped, a late reward event cannot pay for a video that was not
    // displayed. AdClose is not run here, so RewardFail is the one event sent.
    OnAdRewarded = nullptr;
    EventCenter::SendEvent(EventCenterName::RewardFail);
}

void MediationAdManager::OnAdReceivedRewardEvent() {
    LogInfo("==OnAdReceivedRewardEvent");
    // Taking the callback out first is what limits it to one run, since a second report finds it
    // empty.
    std::exchange(OnAdRewarded, nullptr)(true);
}

void MediationAdManager::AdClose() {
    LogInfo("AdClose{}", OnAdClose ? " Action" : "");
    OnAdClose();
}

std::shared_ptr<MediationSdkAdapter> MediationSdkAdapter::Instance() {
    auto& adapter = PerWorld<Statics>().adapter;
    if (!adapter) {
        // The adapter is stored before Init runs, so a nested call to Instance would get this
        // object and not make a second one.
        adapter = std::make_shared<MediationSdkAdapter>();
        adapter->Init();
    }
    return adapter;
}

void MediationSdkAdapter::Init() {
    MediationAdManager& manager = MediationAdManager::Instance();
    manager.Create();
    manager.OnRewardClose = [] { EventCenter::SendEvent(EventCenterName::RewardClose); };
    // Runs after rewarded videos too, so dismissing one sends RewardClose and then
    // InterstitialClose.
    manager.OnAdClose = [] {
        LogInfo("The mediated ad has closed");
        EventCenter::SendEvent(EventCenterName::InterstitialClose);
    };
}

bool MediationSdkAdapter::IsInterAdReady(ADTYPE adtype) { return MediationAdManager::Instance().IsInterAdOk(adtype); }

void MediationSdkAdapter::ShowInterstitialAd(ADTYPE adtype) {
    MediationAdManager::Instance().ShowInterstitialAd(adtype);
}

void MediationSdkAdapter::OnExitGame() {
    if (AdMediation* service = Host::Current().Mediation()) service->OnBackKey();
}

bool MediationSdkAdapter::IsRewardAdReady(ADTYPE adtype) { return MediationAdManager::Instance().IsRewardAdOk(adtype); }

void MediationSdkAdapter::ShowRewardAd(ADTYPE adtype) {
    // Returning here keeps a request that cannot be shown from replacing the callback of an
    // earlier video.
    if (!IsRewardAdReady(adtype)) return;
    MediationAdManager::Instance().ShowRewardAd([](bool) { EventCenter::SendEvent(EventCenterName::RewardComplete); },
                                                adtype);
}

void MediationAdRegister() {
    QSDK::Instance().Init();
    LogInfo("Registering the ad mediation plug-in");
    AdManager::Instance().AdCtr().RegisterAd(MediationAdSdk::Create(ADTYPE::A_Auto));
    Platform::SetPlatformEnum(PlatformEnum::IOS_GP);
}

}  // namespace Quenby
