/*
 * Starts the device's mediation service and, when it reports that it is running, builds a
 * controller for each ad unit that has an id. Control passes from Init through the service's start
 * event to OnStarted, which ends by running the callback given to Init. One flag admits a single
 * Init and another a single OnStarted; the second also opens the setters.
 */
#include "sdk/ads/MediationBridge.h"

#include "host/Host.h"
#include "host/Settings.h"
#include "sdk/config/AdNetworkAssets.h"

namespace Quenby {
namespace {

// The answer is only worded for the log; start-up takes the same path in all three cases.
std::string_view InWords(ConsentDialogState consent) {
    if (consent == ConsentDialogState::Applies) return "the consent dialog is to be shown";
    if (consent == ConsentDialogState::DoesNotApply) return "no consent dialog is needed; start-up proceeds";
    return "consent is undetermined; start-up proceeds, and the dialog should be considered at the next start";
}

}  // namespace

std::string ThirdSDK_ID::InterstitialUnit() { return Settings::Text("ads.interstitialUnitId"); }

std::string ThirdSDK_ID::RewardedUnit() { return Settings::Text("ads.rewardedUnitId"); }

void MediationBridge::Init(Action onStarted) {
    if (std::exchange(isInitStart, true)) return;
    m_Service = Host::Current().Mediation();
    if (!m_Service) return LogInfo("This device has no ad mediation");

    // The callback and the listener are in place before Initialize, so a service that starts
    // during that call is still heard.
    onInitCallBack = std::move(onStarted);
    m_Service->onStarted.AddListener({this, &MediationBridge::OnStarted});
    m_Service->SetSdkKey(MediationSdkAsset::DefaultSdkKey());
    m_Service->Initialize();
    // Goes straight to the service, because SetAdMuted does nothing until isInit is set.
    m_Service->SetMuted(true);
}

void MediationBridge::OnStarted(ConsentDialogState consent) {
    // A repeated start event would otherwise replace the controllers, and the listeners added to
    // them would be lost.
    if (isInit) return;
    LogInfo("Ad mediation has started: {}", InWords(consent));
    if (const std::string unit = ThirdSDK_ID::InterstitialUnit(); !unit.empty()) {
        m_Interstitial = std::make_unique<InterstitialAdsController>(*m_Service);
        // Load needs both the subscription and the id, and subscribing first means that the result
        // of the load is not missed.
        m_Interstitial->InitializeInterstitialAds();
        m_Interstitial->SetAdId(unit);
        m_Interstitial->LoadInterstitial();
    }
    if (const std::string unit = ThirdSDK_ID::RewardedUnit(); !unit.empty()) {
        m_Rewarded = std::make_unique<RewardedAdsController>(*m_Service);
        m_Rewarded->InitializeRewardedAds();
        m_Rewarded->SetAdId(unit);
        m_Rewarded->LoadRewarded();
    }
    // Set before the callback runs, so that the callback can already use the setters.
    isInit = true;
    std::exchange(onInitCallBack, nullptr)();
}

bool MediationBridge::CheckStarted(std::string_view operation) const {
    if (!isInit) LogInfo("{}: start the SDK first", operation);
    return isInit;
}

void MediationBridge::SetHasUserConsent(bool value) {
    if (CheckStarted("SetHasUserConsent")) m_Service->SetHasUserConsent(value);
}

void MediationBridge::SetIsAgeRestrictedUser(bool value) {
    if (CheckStarted("SetIsAgeRestrictedUser")) m_Service->SetIsAgeRestrictedUser(value);
}

void MediationBridge::SetDoNotSell(bool value) {
    if (CheckStarted("SetDoNotSell")) m_Service->SetDoNotSell(value);
}

void MediationBridge::SetAdMuted(bool value) {
    if (CheckStarted("SetAdMuted")) m_Service->SetMuted(value);
}

void MediationBridge::SetVerboseLogging(bool value) {
    if (CheckStarted("SetVerboseLogging")) m_Service->SetVerboseLogging(value);
}

void MediationBridge::ShowMediationDebugger() {
    if (CheckStarted("ShowMediationDebugger")) m_Service->ShowMediationDebugger();
}

}  // namespace Quenby
