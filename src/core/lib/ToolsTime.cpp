#include "core/lib/CoreHooks.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"

namespace Quenby::Q_SDK {
namespace {

using DataTimeExtensionConst::TiksUtc1970;

constexpr std::string_view kInstallDayKey = "quenbyInstallDay";
constexpr std::string_view kUtcOffsetKey = "utcOffset";
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr int kDaysPerWeek = 7;

std::int64_t ShiftedNow(bool byUtcOffset) {
    return Tools::GetNowTimeStamp() + (byUtcOffset ? CoreHooks::Get().utcOffset() : 0);
}

/// When the device's own clock will show the start of that date.
std::int64_t LocalMidnightOf(const DateTime& date) { return ToTimestamp(DateTime(date.Date().Ticks())); }

DateTime StoredLocalNow(int offsetTime) {
    return Tools::GetDateTime(Tools::GetNowTimeStamp() + offsetTime + Preferences::GetInt(kUtcOffsetKey));
}

}  // namespace

std::int64_t Tools::GetNowTimeStamp() {
    return CoreHooks::Get().ntpServerTime() + static_cast<std::int64_t>(Time::RealNow());
}

bool Tools::IsGetServerTime() { return IsHardCore() || CoreHooks::Get().isGetServerTime(); }

DateTime Tools::GetDateTime(std::int64_t timeStamp, bool toLocal) {
    return ToDateTime(timeStamp, toLocal).value_or(DateTime(TiksUtc1970));
}

std::int64_t Tools::GetAfterTime(int hour) { return GetNowTimeStamp() + hour * kSecondsPerHour; }

int Tools::GetTotalDay(bool isLocal) { return GetDayFormTimeStamp(ShiftedNow(isLocal)); }

int Tools::GetDayFormTimeStamp(std::int64_t timestamp) {
    const std::int64_t seconds = (GetDateTime(timestamp).Ticks() - TiksUtc1970) / DateTime::kTicksPerSecond;
    return static_cast<int>(std::abs(seconds / DateTime::kSecondsPerDay));
}

int Tools::InstallDay() {
    const int stored = Preferences::GetInt(kInstallDayKey);
    const int today = GetTotalDay(true);
    // A day after today, or before the epoch, is a damaged preference; it counts as a new installation.
    if (stored > 0 && stored <= today) return today - stored;
    Preferences::SetInt(kInstallDayKey, today);
    return 0;
}

std::int64_t Tools::GetNow24TimeStamp(bool isUTC_Offset) {
    return LocalMidnightOf(GetDateTime(ShiftedNow(isUTC_Offset)).AddDays(1)) + 1;
}

int Tools::GetNow24OverTimeStamp() { return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp()); }

std::int64_t Tools::GetNextWeekMondayTime() {
    const DateTime today = GetDateTime(ShiftedNow(true));
    const int daysSinceMonday = (static_cast<int>(today.Weekday()) + kDaysPerWeek - 1) % kDaysPerWeek;
    return LocalMidnightOf(today.AddDays(kDaysPerWeek - daysSinceMonday));
}

std::string Tools::GetStringTime(int offsetTime) { return StoredLocalNow(offsetTime).ToString(); }

std::string Tools::GetStringTime(std::string_view format) { return StoredLocalNow(0).ToString(format); }

std::string Tools::FormatTime(std::int64_t time) {
    const std::int64_t days = std::abs(time / DateTime::kSecondsPerDay);
    const std::int64_t rest = std::abs(time % DateTime::kSecondsPerDay);
    return fmt::format("{}{}{:02}:{:02}:{:02}", time < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       rest / kSecondsPerHour, rest / 60 % 60, rest % 60);
}

std::string Tools::FormatTime1(std::int64_t value, bool isHMSFomart) {
    const std::int64_t rest = std::max<std::int64_t>(value, 0) % DateTime::kSecondsPerDay;
    const std::int64_t hours = rest / kSecondsPerHour, minutes = rest / 60 % 60, seconds = rest % 60;

    if (hours == 0) return fmt::format("{}{:02}:{:02}", isHMSFomart ? "00:" : "", minutes, seconds);
    // The short form leaves out a minutes part of 0: an hour reads "1:00".
    if (minutes == 0 && !isHMSFomart) return fmt::format("{}:{:02}", hours, seconds);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
}

int Tools::Str2Int(std::string_view str) { return TryParseInt(str).value_or(0); }

}  // namespace Quenby::Q_SDK
