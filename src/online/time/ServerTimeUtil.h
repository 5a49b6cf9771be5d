#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// Collects what the time sources say, and accepts a time as soon as two different ones agree. Main thread only.
class ServerTimeUtil {
public:
    /// Two sources agree when they are less than this far apart.
    static constexpr std::int64_t kAgreementSeconds = 100;
    /// How long a client waits, in game time, before it asks again.
    static constexpr float kRetrySeconds = 1;

    /// Replaces what that source said before. Of two that agree, the one that was heard of first gives the time.
    static void AddTime(const std::string& source, std::int64_t time);
};

}  // namespace Quenby
