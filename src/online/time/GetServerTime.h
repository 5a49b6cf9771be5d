#pragma once

#include <cstdint>

namespace Quenby {

/// A current time that the player cannot move by setting the device's clock. It starts from that clock, and is trusted
/// once two outside sources agree. Times are unix seconds; game code reads them through Tools::GetNowTimeStamp.
class GetServerTime {
public:
    /// Takes the device's clock for a base and, as soon as there is a network, asks the sources. Once a run.
    static void DataStandardTime();

    /// The base: what the time was when it was set. 0 before the start.
    static std::int64_t NTPServerTime();
    static void SetNTPServerTime(std::int64_t time);
    /// The base and the whole seconds that have passed since it was set; the device's clock before the start.
    static std::int64_t Now();
    /// Whether the base came from the network.
    static bool IsGetServerTime();
    static void SetIsGetServerTime(bool value);
    /// Seconds east of UTC for local dates, in whole hours.
    static int UTC_Offset();
    static void SetUTC_Offset(int seconds);

    static bool HaveNetWork();
    /// The device's clock, to the nearest second.
    static std::int64_t LocalTime();

    static void GetHttpTime();
    static void GetNtpTime();
    /// Accepts `time` for the rest of the run.
    static void SetGetTime(std::int64_t time);
    static void SetServerTimeOk() { SetIsGetServerTime(true); }
};

}  // namespace Quenby
