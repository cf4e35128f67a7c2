// Whether the game can use a display. The windowing library ends the process without a word
// (and without flushing standard output), or crashes, when it cannot open one or the display
// lacks what it needs, so the game asks first.
#pragma once

// The display that DISPLAY names, for the error message: its value, or "DISPLAY" itself when
// it is unset or empty.
const char* displayName();

// Whether the display that DISPLAY names can be opened and offers the GLX extension, without
// which the windowing library cannot make an OpenGL context (and crashes trying).
//
// The connection it opens is held, unused, until the process ends, and a later call asks the
// same connection again (a process shows itself on one display). An X server that was not told
// otherwise resets when its last client leaves and refuses connections for a moment while it
// does; the windowing library aborts when its own connection is refused, and it opens and closes
// one of its own (to list the video modes) before it opens the window's. With this connection
// held the game never leaves the server without a client during start-up.
bool displayOffersOpenGl();

// From now on a write on a pipe or socket whose other end has gone fails with an error instead
// of raising SIGPIPE, which would end the process at once, without a word and without flushing
// standard output. The display connection breaks that way when its server or the connection is
// ended from outside: the X library then sees the failed write as a lost connection, which ends
// the process as exitOnDisplayErrors says. Holds for every pipe and socket of the process,
// standard output among them; main calls it first.
void ignoreBrokenPipes();

// From now on an X protocol error or a lost connection to the display ends the process through
// errorExit with the display problem and the display's name, in place of Xlib's own report and
// exit status 1. Handlers that the windowing library or OpenGL driver set for a moment of their
// own (and then put back) still take the errors they expect; an error that reaches these would
// have ended the process under Xlib's defaults as well.
void exitOnDisplayErrors();
