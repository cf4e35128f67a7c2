// Pictures of a fixture match before it starts, each under its own X display. One is compared
// pixel for pixel with the recorded one: rooms, objects, enemies, links, the score panel, the
// mini-map and the start prompt. Another is taken one zoom step in, at two world units a
// pixel, where every other tile edge falls on a pixel centre: no black line may cross a floor
// there. The score panel's rupee icons animate while the program waits, so their four small
// squares are left out of every comparison.
#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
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
// A screenshot takes a few seconds on a loaded machine; the game must outlast the pictures.
constexpr int game_timeout_seconds = 120;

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
    const size_t row_bytes = 4 * size_t{a.getSize().x};
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        // Whole rows first: most rows of two pictures agree.
        if (std::memcmp(a.getPixelsPtr() + y * row_bytes, b.getPixelsPtr() + y * row_bytes,
                        row_bytes) == 0) {
            continue;
        }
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

// The fixture match running on its own display, from its window's appearance to Q.
class FixtureMatch {
public:
    FixtureMatch() {
        dir_.copyGameDir();
        dir_.copy(fixturesDir() + "/window_match", "");
        if (!display_.ok()) return;
        const std::vector<std::string> args = {"-M",        "match.qmf",   "alpha.quf",
                                               "bravo.quf", "charlie.quf", "delta.quf"};
        game_run_ = std::async(std::launch::async, [this, args] {
            return runGame(args, dir_.path(), {display_.envEntry()}, game_timeout_seconds);
        });
        window_found_ = display_.waitForMappedWindow(window_title);
    }
    ~FixtureMatch() {
        if (game_run_.valid()) quit();
    }

    bool ok() const { return display_.ok() && window_found_; }
    bool key(const std::string& name) { return display_.pressKeys({name}); }
    // A screenshot of the whole display.
    bool picture(sf::Image& image) {
        const std::string shot = dir_.path() + "/shot.png";
        return run(display_, dir_.path(), "/usr/bin/import", {"-window", "root", shot}) == 0 &&
               image.loadFromFile(shot);
    }
    // Presses Q and returns how the program ended.
    RunResult quit() {
        EXPECT_TRUE(key("q"));
        return game_run_.get();
    }

private:
    XvfbDisplay display_{screen_width, screen_height};
    TempDir dir_;
    std::future<RunResult> game_run_;
    bool window_found_ = false;
};

TEST(HudScreenshot, TheReadyStateOfTheFixtureMatchLooksAsRecorded) {
    FixtureMatch match;
    ASSERT_TRUE(match.ok());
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
        ASSERT_TRUE(match.picture(actual));
        difference = differingPixels(actual, expected, rects);
        if (difference.count == 0) break;
    }
    const RunResult result = match.quit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");

    if (difference.count != 0) actual.saveToFile("window_match_ready_actual.png");  // for a look
    EXPECT_EQ(difference.count, 0)
        << "first differing pixel at (" << difference.first_x << ", " << difference.first_y
        << "); the picture taken is window_match_ready_actual.png in the test's working "
        << "directory";
}

// How the 3 × 3 fixture map lies on the screen: the view's left edge in world units and the
// world units a pixel covers; the top edge is at 1620 in both. The whole map spans x from
// -2880; one zoom step in, x from -2460 to 1380 and y from -540 to 1620.
struct ScreenView {
    int left;
    int units_per_pixel;
};
constexpr ScreenView whole_map_view{-2880, 3};
constexpr ScreenView zoomed_view{-2460, 2};

// The floor of room (c, r) on the screen: the room's centre lies at (1080c - 1080,
// 1080 - 1080r), its floor from -321 to 328 across and from -328 to 321 up.
PixelRect floorOnScreen(const ScreenView& view, int c, int r) {
    constexpr int top = 1620;
    const int cx = 1080 * c - 1080, cy = 1080 - 1080 * r;
    const int u = view.units_per_pixel;
    return {(cx - 321 - view.left) / u, (top - (cy + 321)) / u, (cx + 328 - view.left) / u,
            (top - (cy - 328)) / u};
}

bool isBlack(const sf::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0; }
bool isFloorColoured(const sf::Color& c) { return c.r > c.b; }  // brown, unlike the grey walls

// Whether nine tenths of the rectangle show the floor's colour: the floor is where the view
// puts it.
bool showsFloor(const sf::Image& image, const PixelRect& floor) {
    int brown = 0;
    for (int y = floor.top; y < floor.bottom; ++y) {
        for (int x = floor.left; x < floor.right; ++x) {
            brown += isFloorColoured(image.getPixel(unsigned(x), unsigned(y)));
        }
    }
    return 10 * brown > 9 * (floor.right - floor.left) * (floor.bottom - floor.top);
}

// The pixel rows and columns of a floor in which more than half the pixels are black: the
// clear colour showing through a line of discarded texels (objects may cover the rest).
struct Seams {
    std::vector<int> rows;
    std::vector<int> columns;
};

Seams seamsAcross(const sf::Image& image, const PixelRect& floor) {
    Seams seams;
    const auto black = [&](int x, int y) {
        return isBlack(image.getPixel(unsigned(x), unsigned(y)));
    };
    for (int y = floor.top; y < floor.bottom; ++y) {
        int count = 0;
        for (int x = floor.left; x < floor.right; ++x) count += black(x, y);
        if (2 * count > floor.right - floor.left) seams.rows.push_back(y);
    }
    for (int x = floor.left; x < floor.right; ++x) {
        int count = 0;
        for (int y = floor.top; y < floor.bottom; ++y) count += black(x, y);
        if (2 * count > floor.bottom - floor.top) seams.columns.push_back(x);
    }
    return seams;
}

std::string listed(const std::vector<int>& values) {
    std::string text;
    for (const int v : values) text += " " + std::to_string(v);
    return text;
}

bool samePicture(const sf::Image& a, const sf::Image& b) {
    return differingPixels(a, b, rupeeIcons()).count == 0;
}

// Takes pictures until one satisfies shown, or gives up.
bool waitForPicture(FixtureMatch& match, sf::Image& picture,
                    const std::function<bool(const sf::Image&)>& shown) {
    for (int attempt = 0; attempt < 2 * max_pictures; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (!match.picture(picture)) return false;
        if (shown(picture)) return true;
    }
    return false;
}

// At two units a pixel every other tile edge falls on a pixel centre, where the sampler reads
// the texel next to a frame; the room pieces must show their own colour there.
TEST(HudScreenshot, OneZoomStepInNoBlackLineCrossesAFloor) {
    FixtureMatch match;
    ASSERT_TRUE(match.ok());
    // A zoom key counts only once the first frame has put the camera at rest, and a frame on
    // the screen shows that it has.
    sf::Image whole_map;
    ASSERT_TRUE(waitForPicture(match, whole_map, [](const sf::Image& picture) {
        return showsFloor(picture, floorOnScreen(whole_map_view, 0, 0));
    })) << "the whole map never showed";
    EXPECT_TRUE(match.key("equal"));
    // The zoom step takes 60 frames, each of them a new picture; it is over when three pictures
    // in a row agree and differ from the whole map.
    sf::Image zoomed, previous, before_previous;
    const bool settled = waitForPicture(match, zoomed, [&](const sf::Image& picture) {
        const bool still = samePicture(picture, previous) && samePicture(previous, before_previous);
        before_previous = previous;
        previous = picture;
        return still && !samePicture(picture, whole_map);
    });
    const RunResult result = match.quit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_TRUE(settled) << "the zoomed picture never settled";

    // The rooms of the top-left 2 × 2 are shown whole.
    const std::pair<int, int> whole_rooms[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& [c, r] : whole_rooms) {
        SCOPED_TRACE("room column " + std::to_string(c) + " row " + std::to_string(r));
        const PixelRect floor = floorOnScreen(zoomed_view, c, r);
        EXPECT_TRUE(showsFloor(zoomed, floor)) << "the floor is not where one zoom step puts it";
        const Seams seams = seamsAcross(zoomed, floor);
        EXPECT_TRUE(seams.rows.empty()) << "black rows:" << listed(seams.rows);
        EXPECT_TRUE(seams.columns.empty()) << "black columns:" << listed(seams.columns);
    }
}

}  // namespace
