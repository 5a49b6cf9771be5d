#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// Values of the remote configuration, as text and typed. Until a fetch has succeeded every value is empty text.
///
/// The values come from the setting "remoteConfig.url": an address that answers one JSON object of key to value.
/// Without it nothing is fetched, and the configuration stays empty for the whole run.
class RemoteConfig {
public:
    static std::string GetString(const std::string& key);
    static std::string GetVersion() { return GetString("Version"); }
    /// True for "1", "true", "t", "yes", "y" and "on", false for their opposites and empty text, in any case; other
    /// text raises an Error: "ConfigValue '{0}' is not a boolean value".
    static bool GetBoolean(const std::string& key);
    /// Text that is not a number, empty text included, raises an Error.
    static std::int64_t LongValue(const std::string& key);
    static double DoubleValue(const std::string& key);

    /// Asks the configured address once; nothing without one.
    static void Fetch();
    /// Whether a fetch has completed, successfully or not.
    static bool isFetchComplete();
    /// 0 after a successful fetch.
    static int LastFetchStatus();
};

}  // namespace Quenby
