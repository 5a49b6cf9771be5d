/*
 * Gives the iOS calls empty bodies and fixed answers, so code that uses them builds and runs
 * without an iOS host.
 */
#pragma once

#include <string>

namespace Quenby {

/// The functions of an iOS host. In a build for any other platform they are inert.
class DeviceInfo_IOS {
public:
    using Text = const std::string&;

    static void showLoading(Text title, Text msg) {}
    static void hideLoading() {}
    static void ShowPrivacy(Text title, Text content, Text protocol, Text buttonText) {}
    static void ShowPrivacyWeb(Text url) {}
    // Answers as if notifications were already allowed, so a caller that opens the settings only
    // on false does not do so.
    static bool IsMessageNotificationServiceOpen() { return true; }
    static void OpenNotification() {}
    static std::string GetBundleVersion_IOS() { return {}; }
    static std::string GetAppInfo() { return {}; }
    static void P_ShowAlert(Text title, Text msg, Text button1, Text button2) {}
    static void P_UnZip(Text source, Text destination) {}
    // A fixed text and not an empty one, so a test for emptiness does not show that there is no
    // id.
    static std::string P_GetIdfa() { return "NoAdvertisingId000000"; }
    static void P_CopyTextToClipboard(Text text) {}
    static bool p_IsDev() { return true; }
    static void p_CallCrash() {}
    static void p_exit() {}
    static void p_Rater() {}
};

}  // namespace Quenby
