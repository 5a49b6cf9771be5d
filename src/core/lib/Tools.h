#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/lib/BuildSetting.h"
#include "core/lib/DateTime.h"
#include "engine/base/Callback.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/time/Random.h"

namespace Quenby {

enum class CipherMode { CBC = 1, ECB = 2 };

namespace Q_SDK {

/// Small services that every floor uses: the channel, the trusted time, texts and colours, and the device.
class Tools {
public:
    // The distribution channel.

    /// From the build's settings, else from the package name.
    static ChannelID Channel();
    static ChannelID GetChannelID() { return Channel(); }
    static std::string ChannelName() { return NameOf(Channel()); }
    static std::string GetChannelStr() { return ChannelName(); }
    /// From the package name alone.
    static ChannelID GetChannel();
    static void SetChannelID(ChannelID id);
    static bool IsHardCore();
    static bool IsMiniGame();
    static bool IsGooglePlayOrIOS();
    static bool IsShowLuckyBtn();
    /// Developer mode: the setting "developerMode", off as shipped.
    static bool IsDev();

    // The trusted time, in unix seconds.

    static std::int64_t GetNowTimeStamp();
    static std::int64_t GetServerTime() { return GetNowTimeStamp(); }
    static bool IsGetServerTime();
    /// The start of 1970 for a value beyond the calendar.
    static DateTime GetDateTime(std::int64_t timeStamp, bool toLocal = false);
    static std::int64_t GetTimeStamp(const DateTime& dateTime) { return ToTimestamp(dateTime); }
    static std::int64_t GetAfterTime(int hour = 1);
    /// Whole days since 1970.
    static int GetTotalDay(bool isLocal = true);
    static int GetDayFormTimeStamp(std::int64_t timestamp);
    /// Days since its first call on this installation.
    static int InstallDay();
    /// One second after the coming midnight, and the seconds until then.
    static std::int64_t GetNow24TimeStamp(bool isUTC_Offset = true);
    static int GetNow24OverTimeStamp();
    static std::int64_t GetNextWeekMondayTime();
    static std::string GetStringTime(int offsetTime = 0);
    static std::string GetStringTime(std::string_view format);
    /// "01:01:01", or "1.01:00:00" from a day on.
    static std::string FormatTime(std::int64_t time);
    /// "01:05", or "1:01:01" from an hour on.
    static std::string FormatTime1(std::int64_t value, bool isHMSFomart = false);
    static int Str2Int(std::string_view str);

    // Hashes, encodings and colours. Input that cannot be decoded raises an Error.

    static std::string md5(std::string_view source);
    static std::string md5file(const std::string& file);
    static std::string Base64Encode(std::string_view message);
    static std::string Base64Decode(std::string_view message);
    /// Base64 of the cipher text; in CBC mode that begins with its random initial vector. Empty for an empty text or
    /// key.
    static std::string AesEncrypt(std::string_view str, std::string_view key, CipherMode mode = CipherMode::ECB);
    static std::string AesDecrypt(std::string_view str, std::string_view key, CipherMode mode = CipherMode::ECB);
    static std::string RandomString(int size, bool lowerCase);
    /// "#" with 3, 4, 6 or 8 hex digits, or a colour's name; all channels 0 for anything else.
    static Color GetColorHex(std::string_view strHexColor);
    static Color GetColorFloat(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
    static Color GetColor255(float r, float g, float b, float a = 255) { return {r / 255, g / 255, b / 255, a / 255}; }

    // Shuffled copies.

    template <class T>
    static List<T> RandomSort(List<T> array) {
        Random::Shuffle(array);
        return array;
    }
    template <class T>
    static List<T> RandomSortList(const List<T>& list) {
        List<T> shuffled;
        for (const T& item : list) shuffled.insert(shuffled.begin() + Random::Range(0, shuffled.Count() + 1), item);
        return shuffled;
    }

    // The device.

    static std::string GetPlatformName();
    static bool IsChinese();
    static std::string GetAppVersion();
    static std::string GetAppVersionCode();
    static bool IsNotificationOpen();
    static void OpenNotificationSetting();
    /// A later alert takes over the answer from an earlier one.
    static void ShowNativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                                const std::string& button2 = {}, Action action1 = {}, Action action2 = {});
    static void RequestPermissions(const std::string& permissions);
    static std::string GetIdfa();
    /// The advertising identifier that the SDK layer was told.
    static std::string& IOSADFA();
    static std::string GetTkID();
    /// Made on first use, and again when the saved data turn out to come from another installation.
    static std::string GetDeviceID();
    static void CopyToClipboard(const std::string& input);
    static void InitSelfCrash();
    static void TestCrash();
    static std::string GetPermisions();
    static void ExitGame();
    static void ReStart();
    static int StartCount();
    static int GameTotalTime();
    /// In megabytes.
    static int GetDiskFreeSpace();
    static bool isAppInstalled(const std::string& packageName);

    // Entry points of integrations that this build does not carry.

    static void OppoLeisureSubject() {}
    static void OpenRater() {}
    static void UnZip(const std::string& source, const std::string& destination) {}
    static std::string GetEngineBuildVersion() { return {}; }
};

}  // namespace Q_SDK

using Q_SDK::Tools;

}  // namespace Quenby
