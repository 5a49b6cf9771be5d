/*
 * Turns each message from the log sink into one prefixed line and flushes it at once, so that the
 * file is up to date even if the process dies.
 */
#include "app/LogFile.h"

#include "engine/io/Files.h"

namespace Quenby {
namespace {

/// Nothing when the file cannot be made: a game without a log is still a game.
std::FILE* OpenFresh(const std::string& folder) {
    const std::string path = Files::Join(folder, "game.log");
    try {
        Files::MakeFolder(folder);
        // Must come before the open below, whose "w" mode would empty the old log.
        if (Files::IsFile(path)) Files::Rename(path, Files::Join(folder, "previous.log"));
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
    return std::fopen(path.c_str(), "we");
}

}  // namespace

// m_File is declared before m_Sink, so it is opened first and closed last: the sink has a file for
// as long as it exists.
LogFile::LogFile(const std::string& folder)
    : m_File(OpenFresh(folder), &std::fclose),
      m_Sink([this](LogLevel level, std::string_view message) { Write(level, message); }) {}

void LogFile::Write(LogLevel level, std::string_view message) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message);
    if (level == LogLevel::Error) std::fputs(line.c_str(), stderr);
    if (!m_File) return;
    std::fputs(line.c_str(), m_File.get());
    std::fflush(m_File.get());
}

}  // namespace Quenby
