#pragma once

#include <cstdint>
#include <string_view>

namespace Quenby {

/// Asks all the SNTP servers at once, round after round, until a time has been accepted.
class NTPTimeClient {
public:
    static void GetTimeAsync();

    /// The unix seconds at which a server sent this reply. Raises an Error for one that is not a synchronised
    /// server's answer.
    static std::int64_t ParseReply(std::string_view reply);
};

}  // namespace Quenby
