/*
 * Supplies the analytics ids from the settings and raises an alert when an id is configured for an
 * integration that is left out. The two GetConfig methods look for the channel's own asset before
 * the common one and keep what they find per world. Their result, null included, can go straight
 * into the Check methods, which share PassUnless.
 */
#include "sdk/config/AnalyticsAssets.h"

#include "core/lib/Log.h"
#include "engine/scene/World.h"
#include "sdk/config/SdkAssets.h"

namespace Quenby {
namespace {

// True means that all is well, so being configured is the failing case: a set id gives the alert
// and false, no id gives true and silence.
bool PassUnless(bool isConfigured, const std::string& complaint) {
    if (isConfigured) SdkAssets::Alert(complaint);
    return !isConfigured;
}

}  // namespace

void AnalyzeAsset::Describe(Class<AnalyzeAsset>& c) {
    c.Field("BuglyAppID", &AnalyzeAsset::BuglyAppID)
        .Field("TalkingDataAppId", &AnalyzeAsset::TalkingDataAppId)
        .Field("TalkingDataChannel", &AnalyzeAsset::TalkingDataChannel)
        .Field("UmengAppKey", &AnalyzeAsset::UmengAppKey)
        .Field("UmengChannel", &AnalyzeAsset::UmengChannel)
        .Field("GDTActionAppID", &AnalyzeAsset::GDTActionAppID)
        .Field("GDTActionSecretKey", &AnalyzeAsset::GDTActionSecretKey)
        .Field("GDTActionChannel", &AnalyzeAsset::GDTActionChannel)
        .Field("BDActionAppID", &AnalyzeAsset::BDActionAppID)
        .Field("BDActionAppName", &AnalyzeAsset::BDActionAppName);
}

void BeaconAsset::Describe(Class<BeaconAsset>& c) {
    c.Field("AppKey", &BeaconAsset::AppKey)
        .Field("ChannelID", &BeaconAsset::ChannelID)
        .Field("Version", &BeaconAsset::Version);
}

void FBInstallReferrerAsset::Describe(Class<FBInstallReferrerAsset>& c) {
    c.Field("FB_Install_Referrer_Decryption_Key", &FBInstallReferrerAsset::FB_Install_Referrer_Decryption_Key);
}

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
    struct Statics {
        // Runs when the statics are built, so a miss is kept as well and is not retried in that
        // world.
        std::optional<AnalyzeAsset> asset = SdkAssets::Find<AnalyzeAsset>("AnalyzeAsset");
    };
    const auto& asset = PerWorld<Statics>().asset;
    return asset ? &*asset : nullptr;
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* config) {
    return PassUnless(config && !config->UmengAppKey.empty(), "你配置了友盟统计ID,但是你没有使用宏定义");
}

// Either value is enough to count as configured: an empty id with a secret key set still alerts.
bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* config) {
    return PassUnless(config && !(config->GDTActionAppID.empty() && config->GDTActionSecretKey.empty()),
                      "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* config) {
    return PassUnless(config && !(config->BDActionAppID.empty() && config->BDActionAppName.empty()),
                      "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

// The pointer is not const and leads into the kept record, so a caller's change is seen by later
// callers.
BeaconAsset* BeaconAsset::GetConfig() {
    constexpr std::string_view kName = "BeaconAsset";
    struct Statics {
        std::optional<BeaconAsset> asset;
    };
    auto& asset = PerWorld<Statics>().asset;
    // Searches again on each call until an asset turns up, so each failed call also logs the path
    // where one is expected.
    if (!asset) asset = SdkAssets::Find<BeaconAsset>(kName);
    if (asset) return &*asset;
    Log::i(fmt::format("==渠道 [{}] 缺少 BeaconAsset 配置\n请在{} 添加", SdkAssets::ChannelFolder(),
                       SdkAssets::ChannelPath(kName)));
    return nullptr;
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* config) {
    return PassUnless(config && !config->AppKey.empty(), "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

}  // namespace Quenby
