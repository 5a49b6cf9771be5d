#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "drive/Pilot.h"

namespace Quenby {

/// Thrown by the line `quit`, and by the frame at which `--quit-after` falls: the run settles and ends there.
struct QuitRequest {};

/// Runs the lines of a driver script against the current world. docs/testing.md lists them.
class Script {
public:
    Script(Pilot& pilot, std::uint64_t seed) : m_Pilot(pilot), m_MonkeySeed(seed) {}

    /// Raises an Error that says why, when the line cannot be carried out.
    void Run(const std::string& line);

private:
    void Finish(int chapter, const std::string& ending);
    void Monkey(int count);
    void StartGallery(const std::string& folder);

    Pilot& m_Pilot;
    std::uint64_t m_MonkeySeed;
    std::set<std::string> m_ViewsSeen;
};

}  // namespace Quenby
