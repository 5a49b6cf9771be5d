#pragma once

#include <concepts>
#include <string_view>

#include "engine/base/Logging.h"

namespace Quenby {

/// The engine's log with tags and a verbose switch. Info lines are dropped unless they are forced, the switch is on or
/// the game is in developer mode. Warnings and errors always go out, and may come from any thread.
class Log {
public:
    static void i(std::string_view message) { Info(message, false); }
    /// A template, so that a literal in second place is taken for a message and not for `true`.
    static void i(std::string_view message, std::same_as<bool> auto isForce) { Info(message, isForce); }
    static void i(std::string_view tag, std::string_view message);
    static void w(std::string_view message);
    static void w(std::string_view tag, std::string_view message);
    static void e(std::string_view message);
    static void e(std::string_view tag, std::string_view message);
    /// An error that only developers see.
    static void report(std::string_view message);

    /// The verbose switch, kept in the preferences.
    static bool ForceOpenLog();
    static void SetForceOpenLog(bool on);

private:
    static void Info(std::string_view message, bool isForce);
};

}  // namespace Quenby
