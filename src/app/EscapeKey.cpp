#include "app/EscapeKey.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// The program's own connection, opened at the first question and kept for the whole run.
Display* KeyMapDisplay() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

} // namespace

bool IsEscapeKeyDown() {
    Display* display = KeyMapDisplay();
    if (!display)
        return false;
    char keys[32];
    XQueryKeymap(display, keys);
    KeyCode code = XKeysymToKeycode(display, XK_Escape);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}
