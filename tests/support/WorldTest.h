#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Logging.h"
#include "engine/scene/World.h"

namespace Quenby {

/// Collects the log. An error that no test took with TakeError fails the test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Removes the logged errors that contain `text`; false when there was none.
    bool TakeError(std::string_view text);
    /// How many lines of any level contain `text`.
    int CountLines(std::string_view text) const;

private:
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
    LogSink m_Sink;
};

/// An empty folder that is removed with its contents afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string operator/(std::string_view name) const { return m_Path + "/" + std::string(name); }

private:
    std::string m_Path;
};

/// A test with a fresh World on a virtual clock of 60 frames a second. Its data folder is m_Folder, and local
/// background work ends in the frame after it starts.
class WorldTest : public testing::Test, public LogWatch {
protected:
    static constexpr float kFrame = 1.f / 60;

    WorldTest() { NewWorld(); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds, no faster than real time while the network is being waited for.
    /// False when it still does not hold after that much game time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Ends the world and begins another, as a restart of the program would.
    void NewWorld(std::uint64_t seed = 1);

    TempFolder m_Folder;
    std::optional<World> m_World;
};

}  // namespace Quenby
