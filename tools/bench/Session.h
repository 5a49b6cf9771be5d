#pragma once

#include <functional>
#include <string>

#include "drive/Pilot.h"
#include "engine/scene/World.h"

namespace Quenby {
class Renderer;
}

namespace Quenby::Bench {

/// A run of the game that is set straight to what is being measured, without playing up to it.
class Session {
public:
    /// Starts the game on that data folder.
    explicit Session(const std::string& dataDir, std::function<void()> afterFrame = {});

    /// From the title or another chapter; returns in the frame in which the chapter's first room opens.
    void OpenChapter(int chapter);
    List<std::string> Rooms() const;
    /// Shows the room as it is when nothing moves, without its opening chat.
    void ShowRoom(const std::string& name);

    World world;
    Pilot pilot;
};

/// Draws the current world, changed or not, and waits for the picture.
void DrawFrame(Renderer& renderer);

}  // namespace Quenby::Bench
