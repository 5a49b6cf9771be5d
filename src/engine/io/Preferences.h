#pragma once

#include <string>
#include <string_view>

namespace Quenby {

/// Small values by key that belong to the device rather than to a save, in a file that only its owner can read.
/// Changes are written at the end of their frame. A key read as another type than it was stored gives the fallback.
/// A world without a data folder keeps them in memory. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the changes now; false, with a warning, when that fails.
    static bool Save();
};

}  // namespace Quenby
