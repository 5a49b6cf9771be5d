#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "host/HostMessages.h"
#include "host/TimeSources.h"

namespace Quenby {

class AdMediation;

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    German,
    Russian,
    French,
    Japanese,
    Korean,
};

/// How a step of the store's in-app review ended.
enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

std::string_view NameOf(SystemLanguage language);
std::string_view NameOf(ReviewErrorCode code);

/// Everything the game asks of the device and its vendors; a port derives one class from this. By itself it stands
/// for no device at all: each call does nothing and gives a neutral answer. Answers that take time come back through
/// Messages(). Main thread only.
class Host {
public:
    using Text = const std::string&;

    virtual ~Host() = default;

    /// Makes `host` the current world's, and delivers its messages at the start of every frame.
    static void Install(std::shared_ptr<Host> host);
    /// The installed host, or the neutral one.
    static Host& Current();
    /// Whether a host is installed: the test behind every "only on a device".
    static bool IsPresent();

    HostMessages& Messages() { return m_Messages; }
    /// Runs at the start of every frame, before the messages are delivered.
    virtual void Tick() {}

    // Folders. The data and content folders are the engine's (Folders).

    /// Private to this installation, outside the persistent data.
    virtual std::string InternalPath() { return {}; }
    /// The name of this platform's folder of bundles.
    virtual std::string PlatformName();

    /// A store's delivery of an asset pack: its folder, or why there is none.
    struct AssetPack {
        std::string folder;
        std::string error;
    };
    /// Asked every frame until it answers.
    virtual std::optional<AssetPack> PollAssetPack(Text name) { return AssetPack{.error = "NotAvailable"}; }

    // The app and the device.

    virtual std::string PackageName() { return {}; }
    virtual std::string AppVersion() { return {}; }
    virtual std::optional<int> VersionCode() { return {}; }
    virtual SystemLanguage Language() { return SystemLanguage::Unknown; }
    /// Seconds east of UTC that the device's clock shows at that moment.
    virtual int UtcOffsetAt(std::int64_t unixSeconds) { return 0; }
    virtual std::string DeviceModel() { return {}; }
    virtual std::string OperatingSystem() { return {}; }
    virtual int SystemMemoryMegabytes() { return 0; }
    /// In megabytes, as decimal text.
    virtual std::string InternalFreeSpace() { return "100"; }
    virtual std::string DeviceUniqueIdentifier() { return {}; }
    virtual std::string UUID() { return {}; }
    virtual std::string IMEI() { return {}; }
    virtual std::string AndroidID() { return {}; }
    virtual bool IsAppInstalled(Text packageName) { return false; }
    virtual bool IsInternetReachable() { return false; }
    /// Readings of the host's own time sources, which count beside those of the network.
    virtual List<TimeSample> ReadTimeSources() { return {}; }
    virtual void SetKeepAwake(bool keepAwake) {}
    /// False while the app is in the background; the game looks once a frame, and checks again on its return.
    virtual bool IsInForeground() { return true; }
    virtual void ExitGame() {}
    virtual void ReStart() {}

    // Dialogs and other apps.

    /// An empty `button2` is left out. The message "AlertCallBack" to "Q_SDK" brings back "1" or "2".
    virtual void ShowAlert(Text title, Text message, Text button1, Text button2) {}
    /// Agreement comes back as the message "PrivacyCall" to "Q_SDK".
    virtual void ShowPrivacyDialog(Text title, Text content, Text protocol, Text buttonText) {}
    virtual void ShowProgressDialog(Text title, Text message) {}
    virtual void HideProgressDialog() {}
    /// A page in the device's web view, and one in the app that handles it. False when nothing was opened.
    virtual bool ShowWeb(Text url) { return false; }
    virtual bool OpenUrl(Text url) { return false; }
    virtual void CopyTextToClipboard(Text text) {}

    // Permissions.

    virtual bool IsNotificationOpen() { return true; }
    virtual void OpenNotificationSetting() {}
    /// Names joined by ",".
    virtual void RequestPermissions(Text permissions) {}
    virtual std::string Permissions() { return {}; }

    // Backups. One that cannot be carried out raises an Error.

    virtual void InitBackups() {}
    virtual bool CheckBackupPermissions() { return true; }
    /// Keeps a copy of a finished zip.
    virtual void BakArchiv(Text zipPath) {}
    /// The kept backups joined by ","; each entry is what the two calls below accept.
    virtual std::string GetArchivList() { return {}; }
    virtual void DelArchiv(Text entry) {}
    /// When it returns, a zip is readable at the path `entry`.
    virtual void RecoverArchiv(Text entry) {}

    // Analytics and crash reports.

    /// The message "onTalkingDataIntSuc" to "NativeCallBack" says that events can be sent.
    virtual void InitAnalytics(Text appId, Text channelId) {}
    virtual std::string AnalyticsDeviceId() { return {}; }
    virtual std::string AnalyticsOAID() { return {}; }
    /// `parameters` is an object of texts and numbers.
    virtual void OnAnalyticsEvent(Text eventId, const Value& parameters) {}
    virtual void SetAnalyticsGlobal(Text key, const Value& value) {}
    virtual void RemoveAnalyticsGlobal(Text key) {}
    /// False where there is no service that keeps user properties.
    virtual bool SetUserProperty(Text name, Text value) { return false; }
    virtual void InitCrashReports(Text appId) {}
    virtual void InitSelfCrash() {}
    virtual void TestCrash() {}

    // The store. Login answers are the messages "AntiState" and "NativeLoginCallBack" to "TapTap".

    /// Raises an Error where there is no store login.
    virtual void TapTapInit(Text clientId);
    virtual void TapTapAnti(Text userId) {}
    virtual void TapTapLogin() {}
    virtual void TapTapGetAccessToken() {}
    virtual void TapTapGetCurrentProfile() {}
    virtual void TapTapLeaveGame() {}
    virtual void TapTapEnterGame() {}
    /// Each is asked every frame until it answers.
    virtual std::optional<ReviewErrorCode> PollRequestReview() { return ReviewErrorCode::PlayStoreNotFound; }
    virtual std::optional<ReviewErrorCode> PollLaunchReview() { return ReviewErrorCode::PlayStoreNotFound; }

    // Advertising.

    /// It lives as long as the host; nullptr where there is none.
    virtual AdMediation* Mediation() { return nullptr; }
    /// Calls a method of an ad network's class on the device; one without an answer gives false. Raises an Error
    /// where there is no such class.
    virtual bool CallAdClass(Text className, Text method, Text argument);

private:
    HostMessages m_Messages;
};

}  // namespace Quenby
