/*
 * Builds the Options from defaults and then lets CLI11 write the parsed values straight into their
 * fields. An option that is not given therefore keeps its default.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

namespace Quenby {
namespace {

std::string DefaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: "/srv/data" gives "/srv/data/quenby", while an empty or
    // relative value falls through to HOME.
    if (shared && shared[0] == '/') return std::string(shared) + "/quenby";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/quenby";
}

}  // namespace

Options Options::Parse(int argc, char** argv, Program program) {
    Options options{.dataDir = DefaultDataFolder()};
    CLI::App app(program == Program::Game ? "Quenby, a puzzle adventure"
                                          : "Plays Quenby from a script, without a window and on a virtual clock");
    app.set_version_flag("--version", "Quenby " QUENBY_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where saves, preferences and logs are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--config", options.configFile, "JSON laid over the shipped settings")->type_name("FILE");
    // The game does not know these options, so giving it one is a parse error.
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Decides every random deal")->type_name("N");
        app.add_option("--content", options.contentDir, "Compiled content other than the game's")->type_name("DIR");
        app.add_option("--quit-after", options.quitAfter,
                       "Quits, as a closed window would, at this many seconds of play")
            ->type_name("SECONDS")
            ->check(CLI::NonNegativeNumber);
        app.add_option("SCRIPT", options.script, "The script; - reads standard input")->required();
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too. Its exit prints the text that fits and
        // returns the status, which is 0 for those two.
        std::exit(app.exit(error));
    }
    return options;
}

// Follows the link that Linux keeps to the running executable, so the answer does not depend on
// the working directory. It throws if the link cannot be read.
std::string Options::ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Quenby
