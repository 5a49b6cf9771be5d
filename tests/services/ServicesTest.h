#pragma once

#include "engine/assets/Bundle.h"
#include "engine/io/Json.h"
#include "host/Settings.h"
#include "sdk/Services.h"
#include "support/FakeHost.h"
#include "support/WorldTest.h"

namespace Quenby {

/// The services alone, without a game above them, on a host of the test's choosing.
class ServicesTest : public WorldTest {
protected:
    static constexpr const char* kRecordKey = "0123456789abcdef";

    /// Installs the host and lays `settings`, a JSON text, over those that every test needs. Nothing is started yet.
    template <class SomeHost = FakeHost>
    SomeHost& Prepare(std::string_view settings = "{}", std::shared_ptr<SomeHost> host = std::make_shared<SomeHost>()) {
        Settings::Overlay(ParseJson(R"({
            "ads": {"interstitialUnitId": "between", "rewardedUnitId": "rewarded"},
            "sdkAssets": {"AnalyzeAsset": {"TalkingDataAppId": "app-id"}},
            "userRecord": {"key": "0123456789abcdef"}})"));
        Settings::Overlay(ParseJson(settings));
        const BundleItem adConfig{"text", "adsdkconfig", {}, R"({"cn": {}, "other": {}})"};
        OpenBundles::Add(Bundle::OpenBytes(std::string(kBuiltinBundle), Bundle::Write({adConfig})));
        Host::Install(host);
        StartServicesBeforeScene();
        return *host;
    }

    /// The same, and then starts them as the app does.
    template <class SomeHost = FakeHost>
    SomeHost& Start(std::string_view settings = "{}") {
        SomeHost& host = Prepare<SomeHost>(settings);
        StartServicesAfterScene();
        return host;
    }
};

}  // namespace Quenby
