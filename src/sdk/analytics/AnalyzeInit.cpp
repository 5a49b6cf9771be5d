/*
 * Runs the start-up of the analytics services in a fixed order and then that of crash reporting.
 * Only the main service waits for consent or for a Google Play or iOS channel; the others do not
 * look at consent. For the services that are not built in, starting means no more than some
 * bookkeeping and a line in the log.
 */
#include "sdk/analytics/AnalyzeInit.h"

#include "core/lib/Tools.h"
#include "host/Host.h"
#include "online/auth/Authentication_Flow.h"
#include "sdk/Masked.h"
#include "sdk/Platform.h"
#include "sdk/analytics/TalkingDataGA.h"
#include "sdk/config/AnalyticsAssets.h"

namespace Quenby {
namespace {

static_assert(!Platform::IsUmeng() && !Platform::IsBeacon(), "A build with these services needs their start-up here");

void InitCrashReports() {
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config) return;
    // A development build logs the masked id instead of starting the reporter.
    if (Tools::IsDev()) {
        LogWarning("=== Dev模式不初始化Bugly   BuglyAppID:{}", Masked(config->BuglyAppID));
    } else {
        Host::Current().InitCrashReports(config->BuglyAppID);
    }
}

}  // namespace

void AnalyzeInit::Init() {
    if (Authentication_Flow::isAuth() || Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
    UmengInit::Init();
    BeaconAction::Init();
    InitCrashReports();
}

void UmengInit::Init() {
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    // The check passes only when there is no key.
    if (!AnalyzeAsset::CheckUmeng(config) || !config) return;
    LogWarning("===渠道 [{}] AnalyzeAsset 中未发现 [友盟] 未配置跳过加载", Tools::ChannelName());
}

void BeaconAction::Init() {
    BeaconAsset* config = BeaconAsset::GetConfig();
    if (!BeaconAsset::CheckBeacon(config) || !config) return;
    config->Version = Tools::GetAppVersion();
    LogWarning("渠道 [{}] ===未发现 [腾讯灯塔统计] 未配置跳过加载", Tools::ChannelName());
}

}  // namespace Quenby
