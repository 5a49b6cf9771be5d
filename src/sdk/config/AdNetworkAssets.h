/*
 * Plain records of ad ids that SdkAssets can fill from the settings by way of their Describe
 * methods, covering the ad networks, a mediation service and the mini-game platforms. Members are
 * public and start empty or with a preset, and a new member has to be added to Describe as well
 * before the settings can reach it. Beyond the data, MediationSdkAsset chooses units by platform,
 * and MiniGameCfgAsset reaches one shared record through static getters.
 */
#pragma once

#include <string>

#include "engine/scene/Class.h"

// The ids that each ad network asks for, as configuration assets (see SdkAssets.h).

namespace Quenby {

struct AdmobAsset {
    static void Describe(Class<AdmobAsset>& c);

    std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
};

struct FBAdAsset {
    static void Describe(Class<FBAdAsset>& c);

    std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
    // A list, so that several devices can be named; it starts empty.
    List<std::string> TestDeviceID;
    std::string GameName, PackageName;
};

struct GDTAdAsset {
    static void Describe(Class<GDTAdAsset>& c);

    std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
        RewardVideoCodeID, GameName, PackageName;
};

struct HonorAsset {
    static void Describe(Class<HonorAsset>& c);

    std::string AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    int IntervalTime = 0;
    bool isTest = false;
    // Held beside the live ids, not in place of them: the record does not act on isTest, so its
    // reader has to choose.
    std::string InterteristalCodeID_Test = "1698593972729413632";
    std::string RewardVideoCodeID_Test = "1698591677447143424";
};

struct HuaWeiAsset {
    static void Describe(Class<HuaWeiAsset>& c);

    std::string AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    bool isTest = false;
    int IntervalTime = 0;
    // A preset that the asset may replace; as in HonorAsset, isTest does not switch the ids by
    // itself.
    std::string InterteristalCodeID_Test = "testb4znbuh3n2";
    std::string RewardVideoCodeID_Test = "testx9dtjwj8hp";
};

struct M233Asset {
    static void Describe(Class<M233Asset>& c);

    // Empty by default, unlike the three ids below, so an unfilled record has unit ids but no
    // application id.
    std::string AdAppId;
    std::string InterteristalCodeID = "999000003";
    std::string RewardVideoCodeID = "999000000";
    std::string FullScreenVideoCodeID = "999000001";
};

struct M4399Asset {
    static void Describe(Class<M4399Asset>& c);

    std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID, FullScreenVideoCodeID;
};

struct MTGAdAsset {
    static void Describe(Class<MTGAdAsset>& c);

    std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, GameName, PackageName;
};

struct OppoAsset {
    static void Describe(Class<OppoAsset>& c);

    std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
};

struct OrvikADAsset {
    static void Describe(Class<OrvikADAsset>& c);

    std::string UserId, AdAppId, AppKey;
    bool HaveInterteristalAd = false;
    bool HaveRecommendAd = false;
    std::string AdmobID;
    // Starts true while the two flags above start false, so a default record is not simply all
    // flags off.
    bool isCheckUmeng = true;
    std::string GameName, PackageName;
};

struct ToBidCfg {
    static void Describe(Class<ToBidCfg>& c);

    std::string appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
};

struct ToBidAsset {
    static void Describe(Class<ToBidAsset>& c);

    // Both platforms' records are held at once, whatever the platform of the build.
    ToBidCfg android;
    ToBidCfg ios;
};

struct TopOnCfg {
    static void Describe(Class<TopOnCfg>& c);

    std::string appId, appKey, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
};

struct TopOnAsset {
    static void Describe(Class<TopOnAsset>& c);

    TopOnCfg android;
    TopOnCfg ios;
};

struct TTAdAsset {
    static void Describe(Class<TTAdAsset>& c);

    std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName;
};

struct EngineAdAsset {
    static void Describe(Class<EngineAdAsset>& c);

    std::string AdId;
};

struct VivoAsset {
    static void Describe(Class<VivoAsset>& c);

    std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID;
};

struct VungleAdAsset {
    static void Describe(Class<VungleAdAsset>& c);

    std::string AdId, DefaultID, RewardedID;
};

struct XiaoMiAsset {
    static void Describe(Class<XiaoMiAsset>& c);

    std::string AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
};

/// The mediation service's key and its units on each platform.
struct MediationSdkAsset {
    static void Describe(Class<MediationSdkAsset>& c);
    /// The setting "ads.sdkKey".
    static std::string DefaultSdkKey();

    // These three look at the platform on each call and return a reference into the record, so
    // keep the record alive while using the result.
    const std::string& Banner_UnitID() const;
    const std::string& Inter_UnitID() const;
    const std::string& Rewarded_UnitID() const;

    // The initialiser goes to the settings, so they must be available before a record is
    // constructed.
    std::string sdkKey = DefaultSdkKey();
    std::string adMobAndroidAppId, BannerCodeID_Android, InterteristalCodeID_Android, RewardVideoCodeID_Android,
        adMobIosAppId, BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS;
};

/// The ids of one mini-game platform.
struct MiniGameCfg {
    static void Describe(Class<MiniGameCfg>& c);

    std::string AppID, RewardID, InterID, BannerID, adsRequestUrl, openIdPostUrl, ReviewUrl;
};

/// The mini-game platforms, of which `type` selects one.
struct MiniGameCfgAsset {
    static void Describe(Class<MiniGameCfgAsset>& c);
    /// The selected record; nullptr for an unknown type, or without the asset.
    static const MiniGameCfg* GetCfg();
    static int GetType();
    static std::string remoteURL() { return {}; }
    // Constant: neither the loaded record nor its type is consulted.
    static int requestType() { return 0; }

    // The order of these five matches the numbering of type, but the list in GetCfg decides it. A
    // new platform needs a member, an entry in Describe and a place in that list.
    MiniGameCfg WxMiniCfg;
    MiniGameCfg QQMiniCfg;
    MiniGameCfg BytenMiniCfg;
    MiniGameCfg VivoMiniCfg;
    MiniGameCfg OppoMiniCfg;
    // A record whose type is not set selects WxMiniCfg.
    int type = 0;
};

}  // namespace Quenby
