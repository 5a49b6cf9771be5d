#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quenby {

namespace DataTimeExtensionConst {

inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";
inline constexpr std::int64_t TiksUtc1970 = 621355968000000000;

}  // namespace DataTimeExtensionConst

/// Which clock a DateTime was read from. An unspecified one is taken for local when it is converted to UTC.
enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a clock and calendar between the years 1 and 9999, in ticks of 100 ns. Leaving that range raises an
/// Error. Comparisons look at the reading alone, not at its kind.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kSecondsPerDay = 86'400;
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsValidDate(int year, int month, int day);
    /// By the device's clock, which the player can set. Tools::GetNowTimeStamp is the trusted one.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek Weekday() const;
    /// The same day at 00:00.
    DateTime Date() const;

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Runs of y, M, d, H, h, m, s and f stand for the year, month, day, hour of 24, hour of 12, minute, second and
    /// its fraction, padded to the run's length; anything else stands for itself.
    std::string ToString(std::string_view format = DataTimeExtensionConst::DateTimeFormatString) const;

    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

inline namespace DateTimeExtension {

/// Seconds or milliseconds since 1970 UTC.
std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond = false);
/// Nothing, after an error in the log, for a value beyond the calendar.
std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime = false, bool millisecond = false);
/// Nothing, silently, for a text that is no number.
std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime = false, bool millisecond = false);

}  // namespace DateTimeExtension
}  // namespace Quenby
