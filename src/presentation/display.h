// Whether the game can use a display. The windowing library ends the process without a word
// (and without flushing standard output), or crashes, when it cannot open one or the display
// lacks what it needs, so the game asks first.
#pragma once

// The display that DISPLAY names, for the error message: its value, or "DISPLAY" itself when
// it is unset or empty.
const char* displayName();

// Whether the display that DISPLAY names can be opened (the connection is closed again) and
// offers the GLX extension, without which the windowing library cannot make an OpenGL context
// (and crashes trying).
bool displayOffersOpenGl();

// From now on an X protocol error or a lost connection to the display ends the process through
// errorExit with the display problem and the display's name, in place of Xlib's own report and
// exit status 1. Handlers that the windowing library or OpenGL driver set for a moment of their
// own (and then put back) still take the errors they expect; an error that reaches these would
// have ended the process under Xlib's defaults as well.
void exitOnDisplayErrors();
