// Ends the frame benchmarks' window and display, if they were made. The window library keeps
// its display connection to the end of the process and would fail loudly once the display is
// gone, so this ends the process at once after stopping the display.
#pragma once

void endFrameScene();
