#include "app/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/scene/World.h"
#include "host/desktop/DesktopWindow.h"

namespace Quenby {

void RunMainLoop(DesktopWindow& window, const std::function<bool()>& isOver) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::microseconds kFrame(1'000'000 / 60);

    Clock::time_point previous = Clock::now();
    while (!window.QuitRequested() && !isOver()) {
        const Clock::time_point start = Clock::now();
        window.PumpEvents();
        World::Current().Step(std::chrono::duration<float>(start - previous).count());
        window.DrawIfChanged();
        previous = start;
        // A frame that was drawn may already have waited for the display; then this is over at once.
        std::this_thread::sleep_until(start + kFrame);
    }
}

}  // namespace Quenby
