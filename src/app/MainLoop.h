#pragma once

#include <functional>

namespace Quenby {

class DesktopWindow;

/// Steps and draws the current world in real time, 60 frames a second, until the window is closed or `isOver` says so.
void RunMainLoop(DesktopWindow& window, const std::function<bool()>& isOver);

}  // namespace Quenby
