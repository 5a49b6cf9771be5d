#pragma once

namespace Quenby {

/// Asks the window of that X id on the current display to close as a desktop's close button does: by the
/// WM_DELETE_WINDOW message of its protocols. xdotool's windowclose destroys the window instead, which no desktop does
/// to a window it closes. False when the message could not be sent.
bool PressCloseButton(unsigned long window);

}  // namespace Quenby
