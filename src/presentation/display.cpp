// The display check before the first call into the windowing library. Kept apart from the
// game's headers: Xlib defines macros (Status, None, Bool) that clash with the game's names.
#include "presentation/display.h"

#include <X11/Xlib.h>

#include <cstdlib>

const char* displayName() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr && name[0] != '\0' ? name : "DISPLAY";
}

bool displayAvailable() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}
