#include "app/CloseButton.h"

// Xlib's macros (None, Bool...) clash with the game's names, so it stays in this file.
#include <X11/Xlib.h>

namespace Quenby {

bool PressCloseButton(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &message) != 0;
    XCloseDisplay(display);
    return sent;
}

}  // namespace Quenby
