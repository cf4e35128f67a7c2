// Opening the window on a display: the window set-up runs in-process from the game's working
// directory on a private Xvfb at 1920 by 1080, so the printed reports, the configuration, the
// window and the OpenGL context can all be checked.
//
// The window library opens its connection to the display with the first window and keeps it
// until the process's exit handlers run, so one test process can use one display only: the
// display is started with the first test of the process (the test runner runs every test in a
// process of its own, so each has its own display), and main ends the Xvfb and then the process
// without running the exit handlers, which would talk to the display that has gone.
#include <GL/gl.h>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "presentation/window.h"
#include "support/background_game.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

// The Xvfb screen size; the default configuration is expected to open at exactly this size.
constexpr unsigned screen_width = 1920;
constexpr unsigned screen_height = 1080;
// Forty tries at 250 ms give the running program up to about ten seconds to show a lit frame.
constexpr int max_screenshots = 40;  // taken a quarter of a second apart until one shows a frame

// Owned by main, which deletes it after all tests; it is never deleted between tests because the
// window library keeps its display connection for the whole process.
XvfbDisplay* process_display = nullptr;  // started by the first test, ended by main

// Starts the display on first use, so whichever test runs first in the process creates it and
// every later caller shares it.
const XvfbDisplay& testDisplay() {
    if (process_display == nullptr) process_display = new XvfbDisplay(screen_width, screen_height);
    return *process_display;
}

class WindowOnDisplay : public testing::Test {
protected:
    // Points DISPLAY at the private Xvfb before any window opens, overwriting any inherited value;
    // a failed start stops the test here.
    void SetUp() override {
        ASSERT_TRUE(display.ok()) << "Xvfb did not start";
        setenv("DISPLAY", display.display().c_str(), 1);
    }

    // Closes the window while the game object still exists, then drops the object so the next open
    // starts from an empty optional.
    void TearDown() override {
        if (made && g().window) g().window->close();
        made.reset();
    }

    // Makes the game object from a command line (the program name is added) in the game's
    // working directory and opens the window, returning what the set-up printed.
    std::string open(const std::vector<std::string>& line) {
        // The map size is set after construction and before initWindowAndAudio because the set-up
        // reads it: PanelMetricsOnDisplay shows the view taking over this width.
        made.emplace(gameDir(), line);
        g().map.width = map_width;
        g().map.height = map_height;
        // Capture covers only initWindowAndAudio, so the returned text holds everything the set-up
        // printed and nothing from construction.
        testing::internal::CaptureStdout();
        g().initWindowAndAudio();
        return testing::internal::GetCapturedStdout();
    }

    Game& g() { return **made; }

    // Builds the expected report from the settings the window actually got, so the check holds on
    // any driver while still fixing the wording and layout of the print.
    std::string windowReport() const {
        const sf::ContextSettings s = (*made)->window->getSettings();
        return "\nQuillmarsh, v-1.0a Window configuration: \n"
               "\tDepth bits: " + std::to_string(s.depthBits) + "\n"
               "\tStencil bits: " + std::to_string(s.stencilBits) + "\n"
               "\tAnti-Aliasing level: " + std::to_string(s.antialiasingLevel) + "\n"
               "\tOpenGL v" + std::to_string(s.majorVersion) + "." +
               std::to_string(s.minorVersion) + "\n\n";
    }

    // Initialised as each fixture is built, which is how the first test of the process starts
    // Xvfb.
    const XvfbDisplay& display = testDisplay();
    std::optional<InProcessGame> made;
    // Default 3 by 3 map; PanelMetricsOnDisplay overwrites these before calling open.
    uint16_t map_width = 3;
    uint16_t map_height = 3;
};

// At level 0 nothing is printed. The default size equals the display's 1920 by 1080, so no
// substitution happens and the depth stays 32 bits.
TEST_F(WindowOnDisplay, OpensFullscreenAtTheRequestedSizeWithoutAWordAtLevelZero) {
    const std::string printed = open({"default.quf"});
    EXPECT_EQ(printed, "");
    ASSERT_TRUE(g().window->isOpen());
    EXPECT_EQ(g().window->getSize(), sf::Vector2u(screen_width, screen_height));
    EXPECT_EQ(g().config.screen_width, screen_width);
    EXPECT_EQ(g().config.screen_height, screen_height);
    EXPECT_EQ(g().config.bits_per_pixel, 32);
}

TEST_F(WindowOnDisplay, CarriesTheGameTitle) {
    open({"default.quf"});
    // The pattern is anchored at both ends, so only a window whose name is exactly the game title
    // counts. The test takes status 0 with a non-empty id list as a match.
    const RunResult search = runProgram("/usr/bin/xdotool", {"search", "--name", "^Quillmarsh, v-1\\.0a$"},
                                        ".", {display.envEntry()});
    EXPECT_EQ(search.status, 0);
    EXPECT_FALSE(search.out.empty());
}

TEST_F(WindowOnDisplay, AboveLevelThreePrintsTheLoadingLineAndTheSettingsObtained) {
    const std::string printed = open({"-D", "4", "default.quf"});
    // The audio set-up's loading line comes first, then the window report, with nothing between.
    EXPECT_EQ(printed, "Loading Sound buffers...\n" + windowReport());
    // context_settings must hold what the window obtained, not what was requested.
    const sf::ContextSettings obtained = g().window->getSettings();
    EXPECT_EQ(g().context_settings.depthBits, obtained.depthBits);
    EXPECT_EQ(g().context_settings.stencilBits, obtained.stencilBits);
    EXPECT_EQ(g().context_settings.antialiasingLevel, obtained.antialiasingLevel);
    EXPECT_EQ(g().context_settings.majorVersion, obtained.majorVersion);
    EXPECT_EQ(g().context_settings.minorVersion, obtained.minorVersion);
}

TEST_F(WindowOnDisplay, AboveLevelTenListsEveryModeOfTheDisplayFromIndexZero) {
    // Uses the display's own mode list, so the expected listing holds whatever Xvfb offers; the
    // last check only requires its first entry to be the screen size.
    const std::vector<sf::VideoMode> modes = sf::VideoMode::getFullscreenModes();
    ASSERT_FALSE(modes.empty());
    std::string listed = "\nAvailable video modes:\n";
    for (size_t i = 0; i < modes.size(); ++i) {
        listed += "\tMode #" + std::to_string(i) + ": [" + std::to_string(modes[i].width) + "," +
                  std::to_string(modes[i].height) + "] - " + std::to_string(modes[i].bitsPerPixel) +
                  "bpp\n";
    }
    const std::string printed = open({"-D", "11", "default.quf"});
    // At level 11 the order is loading line, mode list, then report; no warning appears because
    // the requested size is offered.
    EXPECT_EQ(printed, "Loading Sound buffers...\n" + listed + windowReport());
    EXPECT_NE(printed.find("\tMode #0: [1920,1080] - "), std::string::npos);
}

TEST_F(WindowOnDisplay, AtLevelOneASizeTheDisplayLacksIsReplacedByTheFirstMode) {
    // The substitute is whatever the display lists first; it is read before open so the expected
    // text and sizes follow it.
    const sf::VideoMode first = sf::VideoMode::getFullscreenModes().front();
    const std::string printed = open({"-D", "1", "-W", "1000", "-H", "700", "default.quf"});
    EXPECT_EQ(printed, "Warning: specified [1000, 700] resolution not available\n"
                       "Substituting with [" + std::to_string(first.width) + ", " +
                       std::to_string(first.height) + "]\n");
    EXPECT_EQ(g().config.screen_width, first.width);
    EXPECT_EQ(g().config.screen_height, first.height);
    EXPECT_EQ(g().config.bits_per_pixel, first.bitsPerPixel);
    // The window opens at the substituted size, not at the requested 1000 by 700.
    EXPECT_EQ(g().window->getSize(), sf::Vector2u(first.width, first.height));
}

TEST_F(WindowOnDisplay, AtLevelZeroASizeTheDisplayLacksIsLeftToTheWindowLibrary) {
    // Level 0 skips the check, so the configuration keeps 1000 by 700 and the window library alone
    // decides what opens; only that a window is open is checked.
    const std::string printed = open({"-W", "1000", "-H", "700", "default.quf"});
    EXPECT_EQ(printed, "");
    EXPECT_EQ(g().config.screen_width, 1000);
    EXPECT_EQ(g().config.screen_height, 700);
    EXPECT_TRUE(g().window->isOpen());
}

TEST_F(WindowOnDisplay, TheFirstFrameIsClearedToOpaqueBlack) {
    open({"default.quf"});
    // Prefilled with 0x55 so that any pixel glReadPixels leaves unwritten also counts as wrong.
    std::vector<unsigned char> pixels(screen_width * screen_height * 4, 0x55);
    // Reads from the context current after open, the window's own; every pixel must read 0, 0, 0,
    // 255.
    glReadPixels(0, 0, screen_width, screen_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t wrong = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0 || pixels[i + 3] != 255) {
            ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(WindowOnDisplay, TheDepthBufferExistsAndHoldsTheFarEndEverywhere) {
    open({"default.quf"});
    EXPECT_GE(g().context_settings.depthBits, 16u);
    // Prefilled with 0.5 so an unread value fails; the cleared depth must read back as exactly
    // 1.0, the far end of the range.
    std::vector<float> depth(screen_width * screen_height, 0.5f);
    glReadPixels(0, 0, screen_width, screen_height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    size_t wrong = 0;
    for (const float d : depth) {
        if (d != 1.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
}

// Checks in the live context the state recorded for setFixedGlState. Depth test, textures and
// alpha test must be on and blending off. Depth must pass on less or equal, alpha must pass above
// 64/255, the blend factors must be source alpha and one minus source alpha, and the clear colour
// opaque black.
TEST_F(WindowOnDisplay, TheContextCarriesTheFixedDrawingState) {
    open({"default.quf"});
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint value = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LEQUAL);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
    EXPECT_EQ(value, GL_GREATER);
    GLfloat reference = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    EXPECT_NEAR(reference, 64.0f / 255.0f, 1e-6f);
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
    // Prefilled so that values glGetFloatv does not write cannot pass by chance.
    GLfloat clear[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 0.0f);
    EXPECT_EQ(clear[1], 0.0f);
    EXPECT_EQ(clear[2], 0.0f);
    EXPECT_EQ(clear[3], 1.0f);
    // Any error raised by the queries above or left behind by the set-up fails here.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct MapWidth {
    uint16_t width;
    float icon_width;
    float icon_height;
    float glyph_width;
    float glyph_height;
};

// Reuses the display fixture so the metrics come from the real set-up path rather than a direct
// setPanelMetrics call.
class PanelMetricsOnDisplay : public WindowOnDisplay, public testing::WithParamInterface<MapWidth> {};

TEST_P(PanelMetricsOnDisplay, FollowTheMapWidthThatTheViewTookOver) {
    map_width = GetParam().width;
    map_height = 2;
    open({"default.quf"});
    // The view must hold the width given before open, and the metrics must match the offline table
    // for the same widths.
    EXPECT_EQ(g().view.map_width, GetParam().width);
    EXPECT_EQ(g().icon_width, GetParam().icon_width);
    EXPECT_EQ(g().icon_height, GetParam().icon_height);
    EXPECT_EQ(g().glyph_width, GetParam().glyph_width);
    EXPECT_EQ(g().glyph_height, GetParam().glyph_height);
}

INSTANTIATE_TEST_SUITE_P(Window, PanelMetricsOnDisplay,
                         testing::Values(MapWidth{1, 23.333334f, 30.0f, 20.0f, 29.333334f},
                                         MapWidth{3, 70.0f, 90.0f, 60.0f, 88.0f}),
                         [](const testing::TestParamInfo<MapWidth>& row) {
                             return std::to_string(row.param.width) + "_rooms_wide";
                         });


// Runs a helper program on the test display and returns only its exit status.
int onDisplay(const XvfbDisplay& display, const std::string& program,
              const std::vector<std::string>& args) {
    return runProgram(program, args, ".", {display.envEntry()}, 30).status;
}

// Pixels of a screenshot that are not black.
size_t litPixels(const std::string& png) {
    // A file that fails to load counts as no lit pixels, so the screenshot loop simply tries
    // again.
    sf::Image shot;
    if (!shot.loadFromFile(png)) return 0;
    size_t lit = 0;
    for (unsigned y = 0; y < shot.getSize().y; ++y) {
        for (unsigned x = 0; x < shot.getSize().x; ++x) {
            const sf::Color c = shot.getPixel(x, y);
            // Alpha is ignored; any non-zero colour channel counts as lit.
            if (c.r != 0 || c.g != 0 || c.b != 0) ++lit;
        }
    }
    return lit;
}

TEST(RunningProgram, OpensItsWindowShowsFramesAndEndsWithStatusZeroOnQ) {
    const XvfbDisplay& display = testDisplay();
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    // Runs the real program in its own process, from a temporary copy of the game directory, on
    // the same display. Level 4 makes its stdout carry the loading line and window report.
    BackgroundGame running({"-D", "4", "default.quf"}, dir, display.envEntry());
    ASSERT_TRUE(running.started());
    // Screenshots wait for a mapped window with the exact title; before that the root window would
    // show only the empty screen.
    ASSERT_TRUE(display.waitForMappedWindow("^Quillmarsh, v-1\\.0a$"));
    // The first frames may take a moment (far longer in the sanitized build).
    const std::string shot = dir.path() + "/screen.png";
    size_t lit = 0;
    // Stops at the first screenshot with a lit pixel or after max_screenshots tries; a failed
    // import ends the test at once.
    for (int attempt = 0; attempt < max_screenshots && lit == 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        ASSERT_EQ(onDisplay(display, "/usr/bin/import", {"-window", "root", shot}), 0);
        lit = litPixels(shot);
    }
    EXPECT_GT(lit, 0u) << "the frames show the map";
    // Sends q to the display; the program must then end with status 0 within 30 seconds and write
    // nothing to stderr.
    EXPECT_TRUE(display.pressKeys({"q"}));

    EXPECT_EQ(running.wait(std::chrono::seconds(30)), 0);
    EXPECT_EQ(running.err(), "");
    const std::string out = running.out();
    // Only the start of the report and two of its lines are checked, since the values depend on
    // the driver.
    EXPECT_NE(out.find("Loading Sound buffers...\n\nQuillmarsh, v-1.0a Window configuration: \n"
                       "\tDepth bits: "),
              std::string::npos);
    EXPECT_NE(out.find("\tStencil bits: "), std::string::npos);
    EXPECT_NE(out.find("\tOpenGL v"), std::string::npos);
}

}  // namespace

// Deleting the display ends Xvfb. std::_Exit skips the exit handlers, which would reach for the
// display that is gone, and it need not flush streams, so stdout and stderr are flushed by hand
// first.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    delete process_display;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
