/*
 * Carries ad operations to a class in the host and turns one network's host messages into events.
 * The AdAndroid operations all pass through Ask, which uses the class name that Init stored, so
 * Init has to come first. The events sent by TTAdsMgr are the ones AdManager subscribes to, and it
 * is there that they wait for the next frame. AskAdNetworks is the single place where the registry
 * meets the network providers.
 */
#include "sdk/ads/AdNetworks.h"

#include <fmt/format.h>

#include "core/lib/EventCenter.h"
#include "core/lib/Log.h"
#include "engine/base/Error.h"
#include "host/Host.h"
#include "sdk/Masked.h"
#include "sdk/Platform.h"
#include "sdk/config/AdNetworkAssets.h"

namespace Quenby::Q_SDK {

AdAndroid* AdAndroid::Init(const std::string& jsonConfig, const std::string& androidJavaClass) {
    // Stored before the platform test, so javaClass() gives the name off a device as well.
    m_JavaClass = androidJavaClass;
    if (!Platform::IsRuntimeAndroid()) return nullptr;
    try {
        Host::Current().CallAdClass(m_JavaClass, "init", jsonConfig);
    } catch (const Error&) {
        // The configuration holds the network's keys, and an answer may quote it: only the class is named.
        Log::e(m_JavaClass, fmt::format("init failed ({} bytes of configuration)", jsonConfig.size()));
    }
    return this;
}

// False can mean that the host said no, that this is not a device, or that the call failed. The
// readiness methods therefore treat a failure as not ready, and Tell ignores the answer
// altogether.
bool AdAndroid::Ask(const char* method) {
    if (!Platform::IsRuntimeAndroid()) return false;
    try {
        return Host::Current().CallAdClass(m_JavaClass, method, {});
    } catch (const Error& error) {
        // The call carries an empty argument instead of the configuration, so the error text is
        // logged here, unlike in Init.
        Log::e(m_JavaClass, error.what());
        return false;
    }
}

// The strings in these methods name static methods of the host's class and must match it letter
// for letter, unusual spellings included. The ad type is ignored, since one object drives one
// class.
void AdAndroid::RetryInitSdk() { Ask("retryInitSdk"); }
bool AdAndroid::IsBannerReady(ADTYPE) { return Ask("isBannerReady"); }
void AdAndroid::ShowBannerAd(ADTYPE) { Tell("showBanner"); }
void AdAndroid::HideBannerAd() { Tell("hideBanner"); }
bool AdAndroid::IsCubeReady(ADTYPE) { return Ask("isCubeReady"); }
void AdAndroid::ShowClueAd(ADTYPE) { Tell("showCube"); }
void AdAndroid::HideClueAd() { Tell("hideCube"); }
bool AdAndroid::IsInterAdReady(ADTYPE) { return Ask("isInterstitialReady"); }
void AdAndroid::ShowInterstitialAd(ADTYPE) { Tell("showInterteristal"); }
bool AdAndroid::IsRewardAdReady(ADTYPE) { return Ask("isRewardVideoReady"); }
void AdAndroid::ShowRewardAd(ADTYPE) { Tell("showRewardVideo"); }
bool AdAndroid::IsFullScreenVideoAdReady() { return Ask("isFullScreenVideoReady"); }
void AdAndroid::ShowFullScreenVideoAd() { Tell("showFullScreenVideo"); }
void AdAndroid::ShowExpressFeedAd(ADTYPE) { Tell("showExpressFeedAd"); }
void AdAndroid::HideExpressFeedAd() { Tell("hideExpressFeedAd"); }
bool AdAndroid::IsExpressFeedReady(ADTYPE) { return Ask("isExpressFeedReady"); }
void AdAndroid::OnExitGame() { Tell("OnExit"); }

void TTAdsMgr::TTCallBack(const std::string& text) { Log::w(text); }
void TTAdsMgr::LogCallBack(const std::string& text) { Log::w(text); }
void TTAdsMgr::InterstitialClose(const std::string&) { EventCenter::SendEvent(EventCenterName::InterstitialClose); }
void TTAdsMgr::RewardClose(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardClose); }
// Only pays the reward. The close hooks run when RewardClose arrives as its own message.
void TTAdsMgr::RewardCallBack(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardComplete); }

std::optional<OrvikADAsset> OrvikADManager::GetOrvikADConfig() {
    std::string json;
    std::optional<OrvikADAsset> asset = AdBase::GetConfig<OrvikADAsset>("OrvikADAsset", json);
    if (asset) {
        // The names stay readable while ids and keys go through Masked; a new id or key added to
        // this line needs the same treatment.
        Log::i(fmt::format("==:UserId {} AdAppId {} AppKey {} AdmobID {} GameName {} PackageName {}",
                           Masked(asset->UserId), Masked(asset->AdAppId), Masked(asset->AppKey),
                           Masked(asset->AdmobID), asset->GameName, asset->PackageName));
    }
    return asset;
}

// The returned pointers are ignored, so a provider counts only if its Create puts it into `ads`.
// The order of the calls matters, because TellProviders visits providers in the order of
// registration.
void AskAdNetworks(AdMap& ads) {
    Google_AdmobAdMgr::Create(ADTYPE::A_Admob, ads);
    TTAdsMgr::Create(ADTYPE::A_TTAd, ads);
    EngineAdMgr::Create(ADTYPE::A_EngineAd, ads);
    VungleAdMgr::Create(ADTYPE::A_VungleAd, ads);
    OrvikADManager::Create(ADTYPE::A_OrvikAD, ads);
    MintegralAdMgr::Create(ADTYPE::A_MTGAD, ads);
    M4399Ads::Create(ADTYPE::A_M4399, ads);
}

}  // namespace Quenby::Q_SDK
