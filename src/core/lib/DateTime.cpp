/*
 * Turns a count of 100 ns ticks from the start of year 1 into calendar fields, text, timestamps
 * and local or UTC readings, and back. The standard chrono calendar does the day arithmetic, with
 * days shifted by the distance from year 1 to 1970, and the host supplies the local offset for a
 * given moment. Construction refuses a count beyond the calendar, so the field readers need no
 * checks of their own. Conversions between local and UTC stop at the calendar's ends instead of
 * failing.
 */
#include "core/lib/DateTime.h"

#include <chrono>

#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "engine/base/Error.h"
#include "engine/time/Time.h"
#include "host/Host.h"

namespace Quenby {
namespace {

using DataTimeExtensionConst::TiksUtc1970;

constexpr std::int64_t kTicksPerDay = DateTime::kSecondsPerDay * DateTime::kTicksPerSecond;
// The division is exact: 621355968000000000 / 864000000000 = 719162 days.
constexpr std::int64_t kDaysBefore1970 = TiksUtc1970 / kTicksPerDay;
constexpr std::int64_t kMaxSeconds = DateTime::kMaxTicks / DateTime::kTicksPerSecond;
constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;

// Ticks are never negative here, so the division rounds down to the start of the day. Tick 0 gives
// day -719162, which is 1 January of year 1.
std::chrono::sys_days DayOf(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

std::chrono::year_month_day DateOf(int year, int month, int day) { return std::chrono::year(year) / month / day; }

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // The time of day is checked by hand, since the sum below would quietly carry an hour of 24
    // into the next day.
    const bool isTimeOfDay = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!isTimeOfDay || !DateTime::IsValidDate(year, month, day)) {
        Fail("{}-{}-{} {}:{}:{} is not on the calendar", year, month, day, hour, minute, second);
    }
    const std::int64_t days = std::chrono::sys_days(DateOf(year, month, day)).time_since_epoch().count();
    return (days + kDaysBefore1970) * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * DateTime::kTicksPerSecond;
}

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
    return Host::Current().UtcOffsetAt((utcTicks - TiksUtc1970) / DateTime::kTicksPerSecond) *
           DateTime::kTicksPerSecond;
}

// Adding an offset near either end would make the constructor fail. Tick 0 moved by -5 h stays at
// 0.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

std::string FormatRun(const DateTime& time, char letter, std::size_t length) {
    const auto padded = [length](int number) { return fmt::format("{:0{}}", number, length); };
    switch (letter) {
        case 'y': return padded(length <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Hours run 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f':
            // The fraction is padded to seven digits before it is cut, so leading zeros survive:
            // 123000 ticks are "0123000", and "fff" gives "012", not rounded.
            return fmt::format("{:0{}}", time.Ticks() % DateTime::kTicksPerSecond, kFractionDigits).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) Fail("{} ticks are beyond the calendar", ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The standard types keep only the low bits of a number, so the ranges come first.
    const bool inRange = year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // Within those ranges ok() still refuses a day the month lacks: 2023-02-29 fails, 2024-02-29
    // passes.
    return inRange && DateOf(year, month, day).ok();
}

DateTime DateTime::UtcNow() {
    const auto milliseconds = static_cast<std::int64_t>(Time::DeviceTime() * 1000);
    return DateTime(TiksUtc1970 + milliseconds * kTicksPerMillisecond, DateTimeKind::Utc);
}

int DateTime::Year() const { return static_cast<int>(std::chrono::year_month_day(DayOf(m_Ticks)).year()); }

int DateTime::Month() const { return static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).month()); }

int DateTime::Day() const { return static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).day()); }

int DateTime::Hour() const { return m_Ticks / kTicksPerSecond / 3600 % 24; }

int DateTime::Minute() const { return m_Ticks / kTicksPerSecond / 60 % 60; }

int DateTime::Second() const { return m_Ticks / kTicksPerSecond % 60; }

int DateTime::Millisecond() const { return m_Ticks % kTicksPerSecond / kTicksPerMillisecond; }

// c_encoding counts from Sunday as 0, so the order of DayOfWeek must stay as it is.
DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

DateTime DateTime::Date() const { return DateTime(m_Ticks - m_Ticks % kTicksPerDay, m_Kind); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // This check keeps the product and the sum below within 64 bits; the constructor then judges
    // the resulting moment.
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds) Fail("{} seconds are beyond the calendar", seconds);
    return DateTime(m_Ticks + seconds * kTicksPerSecond, m_Kind);
}

// An unspecified reading is taken for UTC here, but for local in ToUniversalTime. At +1 h, an
// unspecified 12:00 becomes 13:00 local or 11:00 UTC.
DateTime DateTime::ToLocalTime() const {
    return m_Kind == DateTimeKind::Local ? *this : Clamped(m_Ticks + OffsetTicksAt(m_Ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    // The offset depends on the moment that is sought. A first guess lands on the right side of a clock change.
    const std::int64_t guess = m_Ticks - OffsetTicksAt(m_Ticks);
    // The guess serves only to ask for the offset, which is taken from the original reading: 12:00
    // at a steady +2 h gives 10:00.
    return Clamped(m_Ticks - OffsetTicksAt(guess), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // The last run reaches the end of the format, where the search finds nothing and returns
        // npos; the minimum turns that into the remaining length.
        const std::size_t length = std::min(format.find_first_not_of(format.front()), format.size());
        text += FormatRun(*this, format.front(), length);
        format.remove_prefix(length);
    }
    return text;
}

inline namespace DateTimeExtension {

// The division cuts toward zero, so half a second before 1970 is 0 in seconds and -500 in
// milliseconds.
std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond) {
    const std::int64_t unit = millisecond ? DateTime::kTicksPerMillisecond : DateTime::kTicksPerSecond;
    return (dateTime.ToUniversalTime().Ticks() - TiksUtc1970) / unit;
}

std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
    const std::int64_t unit = millisecond ? DateTime::kTicksPerMillisecond : DateTime::kTicksPerSecond;
    // The limits are in the caller's unit and come before the multiplication, which could
    // overflow. In seconds the upper one is 253402300799, so a present-day count of milliseconds
    // passed as seconds is refused.
    if (timestamp < -TiksUtc1970 / unit || timestamp > (DateTime::kMaxTicks - TiksUtc1970) / unit) {
        Log::e(fmt::format("时间戳转本地时间错误:{}", timestamp));
        return std::nullopt;
    }
    const DateTime utc(TiksUtc1970 + timestamp * unit, DateTimeKind::Utc);
    return localTime ? utc.ToLocalTime() : utc;
}

std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond) {
    const std::optional<std::int64_t> number = TryParseLong(timestamp);
    return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

}  // namespace DateTimeExtension
}  // namespace Quenby
