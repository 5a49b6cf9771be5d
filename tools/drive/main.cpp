#include <fstream>
#include <iostream>
#include <optional>

#include "app/Game.h"
#include "app/LogFile.h"
#include "drive/Headless.h"
#include "drive/RoutineErrors.h"
#include "drive/Script.h"
#include "engine/base/Error.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

void Drive(const Options& options, std::istream& lines) {
    std::optional<LogFile> log;
    std::string loggedError;
    const LogSink watch([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && !IsRoutineError(message) && loggedError.empty()) loggedError = message;
    });

    World world(options.seed);
    Folders::OpenData(options.dataDir);
    log.emplace(Folders::Data() + "/logs");
    LoadHeadless(options);
    Game::Start();

    const auto stopAtError = [&] {
        if (!loggedError.empty()) Fail("the game logged an error: {}", loggedError);
    };
    Pilot pilot([&] {
        stopAtError();
        PaceForNetwork();
    });
    Script script(pilot, options.seed);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            script.Run(line);
            stopAtError();
        } catch (const std::exception& error) {
            Fail("{}:{}: {}: {}", options.script, number, line, error.what());
        }
    }
}

}  // namespace
}  // namespace Quenby

int main(int argc, char** argv) {
    using namespace Quenby;
    try {
        const Options options = Options::Parse(argc, argv, Options::Program::Driver);
        std::ifstream file(options.script);
        if (options.script != "-" && !file) Fail("The script {} cannot be opened.", options.script);
        Drive(options, options.script == "-" ? std::cin : file);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
