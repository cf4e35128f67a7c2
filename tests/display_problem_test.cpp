// Displays that cannot show the game: one without OpenGL (GLX), one without fullscreen modes
// (RandR), a window destroyed by another program, and a display that goes away during play.
// Each ends the built program with exit 11 and the display's name, never a crash or the X
// library's own report, and what the program printed before stays on standard output. And a
// server that resets whenever its last client leaves, on which the game still starts.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/background_game.h"
#include "support/case_name.h"
#include "support/run_program.h"
#include "support/start_up_output.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

constexpr int run_timeout_seconds = 60;
const char* const window_title_pattern = "^Quillmarsh, v-1\\.0a$";

std::string displayProblem(const XvfbDisplay& display) {
    return "\nError: display problem in " + display.display() +
           "\nquillmarsh exited with error code 11\n";
}

struct LeftOut {
    const char* name;
    const char* extension;  // the X server extension the display lacks
};

class DisplayWithout : public testing::TestWithParam<LeftOut> {};

TEST_P(DisplayWithout, StartUpEndsWithExit11AndKeepsWhatItPrinted) {
    const XvfbDisplay display(1920, 1080, {GetParam().extension});
    ASSERT_TRUE(display.ok()) << "Xvfb did not start";
    TempDir dir;
    dir.copyGameDir();
    const RunResult run = runGame({"-D", "6", "-W", "800", "-H", "600", "default.quf"}, dir.path(),
                                  {display.envEntry()}, run_timeout_seconds);
    EXPECT_EQ(run.status, 11);
    EXPECT_EQ(run.err, displayProblem(display));
    EXPECT_PRED2(endsWith, run.out, config_print_then_sound_loading);
}

INSTANTIATE_TEST_SUITE_P(StartUp, DisplayWithout,
                         testing::Values(LeftOut{"opengl", "GLX"},
                                         LeftOut{"fullscreen_modes", "RANDR"}),
                         CaseName());

// A game playing on its own display, for the tests that take the display away from it.
class PlayingGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.ok()) << "Xvfb did not start";
        dir.copyGameDir();
        running.emplace(std::vector<std::string>{"default.quf"}, dir, display.envEntry());
        ASSERT_TRUE(running->started());
        ASSERT_TRUE(display.waitForMappedWindow(window_title_pattern));
        ASSERT_TRUE(display.pressKeys({"Return"}));  // the match is playing
    }

    XvfbDisplay display;
    TempDir dir;
    std::optional<BackgroundGame> running;
};

// The next request on the destroyed window is an X protocol error.
TEST_F(PlayingGame, AWindowDestroyedByAnotherProgramEndsWithExit11) {
    ASSERT_TRUE(display.destroyWindow(window_title_pattern));
    EXPECT_EQ(running->wait(std::chrono::seconds(run_timeout_seconds)), 11);
    EXPECT_EQ(running->err(), displayProblem(display));
}

// The lost connection is an X input/output error.
TEST_F(PlayingGame, ADisplayThatGoesAwayEndsWithExit11) {
    display.stop();
    EXPECT_EQ(running->wait(std::chrono::seconds(run_timeout_seconds)), 11);
    EXPECT_EQ(running->err(), displayProblem(display));
}

// Runs of the game alone on a server that resets when its last client leaves: a run that is
// refused comes out only now and then, so one run proves little.
constexpr int resetting_server_runs = 5;

// What the game prints above debug level 10 once it has listed the video modes (through a
// connection of the windowing library's own, closed again) and is about to open the window.
const char* const modes_listed = "\nAvailable video modes:\n";

// Such a server refuses connections for a moment after its last client has left. The game is
// its only client from the display check to the window, and opens the window every time. The
// test's own clients keep off the server until the game has listed the video modes, so that
// they cannot hide a connection closed too early.
TEST(ResettingServer, TheGameAsItsOnlyClientOpensTheWindowAndQuitsWithExit0) {
    for (int run = 1; run <= resetting_server_runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // A fresh server for each run: once the game has quit, this one resets and could
        // refuse the next run's first connection.
        const XvfbDisplay display(1920, 1080, {}, ServerReset::when_last_client_leaves);
        ASSERT_TRUE(display.ok()) << "Xvfb did not start";
        TempDir dir;
        dir.copyGameDir();
        BackgroundGame running({"-D", "11", "default.quf"}, dir, display.envEntry());
        ASSERT_TRUE(running.started());
        // A game that was refused ends without a word; its status below says how.
        if (running.waitForOutput(modes_listed, std::chrono::seconds(run_timeout_seconds))) {
            EXPECT_TRUE(display.waitForMappedWindow(window_title_pattern));
            EXPECT_TRUE(display.pressKeys({"q"}));
        }
        EXPECT_EQ(running.wait(std::chrono::seconds(run_timeout_seconds)), 0);
        EXPECT_EQ(running.err(), "");
    }
}

}  // namespace
