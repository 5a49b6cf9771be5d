/*
 * Runs shell commands for tests, either to the end with their output or in the background. A
 * background process is reaped once, by Stop or WaitFor, and an id of 0 then marks it as gone.
 */
#include "support/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

// An exit code of 3 gives 3; death by a signal gives -1.
int ExitStatus(int waited) { return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1; }

}  // namespace

CommandResult RunCommand(const std::string& command) {
    // The parentheses make the redirection cover every part of a command such as "a; b".
    std::FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) Fail("Cannot run {}", command);
    CommandResult result;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    result.status = ExitStatus(pclose(pipe));
    return result;
}

BackgroundProcess::BackgroundProcess(const std::string& command) {
    // With exec a simple command replaces the shell, so m_Id is its own and SIGTERM reaches it.
    const std::string line = "exec " + command;
    const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawn(&m_Id, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Fail("Cannot start {}", command);
    }
}

int BackgroundProcess::Stop() {
    // Also keeps kill from getting 0, which would signal the test's own process group.
    if (m_Id == 0) return -1;
    int waited = 0;
    kill(m_Id, SIGTERM);
    waitpid(std::exchange(m_Id, 0), &waited, 0);
    return ExitStatus(waited);
}

std::optional<int> BackgroundProcess::WaitFor(std::chrono::milliseconds longest) {
    constexpr std::chrono::milliseconds kPoll{20};
    const auto deadline = std::chrono::steady_clock::now() + longest;
    while (m_Id != 0) {
        int waited = 0;
        // Does not block. On a timeout the process keeps running and may be waited for again or
        // stopped.
        if (waitpid(m_Id, &waited, WNOHANG) == m_Id) {
            m_Id = 0;
            return ExitStatus(waited);
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

}  // namespace Quenby
