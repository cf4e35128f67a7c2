// The display checks before the first call into the windowing library, and the handlers that end
// the program on a display error later (with SIGPIPE ignored, so that a broken connection reaches
// them). Kept apart from the game's headers: Xlib defines macros (Status, None, Bool) that clash
// with the game's names.
#include "presentation/display.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>

#include "core/error_exit.h"

namespace {

// The extension through which OpenGL contexts are made on an X display.
const char* const opengl_extension = "GLX";

// The connection the display check opened, held for the rest of the process and never used
// again; null until a check has opened one.
Display* held_connection = nullptr;

[[noreturn]] void exitForDisplay() { errorExit(ErrorCode::display_problem, displayName()); }

int onProtocolError(Display*, XErrorEvent*) { exitForDisplay(); }

int onLostConnection(Display*) { exitForDisplay(); }

}  // namespace

const char* displayName() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr && name[0] != '\0' ? name : "DISPLAY";
}

bool displayOffersOpenGl() {
    if (held_connection == nullptr) held_connection = XOpenDisplay(nullptr);
    if (held_connection == nullptr) return false;
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    return XQueryExtension(held_connection, opengl_extension, &opcode, &first_event,
                           &first_error) != 0;
}

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

void exitOnDisplayErrors() {
    XSetErrorHandler(onProtocolError);
    XSetIOErrorHandler(onLostConnection);
}
