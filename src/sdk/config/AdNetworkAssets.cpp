/*
 * Binds the ad networks' configuration records to their setting names and answers the few
 * questions that depend on the platform or the mini-game type. Each Describe pairs a name with a
 * member, and SdkAssets::Load hands the resulting type to Read, which fills a record from the
 * settings. The mediation record picks between its Android and iOS units when asked. The mini-game
 * getters share one record, loaded through MiniGames and kept per world, so they need no instance
 * and agree with each other within a world.
 */
#include "sdk/config/AdNetworkAssets.h"

#include "engine/scene/World.h"
#include "host/Settings.h"
#include "sdk/Platform.h"
#include "sdk/config/SdkAssets.h"

namespace Quenby {
namespace {

// The result is kept in the world's own statics, so a missing or malformed asset is remembered as
// nullopt and not searched for again in that world. The reference, and any pointer taken from it,
// belongs to that storage and not to the caller.
const std::optional<MiniGameCfgAsset>& MiniGames() {
    struct Statics {
        // Load takes the bare name, so unlike Find it tries no channel-specific path first.
        std::optional<MiniGameCfgAsset> asset = SdkAssets::Load<MiniGameCfgAsset>("MiniGameCfgAsset");
    };
    return PerWorld<Statics>().asset;
}

}  // namespace

// The strings are the keys of the values in the settings. A member can be renamed freely, but
// changing its string, even the spelling of InterteristalCodeID, cuts it off from existing
// configurations.
void AdmobAsset::Describe(Class<AdmobAsset>& c) {
    c.Field("AdMobAppId", &AdmobAsset::AdMobAppId)
        .Field("BannerCodeID", &AdmobAsset::BannerCodeID)
        .Field("CubeCodeID", &AdmobAsset::CubeCodeID)
        .Field("InterteristalCodeID", &AdmobAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &AdmobAsset::RewardVideoCodeID);
}

// TestDeviceID is a list of strings, whereas the other entries are single strings. No application
// id is registered for this network.
void FBAdAsset::Describe(Class<FBAdAsset>& c) {
    c.Field("BannerCodeID", &FBAdAsset::BannerCodeID)
        .Field("CubeCodeID", &FBAdAsset::CubeCodeID)
        .Field("InterteristalCodeID", &FBAdAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &FBAdAsset::RewardVideoCodeID)
        .Field("TestDeviceID", &FBAdAsset::TestDeviceID)
        .Field("GameName", &FBAdAsset::GameName)
        .Field("PackageName", &FBAdAsset::PackageName);
}

// NativeExpressID has no counterpart in the other records, so code shared between networks cannot
// count on it.
void GDTAdAsset::Describe(Class<GDTAdAsset>& c) {
    c.Field("AdAppId", &GDTAdAsset::AdAppId)
        .Field("SplashCodeID", &GDTAdAsset::SplashCodeID)
        .Field("BannerCodeID", &GDTAdAsset::BannerCodeID)
        .Field("CubeCodeID", &GDTAdAsset::CubeCodeID)
        .Field("NativeExpressID", &GDTAdAsset::NativeExpressID)
        .Field("InterteristalCodeID", &GDTAdAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &GDTAdAsset::RewardVideoCodeID)
        .Field("GameName", &GDTAdAsset::GameName)
        .Field("PackageName", &GDTAdAsset::PackageName);
}

// AppId and AdAppId are separate entries. The _Test ids are registered too, so the settings can
// replace their presets.
void HonorAsset::Describe(Class<HonorAsset>& c) {
    c.Field("AppId", &HonorAsset::AppId)
        .Field("AdAppId", &HonorAsset::AdAppId)
        .Field("AdAppKey", &HonorAsset::AdAppKey)
        .Field("BannerCodeID", &HonorAsset::BannerCodeID)
        .Field("InterteristalCodeID", &HonorAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &HonorAsset::RewardVideoCodeID)
        .Field("SplashCodeID", &HonorAsset::SplashCodeID)
        .Field("IntervalTime", &HonorAsset::IntervalTime)
        .Field("isTest", &HonorAsset::isTest)
        .Field("InterteristalCodeID_Test", &HonorAsset::InterteristalCodeID_Test)
        .Field("RewardVideoCodeID_Test", &HonorAsset::RewardVideoCodeID_Test);
}

// A number and a flag sit among the strings. If ReadValue throws an Error on one bad value, Read
// rejects the whole record, not just that entry.
void HuaWeiAsset::Describe(Class<HuaWeiAsset>& c) {
    c.Field("AdAppId", &HuaWeiAsset::AdAppId)
        .Field("BannerCodeID", &HuaWeiAsset::BannerCodeID)
        .Field("InterteristalCodeID", &HuaWeiAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &HuaWeiAsset::RewardVideoCodeID)
        .Field("SplashCodeID", &HuaWeiAsset::SplashCodeID)
        .Field("isTest", &HuaWeiAsset::isTest)
        .Field("IntervalTime", &HuaWeiAsset::IntervalTime)
        .Field("InterteristalCodeID_Test", &HuaWeiAsset::InterteristalCodeID_Test)
        .Field("RewardVideoCodeID_Test", &HuaWeiAsset::RewardVideoCodeID_Test);
}

// The three unit ids have presets in the header; AdAppId has none.
void M233Asset::Describe(Class<M233Asset>& c) {
    c.Field("AdAppId", &M233Asset::AdAppId)
        .Field("InterteristalCodeID", &M233Asset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &M233Asset::RewardVideoCodeID)
        .Field("FullScreenVideoCodeID", &M233Asset::FullScreenVideoCodeID);
}

// InterteristalCodeID2 is an entry of its own; nothing here copies one interstitial id to the
// other when just one is set.
void M4399Asset::Describe(Class<M4399Asset>& c) {
    c.Field("AdAppId", &M4399Asset::AdAppId)
        .Field("BannerCodeID", &M4399Asset::BannerCodeID)
        .Field("CubeCodeID", &M4399Asset::CubeCodeID)
        .Field("InterteristalCodeID", &M4399Asset::InterteristalCodeID)
        .Field("InterteristalCodeID2", &M4399Asset::InterteristalCodeID2)
        .Field("RewardVideoCodeID", &M4399Asset::RewardVideoCodeID)
        .Field("SplashCodeID", &M4399Asset::SplashCodeID)
        .Field("FullScreenVideoCodeID", &M4399Asset::FullScreenVideoCodeID);
}

// AppKey is registered apart from AdAppId, so a configuration has to give both.
void MTGAdAsset::Describe(Class<MTGAdAsset>& c) {
    c.Field("AdAppId", &MTGAdAsset::AdAppId)
        .Field("AppKey", &MTGAdAsset::AppKey)
        .Field("BannerCodeID", &MTGAdAsset::BannerCodeID)
        .Field("CubeCodeID", &MTGAdAsset::CubeCodeID)
        .Field("InterteristalCodeID", &MTGAdAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &MTGAdAsset::RewardVideoCodeID)
        .Field("FullScreenVideoCodeID", &MTGAdAsset::FullScreenVideoCodeID)
        .Field("SplashCodeID", &MTGAdAsset::SplashCodeID)
        .Field("GameName", &MTGAdAsset::GameName)
        .Field("PackageName", &MTGAdAsset::PackageName);
}

// AppKey, AppSecret and AdAppId are three independent entries; none is derived from another.
void OppoAsset::Describe(Class<OppoAsset>& c) {
    c.Field("AppKey", &OppoAsset::AppKey)
        .Field("AppSecret", &OppoAsset::AppSecret)
        .Field("AdAppId", &OppoAsset::AdAppId)
        .Field("BannerCodeID", &OppoAsset::BannerCodeID)
        .Field("InterteristalCodeID", &OppoAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &OppoAsset::RewardVideoCodeID)
        .Field("SplashCodeID", &OppoAsset::SplashCodeID);
}

// Registration goes by member pointer, so the kind of each entry follows its declaration: changing
// one of the three bools to another type also changes what the settings must hold.
void OrvikADAsset::Describe(Class<OrvikADAsset>& c) {
    c.Field("UserId", &OrvikADAsset::UserId)
        .Field("AdAppId", &OrvikADAsset::AdAppId)
        .Field("AppKey", &OrvikADAsset::AppKey)
        .Field("HaveInterteristalAd", &OrvikADAsset::HaveInterteristalAd)
        .Field("HaveRecommendAd", &OrvikADAsset::HaveRecommendAd)
        .Field("AdmobID", &OrvikADAsset::AdmobID)
        .Field("isCheckUmeng", &OrvikADAsset::isCheckUmeng)
        .Field("GameName", &OrvikADAsset::GameName)
        .Field("PackageName", &OrvikADAsset::PackageName);
}

// ToBidAsset holds this record twice, so an entry added here becomes available for android and ios
// at once.
void ToBidCfg::Describe(Class<ToBidCfg>& c) {
    c.Field("appId", &ToBidCfg::appId)
        .Field("InterteristalCodeID", &ToBidCfg::InterteristalCodeID)
        .Field("RewardVideoCodeID", &ToBidCfg::RewardVideoCodeID)
        .Field("BannerCodeID", &ToBidCfg::BannerCodeID)
        .Field("AdmobID", &ToBidCfg::AdmobID)
        .Field("Name", &ToBidCfg::Name);
}

// Both members are described records themselves, so the asset is nested: the Android banner id is
// found under android, then BannerCodeID.
void ToBidAsset::Describe(Class<ToBidAsset>& c) {
    c.Field("android", &ToBidAsset::android).Field("ios", &ToBidAsset::ios);
}

// Has the entries of ToBidCfg plus appKey, yet the two types are independent and must be extended
// separately.
void TopOnCfg::Describe(Class<TopOnCfg>& c) {
    c.Field("appId", &TopOnCfg::appId)
        .Field("appKey", &TopOnCfg::appKey)
        .Field("InterteristalCodeID", &TopOnCfg::InterteristalCodeID)
        .Field("RewardVideoCodeID", &TopOnCfg::RewardVideoCodeID)
        .Field("BannerCodeID", &TopOnCfg::BannerCodeID)
        .Field("AdmobID", &TopOnCfg::AdmobID)
        .Field("Name", &TopOnCfg::Name);
}

// The reader of the record picks the platform; there is no accessor for it as in
// MediationSdkAsset.
void TopOnAsset::Describe(Class<TopOnAsset>& c) {
    c.Field("android", &TopOnAsset::android).Field("ios", &TopOnAsset::ios);
}

// AppName and GameName are different entries, and FeedCodeID is registered by this record alone.
void TTAdAsset::Describe(Class<TTAdAsset>& c) {
    c.Field("AdAppId", &TTAdAsset::AdAppId)
        .Field("AppName", &TTAdAsset::AppName)
        .Field("BannerCodeID", &TTAdAsset::BannerCodeID)
        .Field("CubeCodeID", &TTAdAsset::CubeCodeID)
        .Field("InterteristalCodeID", &TTAdAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &TTAdAsset::RewardVideoCodeID)
        .Field("FullScreenVideoCodeID", &TTAdAsset::FullScreenVideoCodeID)
        .Field("SplashCodeID", &TTAdAsset::SplashCodeID)
        .Field("FeedCodeID", &TTAdAsset::FeedCodeID)
        .Field("GameName", &TTAdAsset::GameName)
        .Field("PackageName", &TTAdAsset::PackageName);
}

void EngineAdAsset::Describe(Class<EngineAdAsset>& c) { c.Field("AdId", &EngineAdAsset::AdId); }

// UnionAppId and AdAppId are separate, and neither stands in for the other when left empty.
void VivoAsset::Describe(Class<VivoAsset>& c) {
    c.Field("UnionAppId", &VivoAsset::UnionAppId)
        .Field("AdAppId", &VivoAsset::AdAppId)
        .Field("BannerCodeID", &VivoAsset::BannerCodeID)
        .Field("InterteristalCodeID", &VivoAsset::InterteristalCodeID)
        .Field("InterteristalCodeID2", &VivoAsset::InterteristalCodeID2)
        .Field("RewardVideoCodeID", &VivoAsset::RewardVideoCodeID)
        .Field("SplashCodeID", &VivoAsset::SplashCodeID);
}

// The unit keys differ from the usual InterteristalCodeID and RewardVideoCodeID, so a block of
// settings from another network does not fit here unchanged.
void VungleAdAsset::Describe(Class<VungleAdAsset>& c) {
    c.Field("AdId", &VungleAdAsset::AdId)
        .Field("DefaultID", &VungleAdAsset::DefaultID)
        .Field("RewardedID", &VungleAdAsset::RewardedID);
}

// AppId, AppKey, AppName and AdAppId are all strings, so swapping two of them in the configuration
// raises no type error.
void XiaoMiAsset::Describe(Class<XiaoMiAsset>& c) {
    c.Field("AppId", &XiaoMiAsset::AppId)
        .Field("AppKey", &XiaoMiAsset::AppKey)
        .Field("AppName", &XiaoMiAsset::AppName)
        .Field("AdAppId", &XiaoMiAsset::AdAppId)
        .Field("BannerCodeID", &XiaoMiAsset::BannerCodeID)
        .Field("InterteristalCodeID", &XiaoMiAsset::InterteristalCodeID)
        .Field("RewardVideoCodeID", &XiaoMiAsset::RewardVideoCodeID)
        .Field("SplashCodeID", &XiaoMiAsset::SplashCodeID);
}

// The platform is part of the key here instead of a nested record. The unit accessors below rely
// on both sets being registered.
void MediationSdkAsset::Describe(Class<MediationSdkAsset>& c) {
    c.Field("sdkKey", &MediationSdkAsset::sdkKey)
        .Field("adMobAndroidAppId", &MediationSdkAsset::adMobAndroidAppId)
        .Field("BannerCodeID_Android", &MediationSdkAsset::BannerCodeID_Android)
        .Field("InterteristalCodeID_Android", &MediationSdkAsset::InterteristalCodeID_Android)
        .Field("RewardVideoCodeID_Android", &MediationSdkAsset::RewardVideoCodeID_Android)
        .Field("adMobIosAppId", &MediationSdkAsset::adMobIosAppId)
        .Field("BannerCodeID_IOS", &MediationSdkAsset::BannerCodeID_IOS)
        .Field("InterteristalCodeID_IOS", &MediationSdkAsset::InterteristalCodeID_IOS)
        .Field("RewardVideoCodeID_IOS", &MediationSdkAsset::RewardVideoCodeID_IOS);
}

// The unit keys are RewardID, InterID and BannerID, and three addresses sit beside them.
void MiniGameCfg::Describe(Class<MiniGameCfg>& c) {
    c.Field("AppID", &MiniGameCfg::AppID)
        .Field("RewardID", &MiniGameCfg::RewardID)
        .Field("InterID", &MiniGameCfg::InterID)
        .Field("BannerID", &MiniGameCfg::BannerID)
        .Field("adsRequestUrl", &MiniGameCfg::adsRequestUrl)
        .Field("openIdPostUrl", &MiniGameCfg::openIdPostUrl)
        .Field("ReviewUrl", &MiniGameCfg::ReviewUrl);
}

// The order of these entries has no bearing on what type selects; the list in GetCfg fixes that.
void MiniGameCfgAsset::Describe(Class<MiniGameCfgAsset>& c) {
    c.Field("WxMiniCfg", &MiniGameCfgAsset::WxMiniCfg)
        .Field("QQMiniCfg", &MiniGameCfgAsset::QQMiniCfg)
        .Field("BytenMiniCfg", &MiniGameCfgAsset::BytenMiniCfg)
        .Field("VivoMiniCfg", &MiniGameCfgAsset::VivoMiniCfg)
        .Field("OppoMiniCfg", &MiniGameCfgAsset::OppoMiniCfg)
        .Field("type", &MiniGameCfgAsset::type);
}

// Runs as the initialiser of sdkKey, so the setting is read whenever a record is built, before
// Read can put the asset's own key over it.
std::string MediationSdkAsset::DefaultSdkKey() { return Settings::Text("ads.sdkKey"); }

// Every platform other than Android gets the iOS id. The reference points into this record and
// must not outlive it.
const std::string& MediationSdkAsset::Banner_UnitID() const {
    return Platform::IsAndroid() ? BannerCodeID_Android : BannerCodeID_IOS;
}

// An unset id comes back empty; the other platform's id is not used in its place.
const std::string& MediationSdkAsset::Inter_UnitID() const {
    return Platform::IsAndroid() ? InterteristalCodeID_Android : InterteristalCodeID_IOS;
}

// With "a" as the Android id and "b" as the iOS id, this gives "a" on Android and "b" elsewhere.
const std::string& MediationSdkAsset::Rewarded_UnitID() const {
    return Platform::IsAndroid() ? RewardVideoCodeID_Android : RewardVideoCodeID_IOS;
}

// The pointer leads into the per-world record: the caller must neither delete it nor keep it
// beyond the world.
const MiniGameCfg* MiniGameCfgAsset::GetCfg() {
    const auto& asset = MiniGames();
    if (!asset) return nullptr;
    // The position in this list is the meaning of type: 0 is WxMiniCfg, 2 is BytenMiniCfg, 4 is
    // OppoMiniCfg. Inserting in the middle would redirect existing configurations, so new
    // platforms go at the end. The list holds addresses, not copies, so the result stays valid
    // after the list is gone.
    const List<const MiniGameCfg*> byType{&asset->WxMiniCfg, &asset->QQMiniCfg, &asset->BytenMiniCfg,
                                          &asset->VivoMiniCfg, &asset->OppoMiniCfg};
    // With five entries, a type of 5 fails the index test and gives nullptr instead of reading
    // past the end.
    return byType.HasIndex(asset->type) ? byType[asset->type] : nullptr;
}

// Gives 0 without the asset, which is also the type of WxMiniCfg. A caller that must tell the two
// apart can test GetCfg for nullptr.
int MiniGameCfgAsset::GetType() { return MiniGames() ? MiniGames()->type : 0; }

}  // namespace Quenby
