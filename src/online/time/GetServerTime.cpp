/*
 * Keeps the current time as a base plus the time that has run since the base was set.
 * DataStandardTime starts with the device's clock as the base and then, in a routine that waits
 * for the network, sets the HTTP and NTP clients going. Their samples go to ServerTimeUtil;
 * SetGetTime installs an accepted time as the new base and raises the flag that makes both clients
 * stop asking.
 */
#include "online/time/GetServerTime.h"

#include <cmath>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "host/Host.h"
#include "online/time/HttpTimeClient.h"
#include "online/time/NTPTimeClient.h"
#include "online/time/ServerTimeUtil.h"
#include "sdk/QSDK.h"

namespace Quenby {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr const char* kOffsetPreference = "utcOffset";

struct Statics {
    std::int64_t NTPServerTime = 0;
    /// Time::RealNow() when the base was set.
    double baseTakenAt = 0;
    bool IsGetServerTime = false;
    int UTC_Offset = 0;
    bool isInit = false;
};

/// An offset east of Greenwich is fixed at the first start, so that moving the zone does not move the day.
int ZoneOffset() {
    const int stored = Preferences::GetInt(kOffsetPreference);
    // Only a positive stored offset is kept; with zero or a negative one the offset is worked out
    // again at each start.
    if (stored > 0) return stored;
    // The integer division drops part hours: 19800 s (5.5 hours) becomes 18000 s.
    const int offset = Host::Current().UtcOffsetAt(GetServerTime::LocalTime()) / kSecondsPerHour * kSecondsPerHour;
    Preferences::SetInt(kOffsetPreference, offset);
    return offset;
}

std::string LocalDate(std::int64_t time) { return Tools::GetDateTime(time, true).ToString(); }

Routine AskSourcesOnceReachable() {
    // Suspends without blocking, so the game runs on the device's clock meanwhile.
    co_await Until(GetServerTime::HaveNetWork);
    for (const TimeSample& sample : Host::Current().ReadTimeSources())
        ServerTimeUtil::AddTime(sample.source, sample.time);
    GetServerTime::GetHttpTime();
    GetServerTime::GetNtpTime();
}

}  // namespace

void GetServerTime::DataStandardTime() {
    if (std::exchange(PerWorld<Statics>().isInit, true)) return;
    SetIsGetServerTime(false);
    SetNTPServerTime(LocalTime());
    SetUTC_Offset(ZoneOffset());
    // A mini game keeps the device's clock as its base, as no source is asked from here.
    if (Tools::IsMiniGame()) return;

    Log::i(fmt::format("===本地时间:{}   [{}] 时区:{} ({}小时)", NTPServerTime(), LocalDate(NTPServerTime()),
                       UTC_Offset(), UTC_Offset() / kSecondsPerHour));
    QSDK::Instance().StartRoutine(AskSourcesOnceReachable());
}

std::int64_t GetServerTime::NTPServerTime() { return PerWorld<Statics>().NTPServerTime; }

void GetServerTime::SetNTPServerTime(std::int64_t time) {
    // Both fields must change together, or Now would add the time elapsed since the older base to
    // the new one.
    PerWorld<Statics>().NTPServerTime = time;
    PerWorld<Statics>().baseTakenAt = Time::RealNow();
}

std::int64_t GetServerTime::Now() {
    if (NTPServerTime() <= 0) return LocalTime();
    // The cast drops the part second: a base of 1000 taken at 5.0 gives 1002 when RealNow is 7.9.
    return NTPServerTime() + static_cast<std::int64_t>(Time::RealNow() - PerWorld<Statics>().baseTakenAt);
}

bool GetServerTime::IsGetServerTime() { return PerWorld<Statics>().IsGetServerTime; }
void GetServerTime::SetIsGetServerTime(bool value) { PerWorld<Statics>().IsGetServerTime = value; }

int GetServerTime::UTC_Offset() { return PerWorld<Statics>().UTC_Offset; }
void GetServerTime::SetUTC_Offset(int seconds) { PerWorld<Statics>().UTC_Offset = seconds; }

bool GetServerTime::HaveNetWork() { return Host::Current().IsInternetReachable(); }

std::int64_t GetServerTime::LocalTime() { return std::llrint(Time::DeviceTime()); }

void GetServerTime::GetHttpTime() { HttpTimeClient::GetHttpTimeAsync(); }

void GetServerTime::GetNtpTime() { NTPTimeClient::GetTimeAsync(); }

void GetServerTime::SetGetTime(std::int64_t time) {
    Log::i(fmt::format("===服务器时间:== {}   [{}]", time, LocalDate(time)));
    SetNTPServerTime(time);
    SetServerTimeOk();
    // Comes last, so that the new base and the flag already hold when it runs.
    Tools::InstallDay();
}

}  // namespace Quenby
