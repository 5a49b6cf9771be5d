/*
 * Gives tests a world that they step by fixed frames, a scratch data folder and a watch on the
 * log. StepUntil adds real pauses only while requests or background jobs are under way. A new
 * world reopens the same folder, so it finds what the last one wrote there.
 */
#include "support/WorldTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "drive/RoutineErrors.h"
#include "engine/base/Error.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/net/WebRequest.h"

namespace Quenby {

LogWatch::LogWatch()
    : m_Sink([this](LogLevel level, std::string_view message) {
          m_Lines.emplace_back(message);
          if (level == LogLevel::Error && !IsRoutineError(message)) m_Errors.emplace_back(message);
      }) {}

LogWatch::~LogWatch() {
    // The set reports a repeated error once. As a base class this runs after the fixture's world
    // is gone, so errors logged while it ends are reported too.
    for (const std::string& error : std::set(m_Errors.begin(), m_Errors.end()))
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

bool LogWatch::TakeError(std::string_view text) {
    return std::erase_if(m_Errors, [text](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

int LogWatch::CountLines(std::string_view text) const {
    return std::ranges::count_if(m_Lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "quenby-test-XXXXXX") {
    // mkdtemp writes the name that it made over the X's in place.
    if (!mkdtemp(m_Path.data())) Fail("Cannot make the folder {}", m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void WorldTest::NewWorld(std::uint64_t seed) {
    m_World.emplace(seed);
    WorldDisk().sync = false;
    Dispatcher::SetWaitsForLocalWork(true);
    Folders::OpenData(m_Folder.Path());
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested first, so one that already holds takes no frame; 20 seconds allow
    // about 1200.
    for (float waited = 0; !condition(); waited += kFrame) {
        if (waited >= seconds) return false;
        Step();
        if (WebRequest::InFlight() > 0) {
            WebRequest::WaitForActivity(kFrame);
        } else if (Dispatcher::JobsInFlight() > 0) {
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        }
    }
    return true;
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_World->Step(kFrame);
}

// Rounds, since 0.5 / kFrame in floats may fall just short of 30 and would be cut to 29.
void WorldTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace Quenby
