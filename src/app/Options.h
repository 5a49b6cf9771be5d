#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// What the command line says, for the game and for the driver.
struct Options {
    /// The driver also takes a seed, another content folder and a script.
    enum class Program { Game, Driver };

    /// Ends the process after `--help`, `--version` or a mistake.
    static Options Parse(int argc, char** argv, Program program);
    /// Where the build puts the programs, with their content and settings beside them.
    static std::string ProgramFolder();

    std::string dataDir;
    std::string configFile;
    std::string contentDir = ProgramFolder() + "/content";
    std::uint64_t seed = 1;
    std::string script;
    /// For the driver: a quit at this moment of the virtual clock, whatever the script is doing. Negative: none.
    double quitAfter = -1;
};

}  // namespace Quenby
