#pragma once

#include <memory>
#include <string>

#include "drive/Pilot.h"
#include "engine/base/Value.h"
#include "support/WorldTest.h"

namespace Quenby {

class Host;

/// A test of the whole game, played by pointer. By default it runs on the test chapters of tests/content.
/// Link `quenby_game_test`.
class GameTest : public WorldTest {
protected:
    GameTest();

    /// Starts the program on this test's data folder, or starts it again. It stands at its first frame.
    void Boot();
    /// Boots, presses Start and settles in the saved chapter. Call it again for a restart.
    void Play();
    /// Before the first Boot: makes the profile one that has reached that chapter.
    void BeginAtChapter(int chapter);

    /// Compiles a template, puts it on top of the open room and sets it up as a chapter's opening would.
    /// It is gone after a restart. Resources and rows that it names must be in the content.
    Object& Place(const std::string& yaml);
    /// Puts an item in the bag, as the setting of a test.
    void Give(const std::string& item);
    static bool IsTouchFree();

    Pilot m_Pilot;
    /// These count from the next Boot on.
    std::string m_Content = "test-content";
    std::uint64_t m_Seed = 1;
    /// Laid over the shipped settings.
    Value m_Settings;
    /// Makes the host; without it, the desktop's serves.
    std::function<std::shared_ptr<Host>()> m_MakeHost;
    /// Runs after every frame that the pilot steps.
    std::function<void()> m_AfterFrame;
};

}  // namespace Quenby
