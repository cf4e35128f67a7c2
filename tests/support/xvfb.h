// A private X display for one window test: every window test gets its own Xvfb, so that no
// two windows share a display (they would steal each other's keys).
#pragma once

#include <string>
#include <vector>

class XvfbDisplay {
public:
    // Starts Xvfb with a 24-bit screen of the given size and waits until it is ready.
    explicit XvfbDisplay(int width = 1920, int height = 1080);
    ~XvfbDisplay();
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

private:
    int pid_ = -1;
    std::string display_;
};
