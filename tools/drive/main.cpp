/*
 * Plays a driver script, from a file or standard input, against a headless game and returns 0 or
 * 1. Drive sets up the log, the world and the game, then hands over one line at a time. An error
 * raised by a line, or a logged one that is not routine, ends the run as failed; a quit request
 * settles the game first.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include "app/Game.h"
#include "app/LogFile.h"
#include "app/Quit.h"
#include "drive/Headless.h"
#include "drive/RoutineErrors.h"
#include "drive/Script.h"
#include "engine/base/Error.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

void Drive(const Options& options, std::istream& lines) {
    // Declared first so that it outlives the world, but opened only once the data folder is known.
    std::optional<LogFile> log;
    std::string loggedError;
    // Only notes the first error; stopAtError raises it later, outside the logging call.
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
    const bool quitsAfter = options.quitAfter >= 0;
    Pilot pilot([&] {
        stopAtError();
        PaceForNetwork();
        if (quitsAfter && Time::RealNow() >= options.quitAfter) throw QuitRequest{};
    });
    Script script(pilot, options.seed);
    const auto quit = [&] {
        for (const std::string& key : Quit::Settle()) fmt::print("settled {}\n", key);
        // Flushed before the last check, which may throw.
        std::fflush(stdout);
        stopAtError();
    };
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            try {
                script.Run(line);
                stopAtError();
            } catch (const std::exception& error) {
                // Adds the script's name and line number. A quit request is no std::exception and
                // goes on to the outer handler.
                Fail("{}:{}: {}: {}", options.script, number, line, error.what());
            }
        }
        // A quit that falls after the last line still comes, as it would to a player who sat and waited.
        while (quitsAfter) pilot.Wait(1);
    } catch (const QuitRequest&) {
        return quit();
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
