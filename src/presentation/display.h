// Whether the game can reach a display. The windowing library ends the process without a
// word (and without flushing standard output) when it cannot open one, so the game asks first.
#pragma once

// The display that DISPLAY names, for the error message: its value, or "DISPLAY" itself when
// it is unset or empty.
const char* displayName();

// Whether a connection to the display that DISPLAY names can be opened (it is closed again).
bool displayAvailable();
