#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Quenby {

/// How a shell command ended.
struct CommandResult {
    /// -1 when it did not exit by itself.
    int status = -1;
    /// Standard output and standard error together.
    std::string output;
};

CommandResult RunCommand(const std::string& command);

/// A shell command that runs beside the test, and is ended with it.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command);
    ~BackgroundProcess() { Stop(); }
    BackgroundProcess(const BackgroundProcess&) = delete;

    /// Asks it to end, as a desktop does at logout, and gives its exit status.
    int Stop();
    /// Waits at most that long for it to end by itself: its exit status, or nothing while it still runs.
    std::optional<int> WaitFor(std::chrono::milliseconds longest);

private:
    int m_Id = 0;
};

}  // namespace Quenby
