// Real keys sent to the running program under its own X display: start, pause, a key that
// does nothing while paused, reset, quit. The program must end with status 0, and the reset
// shows as a second compile of the map.
#include <gtest/gtest.h>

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


// The map file's room rows as the map compiler echoes them, once per compile.
const char* const map_echo =
    "linebuf_tok is 201-xx\nlinebuf_tok is 202-xx\nlinebuf_tok is 201-rx\n"
    "linebuf_tok is 203-xx\nlinebuf_tok is 204-xx\nlinebuf_tok is 203-rx\n"
    "linebuf_tok is 201-xf\nlinebuf_tok is 202-xf\nlinebuf_tok is 201-rf\n";

// Runs xdotool on the display; returns its exit status.
int xdotool(const XvfbDisplay& display, const std::string& dir,
            const std::vector<std::string>& args) {
    return runProgram("/usr/bin/xdotool", args, dir, {display.envEntry()}, 30).status;
}

TEST(KeysWindow, ReturnPERThenQEndTheProgramWithStatusZero) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    dir.copy(fixturesDir() + "/window_match", "");

    auto game_run = std::async(std::launch::async, [&] {
        return runGame({"-M", "match.qmf", "alpha.quf", "bravo.quf", "charlie.quf", "delta.quf"},
                       dir.path(), {display.envEntry()}, 60);
    });
    // Keys sent before the window exists are lost: wait for it, then give it a moment to take
    // the keyboard.
    ASSERT_EQ(xdotool(display, dir.path(), {"search", "--sync", "--name", window_title}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(xdotool(display, dir.path(), {"key", "--delay", "300", "Return", "p", "e", "r"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(xdotool(display, dir.path(), {"key", "q"}), 0);

    const RunResult result = game_run.get();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, std::string(map_echo) + map_echo);  // compiled at start and at R
}

}  // namespace
