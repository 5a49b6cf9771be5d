/*
 * Stands in for the device by answering from public fields and keeping a text log of requests. A
 * test installs one, sets the fields before the game asks, and reads `calls` or CountCalls
 * afterwards. Overrides that only act go through Note, which writes the log entry; those that must
 * also return something noteworthy go through Answer, which notes the call and hands back the
 * given value. Plain queries such as Language or IsInForeground return their field and leave no
 * entry.
 */
#pragma once

#include <fmt/format.h>

#include <memory>

#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/io/Json.h"
#include "host/Host.h"

namespace Quenby {

/// A device for tests: its answers are fields, it notes what it is asked to do, and a test speaks for it through
/// `Messages().Post`. Derive from it for anything more.
class FakeHost : public Host {
public:
    /// Installs a new one in the current world.
    static FakeHost& InstallNew() {
        // The local pointer ends with this function, so the returned reference is good only for as
        // long as the installed host is kept.
        const auto host = std::make_shared<FakeHost>();
        Install(host);
        return *host;
    }

    /// Each as "ShowAlert(title, message, OK, )", oldest first.
    List<std::string> calls;
    /// How many calls begin with `start`.
    int CountCalls(std::string_view start) const {
        // A plain prefix test: "Init" counts both "InitBackups()" and "InitSelfCrash()", and an
        // empty `start` counts every call. End with the parenthesis, as in "ShowWeb(", to pin down
        // one method.
        return std::ranges::count_if(calls, [start](const std::string& call) { return call.starts_with(start); });
    }

    std::string internalPath;
    std::string packageName = "com.quenby.test";
    std::string appVersion = "1.2.3";
    int versionCode = 12;
    SystemLanguage language = SystemLanguage::English;
    // Returned for every moment asked about, so there is no change of offset between two dates.
    int utcOffset = 0;
    std::string deviceModel = "Test device";
    // Shared by DeviceUniqueIdentifier, UUID and AnalyticsDeviceId; the latter two also note the
    // call.
    std::string deviceId = "test-device";
    List<std::string> installedApps;
    bool reachable = true;
    bool foreground = true;
    bool backupPermission = true;
    // Handed out by GetArchivList as it stands. DelArchiv and RecoverArchiv are only noted and
    // leave it unchanged, so a test that expects a shorter list must set it itself.
    std::string backupList;
    bool hasStoreLogin = true;
    bool hasUserProperties = true;
    bool adReady = false;
    /// Left empty, these keep the game waiting.
    std::optional<AssetPack> assetPack;
    // With these defaults the first poll already has its result. Every poll is noted, whether or
    // not the field holds a value, so the log tells how often the game asked.
    std::optional<ReviewErrorCode> requestReview = ReviewErrorCode::NoError;
    std::optional<ReviewErrorCode> launchReview = ReviewErrorCode::NoError;

    std::string InternalPath() override { return Answer("InternalPath", internalPath); }
    // Gives the same pack whatever the name, and notes nothing.
    std::optional<AssetPack> PollAssetPack(Text name) override { return assetPack; }
    std::string PackageName() override { return Answer("PackageName", packageName); }
    std::string AppVersion() override { return appVersion; }
    std::optional<int> VersionCode() override { return versionCode; }
    SystemLanguage Language() override { return language; }
    int UtcOffsetAt(std::int64_t) override { return utcOffset; }
    std::string DeviceModel() override { return deviceModel; }
    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::string UUID() override { return Answer("UUID", deviceId); }
    // The result comes before the arguments in Answer, and only the arguments are logged: the
    // entry shows the name asked for, not whether it was found.
    bool IsAppInstalled(Text name) override { return Answer("IsAppInstalled", installedApps.Contains(name), name); }
    bool IsInternetReachable() override { return reachable; }
    void SetKeepAwake(bool keepAwake) override { Note("SetKeepAwake", keepAwake); }
    bool IsInForeground() override { return foreground; }
    void ExitGame() override { Note("ExitGame"); }
    void ReStart() override { Note("ReStart"); }

    void ShowAlert(Text title, Text message, Text one, Text two) override {
        Note("ShowAlert", title, message, one, two);
    }
    void ShowPrivacyDialog(Text title, Text content, Text protocol, Text button) override {
        Note("ShowPrivacyDialog", title, content, protocol, button);
    }
    void ShowProgressDialog(Text title, Text message) override { Note("ShowProgressDialog", title, message); }
    void HideProgressDialog() override { Note("HideProgressDialog"); }
    bool ShowWeb(Text url) override { return Answer("ShowWeb", true, url); }
    bool OpenUrl(Text url) override { return Answer("OpenUrl", true, url); }
    void CopyTextToClipboard(Text text) override { Note("CopyTextToClipboard", text); }
    void OpenNotificationSetting() override { Note("OpenNotificationSetting"); }
    void RequestPermissions(Text permissions) override { Note("RequestPermissions", permissions); }

    void InitBackups() override { Note("InitBackups"); }
    bool CheckBackupPermissions() override { return backupPermission; }
    void BakArchiv(Text zipPath) override { Note("BakArchiv", zipPath); }
    std::string GetArchivList() override { return backupList; }
    void DelArchiv(Text entry) override { Note("DelArchiv", entry); }
    void RecoverArchiv(Text entry) override { Note("RecoverArchiv", entry); }

    void InitAnalytics(Text appId, Text channelId) override { Note("InitAnalytics", appId, channelId); }
    std::string AnalyticsDeviceId() override { return Answer("AnalyticsDeviceId", deviceId); }
    // The values are logged as JSON text, so the entry may hold commas and braces of its own after
    // the id.
    void OnAnalyticsEvent(Text id, const Value& values) override { Note("OnAnalyticsEvent", id, WriteJson(values)); }
    void SetAnalyticsGlobal(Text key, const Value& value) override {
        Note("SetAnalyticsGlobal", key, WriteJson(value));
    }
    void RemoveAnalyticsGlobal(Text key) override { Note("RemoveAnalyticsGlobal", key); }
    bool SetUserProperty(Text key, Text value) override {
        return Answer("SetUserProperty", hasUserProperties, key, value);
    }
    void InitCrashReports(Text appId) override { Note("InitCrashReports", appId); }
    void InitSelfCrash() override { Note("InitSelfCrash"); }
    void TestCrash() override { Note("TestCrash"); }

    void TapTapInit(Text clientId) override {
        // Without a store login the call falls through to the base class and is not noted; the
        // other TapTap methods are noted regardless of the flag.
        hasStoreLogin ? Note("TapTapInit", clientId) : Host::TapTapInit(clientId);
    }
    void TapTapAnti(Text userId) override { Note("TapTapAnti", userId); }
    void TapTapLogin() override { Note("TapTapLogin"); }
    void TapTapGetAccessToken() override { Note("TapTapGetAccessToken"); }
    void TapTapGetCurrentProfile() override { Note("TapTapGetCurrentProfile"); }
    void TapTapLeaveGame() override { Note("TapTapLeaveGame"); }
    void TapTapEnterGame() override { Note("TapTapEnterGame"); }
    std::optional<ReviewErrorCode> PollRequestReview() override { return Answer("PollRequestReview", requestReview); }
    std::optional<ReviewErrorCode> PollLaunchReview() override { return Answer("PollLaunchReview", launchReview); }
    // One flag answers for every class and method; tell the calls apart by their entries.
    bool CallAdClass(Text name, Text method, Text argument) override {
        return Answer("CallAdClass", adReady, name, method, argument);
    }

private:
    // Turns each argument into text with fmt and joins them with ", ": SetKeepAwake(true) for a
    // bool, "ExitGame()" for no arguments. An empty text still takes its place, which is why an
    // alert without a second button ends in ", )".
    template <class... Args>
    void Note(std::string_view method, const Args&... arguments) {
        const std::vector<std::string> texts{fmt::to_string(arguments)...};
        calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
    }
    // Takes the result by value, so the caller gets a copy and the field stays as the test set it.
    // The result type follows from the argument passed, such as an optional for the review polls.
    template <class Result, class... Args>
    Result Answer(std::string_view method, Result result, const Args&... arguments) {
        Note(method, arguments...);
        return result;
    }
};

}  // namespace Quenby
