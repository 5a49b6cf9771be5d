#include "host/desktop/LocalReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "engine/base/Callback.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"

namespace Quenby {
namespace {

constexpr std::streamoff kFullReportBytes = 1024 * 1024;
constexpr int kStackDepth = 64;

struct WatchedSignal {
    int number;
    std::string_view name;
};
constexpr std::array<WatchedSignal, 5> kSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};

/// A signal handler can reach only what is global, and may not allocate: all that it needs is made ready here.
struct ArmedHook {
    std::string path;
    std::array<std::string, kSignals.size()> headings;
    std::array<struct sigaction, kSignals.size()> previous{};
} armedHook;

void RestoreHandlers() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i].number, &armedHook.previous[i], nullptr);
}

void OnCrash(int number) {
    RestoreHandlers();
    const int file = open(armedHook.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    for (std::size_t i = 0; file >= 0 && i < kSignals.size(); ++i) {
        const std::string& heading = armedHook.headings[i];
        if (kSignals[i].number != number || write(file, heading.data(), heading.size()) < 0) continue;
        void* stack[kStackDepth];
        backtrace_symbols_fd(stack, backtrace(stack, kStackDepth), file);
    }
    if (file >= 0) close(file);
    raise(number);
}

}  // namespace

void AppendReportLine(const std::string& path, std::string_view line) try {
    Files::MakeFolder(Files::FolderOf(path));
    std::ofstream file(path, std::ios::app);
    file << line << std::endl;
    if (!file) Fail("{} cannot be written", path);
    if (file.tellp() >= kFullReportBytes) Files::Rename(path, path + ".old");
} catch (const Error& error) {
    LogWarning("A report was not kept: {}", error.what());
}

CrashHook::CrashHook(const std::string& path, const std::string& heading) {
    RunGuarded(nullptr, [&] { Files::MakeFolder(Files::FolderOf(path)); });
    // The first call loads the unwinder, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    armedHook.path = path;
    struct sigaction action {};
    action.sa_handler = &OnCrash;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        armedHook.headings[i] = fmt::format("\n{} crashed with {}\n", heading, kSignals[i].name);
        sigaction(kSignals[i].number, &action, &armedHook.previous[i]);
    }
}

CrashHook::~CrashHook() { RestoreHandlers(); }

}  // namespace Quenby
