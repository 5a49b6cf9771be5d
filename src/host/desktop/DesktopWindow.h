#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace Quenby {

/// The game's window on a desktop: it shows the current World and feeds it the pointer and the keys.
/// It may outlive any number of Worlds.
class DesktopWindow {
public:
    enum class Mode {
        Visible,    ///< resizable, at first as large as fits the screen
        Offscreen,  ///< one pixel to a unit; needs no display and takes no input
    };

    /// Raises an Error of one sentence when there is no display or no OpenGL ES 3.
    explicit DesktopWindow(const std::string& title, Mode mode = Mode::Visible);
    ~DesktopWindow();

    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);

    /// Passes on what the user did, after waiting up to `waitSeconds` for anything to happen.
    void PumpEvents(float waitSeconds = 0);
    bool QuitRequested() const;

    /// Draws and shows the scene unless it would look the same as it does; true when it drew.
    bool DrawIfChanged();
    /// Draws the scene and reads it back, without the letterbox's bars.
    Bitmap Screenshot();
    /// Raises an Error when the file cannot be written.
    void SaveScreenshot(const std::string& path) { Screenshot().SavePng(path); }

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quenby
