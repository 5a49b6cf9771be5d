#pragma once

#include <memory>
#include <vector>

#include "host/Host.h"
#include "host/desktop/BackupFolder.h"

namespace Quenby {

class CrashHook;
class PlaceholderAds;

/// A Linux desktop as the game's device. What a desktop lacks (a store, vendors' services) it says it lacks; analytics
/// and crash reports go to files in the data folder and nowhere else. Make it once the data folder is open.
class DesktopHost : public Host {
public:
    struct Options {
        /// With a window, alerts, the clipboard, links and the clock are the desktop's own. Without one, the first
        /// three are only logged and the clock stays virtual.
        bool hasWindow = false;
    };
    /// What the game has asked the app's loop to do after this frame.
    enum class AppRequest { None, Exit, Restart };

    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    AppRequest Request() const { return m_Request; }
    /// The language of a locale name such as "zh_TW.UTF-8".
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    /// True for an http or https address that no program could take for anything else.
    static bool IsWebAddress(std::string_view url);

    void Tick() override;

    std::string InternalPath() override;
    std::optional<AssetPack> PollAssetPack(Text name) override;

    std::string PackageName() override;
    std::string AppVersion() override;
    std::optional<int> VersionCode() override;
    SystemLanguage Language() override;
    int UtcOffsetAt(std::int64_t unixSeconds) override;
    std::string DeviceModel() override;
    std::string OperatingSystem() override;
    int SystemMemoryMegabytes() override;
    std::string InternalFreeSpace() override;
    /// Random, and made for this data folder: it tells nothing about the machine.
    std::string DeviceUniqueIdentifier() override;
    std::string UUID() override { return DeviceUniqueIdentifier(); }
    /// Whether a network is up, or the time sources need none. Nothing is sent to find out.
    bool IsInternetReachable() override;
    /// While no source is configured, two that read the device's clock stand in.
    List<TimeSample> ReadTimeSources() override;
    void SetKeepAwake(bool keepAwake) override;
    /// Not while the window is minimised or hidden.
    bool IsInForeground() override;
    void ExitGame() override { m_Request = AppRequest::Exit; }
    void ReStart() override { m_Request = AppRequest::Restart; }

    void ShowAlert(Text title, Text message, Text button1, Text button2) override;
    void ShowPrivacyDialog(Text title, Text content, Text protocol, Text buttonText) override;
    void ShowProgressDialog(Text title, Text message) override;
    void HideProgressDialog() override;
    bool ShowWeb(Text url) override { return OpenUrl(url); }
    bool OpenUrl(Text url) override;
    void CopyTextToClipboard(Text text) override;

    bool IsNotificationOpen() override { return false; }
    void OpenNotificationSetting() override;
    void RequestPermissions(Text permissions) override;

    void BakArchiv(Text zipPath) override { m_Backups.Keep(zipPath); }
    std::string GetArchivList() override { return m_Backups.Listing(); }
    void DelArchiv(Text entry) override { m_Backups.Remove(entry); }
    void RecoverArchiv(Text entry) override { m_Backups.Require(entry); }

    void InitAnalytics(Text appId, Text channelId) override;
    std::string AnalyticsDeviceId() override { return DeviceUniqueIdentifier(); }
    void OnAnalyticsEvent(Text eventId, const Value& parameters) override;
    void SetAnalyticsGlobal(Text key, const Value& value) override;
    void RemoveAnalyticsGlobal(Text key) override;
    void InitCrashReports(Text appId) override { InitSelfCrash(); }
    void InitSelfCrash() override;
    void TestCrash() override;

    AdMediation* Mediation() override;

    /// Before there is a game to hold an alert, as when the data folder is refused: shows the reason at once and waits
    /// for OK. Nothing is shown, or said, where there is no display.
    static void AlertBeforeStart(const std::string& message);

private:
    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        /// The message that brings back the number of the pressed button.
        std::string answer;
    };

    void Open(Dialog dialog);
    void Run(const Dialog& dialog);
    void SetBusy(bool busy);

    Options m_Options;
    AppRequest m_Request = AppRequest::None;
    BackupFolder m_Backups;
    std::vector<Dialog> m_Dialogs;
    std::string m_DeviceId;
    Value::Members m_AnalyticsGlobals;
    std::unique_ptr<CrashHook> m_CrashHook;
    std::unique_ptr<PlaceholderAds> m_Ads;
    std::shared_ptr<void> m_BusyCursor;
};

}  // namespace Quenby
