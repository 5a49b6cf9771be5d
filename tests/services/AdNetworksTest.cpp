/*
 * Checks that no network joins the ad map, that AdAndroid turns its calls into calls on the host's
 * class, and that the ad configuration is logged without its secrets.
 */
#include "core/lib/Log.h"
#include "sdk/config/AdNetworkAssets.h"
#include "sdk/ads/AdNetworks.h"
#include "services/ServicesTest.h"

namespace Quenby {
namespace {

using namespace Q_SDK;

class AdNetworks : public ServicesTest {};

TEST_F(AdNetworks, NoNetworkRegistersAndTheHostsClassIsCalledByItsFixedNames) {
    FakeHost& host = Prepare(R"({"sdkAssets": {"byPath": {"OrvikADAsset": {
        "UserId": "user-77", "AdAppId": "app-88", "AppKey": "s3cret-key", "GameName": "Quenby"}}}})");
    AdMap ads;
    AskAdNetworks(ads);
    EXPECT_TRUE(ads.empty());

    AdAndroid android;
    EXPECT_EQ(android.Init(R"({"appKey": "s3cret-key"})", "com.example.Ads"), &android);
    host.adReady = true;
    EXPECT_TRUE(android.IsRewardAdReady(ADTYPE::A_Config));
    android.ShowInterstitialAd(ADTYPE::A_Auto);
    EXPECT_EQ(host.CountCalls("CallAdClass(com.example.Ads, init, "), 1);
    EXPECT_EQ(host.CountCalls("CallAdClass(com.example.Ads, isRewardVideoReady, )"), 1);
    // The host's class is called by this exact spelling, so the text must match letter for letter.
    EXPECT_EQ(host.CountCalls("CallAdClass(com.example.Ads, showInterteristal, )"), 1);

    Log::SetForceOpenLog(true);
    ASSERT_TRUE(OrvikADManager::GetOrvikADConfig());
    // Finding the game's name shows that the configuration was logged; without it, the zero counts
    // below would prove nothing.
    EXPECT_EQ(CountLines("GameName Quenby"), 1);
    for (const char* secret : {"user-77", "app-88", "s3cret-key"}) EXPECT_EQ(CountLines(secret), 0) << secret;
}

TEST_F(AdNetworks, OffADeviceTheBridgeAnswersNothing) {
    AdAndroid android;
    // Prepare has not been called here, and Init then answers null instead of the object itself.
    EXPECT_EQ(android.Init("{}", "com.example.Ads"), nullptr);
    EXPECT_FALSE(android.IsBannerReady(ADTYPE::A_Auto));
    EXPECT_FALSE(android.IsExpressFeedReady(ADTYPE::A_Auto));
}

}  // namespace
}  // namespace Quenby
