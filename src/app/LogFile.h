#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/Logging.h"

namespace Quenby {

/// Writes the log to "game.log" in a folder for as long as it lives, and keeps the previous run's beside it.
/// Errors also go to standard error.
class LogFile {
public:
    explicit LogFile(const std::string& folder);

private:
    void Write(LogLevel level, std::string_view message);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File;
    LogSink m_Sink;
};

}  // namespace Quenby
