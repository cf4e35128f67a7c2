// Real keys sent to the running program under its own X display: start, pause, a key that
// does nothing while paused, reset, quit. The program must end with status 0, and the reset
// shows as a second compile of the map.
#include <gtest/gtest.h>

#include <future>
#include <string>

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
    // Keys sent before the window is mapped are lost. Once it is, they queue in order for the
    // main loop, so Q needs no wait after R: a reset asked for in the same batch of events as
    // the quit still runs before the loop ends.
    ASSERT_TRUE(display.waitForMappedWindow(window_title));
    EXPECT_TRUE(display.pressKeys({"--delay", "300", "Return", "p", "e", "r"}));
    EXPECT_TRUE(display.pressKeys({"q"}));

    const RunResult result = game_run.get();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, std::string(map_echo) + map_echo);  // compiled at start and at R
}

}  // namespace
