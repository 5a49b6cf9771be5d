#pragma once

#include <string>
#include <string_view>

namespace Quenby {

/// Adds a line to a file of reports. A full file moves to its name with ".old", so that two are all there ever are.
/// A failure is only a warning.
void AppendReportLine(const std::string& path, std::string_view line);

/// While it lives, a crash adds its signal and call stack to a file, and then takes the course it would have taken.
/// Signals belong to the process, so there is one at a time.
class CrashHook {
public:
    CrashHook(const std::string& path, const std::string& heading);
    ~CrashHook();
    CrashHook(const CrashHook&) = delete;
    CrashHook& operator=(const CrashHook&) = delete;
};

}  // namespace Quenby
