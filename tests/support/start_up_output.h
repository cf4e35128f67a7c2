// What the built program prints at start-up, as the tests that run it compare it.
#pragma once

#include <string>

// The configuration print as start-up shows it for "-D 6 -W 800 -H 600 default.quf": after
// every script file has compiled and before the sounds load, with the size asked for on the
// command line. A run that ends while the sounds load or the display is checked ends its
// standard output with it.
inline const char* const config_print_then_sound_loading =
    "\n\nCompiling enemy file scripts/enemies/green_eyegore_commands.qef\n"
    "\nCurrent configuration information:\n"
    "\tDebug level:           6\n"
    "\tScreen pixel width:  800\n"
    "\tScreen pixel height: 600\n"
    "\tTeam 0 file name:      default.quf\n"
    "\tTeam 1 file name:      default.quf\n"
    "\tTeam 2 file name:      default.quf\n"
    "\tTeam 3 file name:      default.quf\n"
    "\tMap file name:      default.qmf\n"
    "\n"
    "Loading Sound buffers...\n";

inline bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}
