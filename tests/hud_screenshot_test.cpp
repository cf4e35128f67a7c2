// One picture of a fixture match before it starts, under its own X display, compared pixel
// for pixel with the recorded one: rooms, objects, enemies, links, the score panel, the
// mini-map and the start prompt. The score panel's rupee icons animate while the program
// waits, so their four small squares are left out of the comparison.
#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

const char* const window_title = "Quillmarsh, v-1.0a";

constexpr int screen_width = 1920;
constexpr int screen_height = 1080;

// A rectangle of screen pixels, right and bottom excluded.
struct PixelRect {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The score panel's rupee icons on a 3 × 3 map at 1920 × 1080: the whole-map view shows three
// world units per pixel, and each icon is 70 × 90 units with its top-left corner at
// (180 or 5100, 220 or 2380 below the top edge). Two pixels of margin for the edges.
std::vector<PixelRect> rupeeIcons() {
    std::vector<PixelRect> rects;
    for (const int x : {180, 5100}) {
        for (const int y : {220, 2380}) {
            rects.push_back({x / 3 - 2, y / 3 - 2, (x + 70) / 3 + 3, (y + 90) / 3 + 3});
        }
    }
    return rects;
}

bool masked(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects) {
        if (r.contains(x, y)) return true;
    }
    return false;
}

constexpr int max_pictures = 20;

struct Difference {
    int count = 0;  // pixels that differ outside the masked rectangles; -1 for another size
    int first_x = -1;
    int first_y = -1;
};

Difference differingPixels(const sf::Image& a, const sf::Image& b,
                           const std::vector<PixelRect>& rects) {
    Difference difference;
    if (a.getSize() != b.getSize()) {
        difference.count = -1;
        return difference;
    }
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            if (masked(rects, static_cast<int>(x), static_cast<int>(y))) continue;
            if (a.getPixel(x, y) == b.getPixel(x, y)) continue;
            if (difference.count++ == 0) {
                difference.first_x = static_cast<int>(x);
                difference.first_y = static_cast<int>(y);
            }
        }
    }
    return difference;
}

int run(const XvfbDisplay& display, const std::string& dir, const std::string& program,
        const std::vector<std::string>& args) {
    return runProgram(program, args, dir, {display.envEntry()}, 30).status;
}

TEST(HudScreenshot, TheReadyStateOfTheFixtureMatchLooksAsRecorded) {
    XvfbDisplay display(screen_width, screen_height);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    dir.copy(fixturesDir() + "/window_match", "");

    auto game_run = std::async(std::launch::async, [&] {
        return runGame({"-M", "match.qmf", "alpha.quf", "bravo.quf", "charlie.quf", "delta.quf"},
                       dir.path(), {display.envEntry()}, 60);
    });
    ASSERT_TRUE(display.waitForMappedWindow(window_title));
    // Until the sheets are loaded the window shows nothing, and the first frame is drawn before
    // the score panel first switches blending on; from the second frame on the picture stands
    // still. So take pictures until one agrees with the recorded one, or give up.
    sf::Image expected;
    ASSERT_TRUE(expected.loadFromFile(fixturesDir() + "/window_match_ready.png"));
    const std::vector<PixelRect> rects = rupeeIcons();
    sf::Image actual;
    Difference difference;
    for (int attempt = 0; attempt < max_pictures; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string shot = dir.path() + "/shot.png";
        ASSERT_EQ(run(display, dir.path(), "/usr/bin/import", {"-window", "root", shot}), 0);
        ASSERT_TRUE(actual.loadFromFile(shot));
        difference = differingPixels(actual, expected, rects);
        if (difference.count == 0) break;
    }
    EXPECT_TRUE(display.pressKeys({"q"}));
    const RunResult result = game_run.get();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");

    if (difference.count != 0) actual.saveToFile("window_match_ready_actual.png");  // for a look
    EXPECT_EQ(difference.count, 0)
        << "first differing pixel at (" << difference.first_x << ", " << difference.first_y
        << "); the picture taken is window_match_ready_actual.png in the test's working "
        << "directory";
}

}  // namespace
