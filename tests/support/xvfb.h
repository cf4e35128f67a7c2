// A private X display for one window test: every window test gets its own Xvfb, so that no
// two windows share a display (they would steal each other's keys).
#pragma once

#include <string>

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

private:
    int pid_ = -1;
    std::string display_;
};
