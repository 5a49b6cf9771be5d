#pragma once

#include <cstdint>
#include <string>

#include "engine/base/List.h"

namespace Quenby {

/// What a time source that the host itself supplies has just read, in unix seconds.
struct TimeSample {
    std::string source;
    std::int64_t time;
};

/// The network's time sources, as the settings under "time" have them.
namespace TimeSources {

/// The address of the HTTP source of that name; empty when it is not set.
std::string HttpAddress(std::string_view name);
/// The SNTP servers for Chinese systems or for the others; where that list is empty, the other one.
List<std::string> NtpServers(bool forChinese);
bool AreConfigured();
/// Whether one of them is on this very machine, and so needs no network.
bool IncludeLoopback();

}  // namespace TimeSources
}  // namespace Quenby
