#include <cstdio>
#include <optional>
#include <random>

#include "app/Game.h"
#include "app/LogFile.h"
#include "app/MainLoop.h"
#include "app/Quit.h"
#include "engine/audio/Audio.h"
#include "engine/base/Error.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopWindow.h"

namespace Quenby {
namespace {

/// One run of the game, to its exit or its restart. The window is opened by the first run that gets as far.
DesktopHost::AppRequest Play(const Options& options, std::optional<DesktopWindow>& window) {
    std::optional<LogFile> log;
    World world(std::random_device{}());
    Folders::OpenData(options.dataDir);
    log.emplace(Folders::Data() + "/logs");
    Game::Load(options);

    if (!window) window.emplace("Quenby");
    Audio::SetOutput(AudioOutput::Device);
    const auto host = std::make_shared<DesktopHost>(DesktopHost::Options{.hasWindow = true});
    Host::Install(host);

    Game::Start();
    RunMainLoop(*window, [&] { return Quit::IsSignalled() || host->Request() != DesktopHost::AppRequest::None; });
    // A restart follows a restored backup, whose files must stay as they are; every other end is a quit.
    if (host->Request() != DesktopHost::AppRequest::Restart) Quit::Settle();
    return host->Request();
}

}  // namespace
}  // namespace Quenby

int main(int argc, char** argv) {
    using namespace Quenby;
    try {
        const Options options = Options::Parse(argc, argv, Options::Program::Game);
        Quit::WatchSignals();
        std::optional<DesktopWindow> window;
        try {
            while (Play(options, window) == DesktopHost::AppRequest::Restart && !Quit::IsSignalled()) {
            }
        } catch (const Error& error) {
            // A refused data folder or settings file. Started from a desktop menu, standard error is seen by nobody.
            fmt::print(stderr, "{}\n", error.what());
            std::fflush(stderr);
            DesktopHost::AlertBeforeStart(error.what());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
