#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Quenby {

/// The installation's settings: every address, key and id, and the switches of the desktop host.
/// The shipped ones are content/settings.json; `--config FILE` is laid over them.
class Settings {
public:
    /// Lays `overrides` over the current settings: objects merge member by member, anything else replaces.
    static void Overlay(const Value& overrides);
    /// The same from a JSON file. Raises an Error that names the file when it cannot be read, when it has a member
    /// that the current settings lack (unless there are none yet), or a value of another kind than the current one.
    static void OverlayFile(const std::string& path);

    /// The value at a dotted path such as "time.ntpServers"; null when there is none.
    static const Value& Get(std::string_view path);
    /// The same as text, flag or number, with `fallback` when it is not set.
    static std::string Text(std::string_view path, std::string_view fallback = {});
    static bool Flag(std::string_view path, bool fallback = false);
    static double Number(std::string_view path, double fallback = 0);
};

}  // namespace Quenby
