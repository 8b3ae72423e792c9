// Kept apart: Xlib's macros (None, Status, ...) clash with the test framework's names.
#include <X11/Xlib.h>

#include <cstdlib>

#include "Screens.h"

namespace e2e {

// Asks a window to close as a window manager would: it sends the WM_DELETE_WINDOW protocol message
// to the id, read as a decimal number. False means the display did not open or the event could not
// be sent.
bool askToClose(const std::string& display, const std::string& windowId) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = static_cast<Window>(std::strtoul(windowId.c_str(), nullptr, 10));
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, e.xclient.window, False, NoEventMask, &e) != 0;
    XFlush(x);
    XCloseDisplay(x);
    return sent;
}

}  // namespace e2e
