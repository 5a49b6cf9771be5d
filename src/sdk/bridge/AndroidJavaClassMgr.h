#pragma once

#include <string>

#include "engine/scene/World.h"
#include "host/Host.h"

namespace Quenby {

/// The services' bridge to the device's helper class. Without a host, each call does nothing and answers neutrally.
class AndroidJavaClassMgr {
public:
    using Text = const std::string&;

    static AndroidJavaClassMgr& Instance() { return PerWorld<AndroidJavaClassMgr>(); }

    /// The host plays both the activity and the application; nullptr without one.
    Host* GetCurrentActivity() const { return Host::IsPresent() ? &Host::Current() : nullptr; }
    Host* GetCurApplication() const { return GetCurrentActivity(); }

    std::string GetPackageName() { return Host::Current().PackageName(); }
    std::string GetPackageName2() { return GetPackageName(); }
    std::string GetAppVer() { return Host::Current().AppVersion(); }
    std::string GetAppVersionCode();
    /// The host is asked until it has given one.
    std::string GetInternalPath();
    std::string GetFreeSpace() { return Host::Current().InternalFreeSpace(); }
    std::string GetUUID() { return Host::Current().UUID(); }
    std::string GetIMEI() { return Host::Current().IMEI(); }
    /// Empty when the host fails to tell.
    std::string GetAndroidID();
    bool isAppInstalled(Text packageName) {
        return !packageName.empty() && Host::Current().IsAppInstalled(packageName);
    }
    bool IsDev();

    void ShowLoading(Text title, Text msg) { Host::Current().ShowProgressDialog(title, msg); }
    void HideLoading() { Host::Current().HideProgressDialog(); }
    void ShowAlert(Text title, Text msg, Text button1, Text button2) {
        Host::Current().ShowAlert(title, msg, button1, button2);
    }
    void ShowPrivacy(Text title, Text content, Text protocol, Text buttonText) {
        Host::Current().ShowPrivacyDialog(title, content, protocol, buttonText);
    }
    void ShowPrivacyWeb(Text url) { Host::Current().ShowWeb(url); }
    void CopyTextToClipboard(Text text) { Host::Current().CopyTextToClipboard(text); }

    bool IsMessageNotificationServiceOpen() { return Host::Current().IsNotificationOpen(); }
    void OpenNotification() { Host::Current().OpenNotificationSetting(); }
    void RequestPermissions(Text permissions) { Host::Current().RequestPermissions(permissions); }
    std::string GetPermisions() { return Host::Current().Permissions(); }

    void InitSelfCrash() { Host::Current().InitSelfCrash(); }
    void TestCrash() { Host::Current().TestCrash(); }
    void ExitGame() { Host::Current().ExitGame(); }
    void ReStart() { Host::Current().ReStart(); }

private:
    std::string internalPath;
};

/// The host's progress dialog.
class NativeLoadingDialog {
public:
    static void ShowLoading(const std::string& title = {}, const std::string& msg = {});
    static void HideLoading();
};

}  // namespace Quenby
