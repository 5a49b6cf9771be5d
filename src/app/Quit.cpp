#include "app/Quit.h"

#include <csignal>

#include "engine/base/Logging.h"
#include "engine/scene/UnderWay.h"

namespace Quenby::Quit {
namespace {

/// Enough for the longest chain a tap can set going on a slow machine, and short enough that a closed window goes.
constexpr float kSettleSeconds = 1.5f;

volatile std::sig_atomic_t signalled = 0;

void OnQuitSignal(int) { signalled = 1; }

}  // namespace

void WatchSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool IsSignalled() { return signalled != 0; }

List<std::string> Settle() {
    const List<std::string> settled = UnderWay::Settle(kSettleSeconds);
    for (const std::string& key : settled) LogInfo("Settled before quitting: {}", key);
    return settled;
}

}  // namespace Quenby::Quit
