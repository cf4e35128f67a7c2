// A private X display for one window test: every window test gets its own Xvfb, so that no
// two windows share a display (they would steal each other's keys).
#pragma once

#include <string>
#include <vector>

// When the server resets (drops its state and refuses connections for a moment) on its own.
enum class ServerReset {
    never,                    // started with -noreset, as every test's display unless it asks
    when_last_client_leaves,  // an X server's own default, for tests of how the game meets it
};

class XvfbDisplay {
public:
    // Starts Xvfb with a 24-bit screen of the given size and waits until it is ready. The
    // server leaves out the extensions named (such as "GLX" or "RANDR"), for tests of displays
    // that lack them, and resets as reset says.
    explicit XvfbDisplay(int width = 1920, int height = 1080,
                         const std::vector<std::string>& left_out_extensions = {},
                         ServerReset reset = ServerReset::never);
    ~XvfbDisplay();  // ends the server, unless stop() already has
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }  // such as ":12"
    std::string envEntry() const { return "DISPLAY=" + display_; }

    // Waits until a window whose title matches the pattern (xdotool's) is mapped on this
    // display, for up to 30 s; false when none is. A window that exists but is not mapped yet
    // receives no keys: the keys go to the screen's root window and are lost.
    bool waitForMappedWindow(const std::string& title_pattern) const;
    // Presses keys on this display with xdotool ("Return", "q"; xdotool's options such as
    // "--delay", "300" may come first); false when xdotool failed.
    bool pressKeys(const std::vector<std::string>& keys) const;
    // Destroys every mapped window whose title matches the pattern, from a client of its own,
    // as a program that breaks another's window would; false when xdotool failed.
    bool destroyWindow(const std::string& title_pattern) const;
    // Ends the server now, as a display that goes away under its programs; they lose their
    // connection to it.
    void stop();

private:
    int pid_ = -1;
    std::string display_;
};
