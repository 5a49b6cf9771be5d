#pragma once

#include <string>

#include "engine/scene/Class.h"

namespace Quenby {

/// The ids of the analytics, crash-reporting and install-tracking services.
struct AnalyzeAsset {
    static void Describe(Class<AnalyzeAsset>& c);
    /// Looked up once a run; nullptr when there is none.
    static const AnalyzeAsset* GetConfig();

    // False, after an alert, when an id is set for an integration that this build does not carry.

    static bool CheckUmeng(const AnalyzeAsset* config);
    static bool CheckGDTAction(const AnalyzeAsset* config);
    static bool CheckBDAction(const AnalyzeAsset* config);

    std::string BuglyAppID, TalkingDataAppId, TalkingDataChannel, UmengAppKey, UmengChannel, GDTActionAppID,
        GDTActionSecretKey, GDTActionChannel, BDActionAppID, BDActionAppName;
};

/// The ids of the third analytics service.
struct BeaconAsset {
    static void Describe(Class<BeaconAsset>& c);
    /// Kept once it has been found; nullptr until then.
    static BeaconAsset* GetConfig();
    /// False, after an alert, when a key is set: this build does not carry the service.
    static bool CheckBeacon(const BeaconAsset* config);

    std::string AppKey, ChannelID, Version;
};

/// The key, in hexadecimal, of the campaign data in an install referrer.
struct FBInstallReferrerAsset {
    static void Describe(Class<FBInstallReferrerAsset>& c);

    std::string FB_Install_Referrer_Decryption_Key;
};

}  // namespace Quenby
