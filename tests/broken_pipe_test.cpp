// A write on a pipe or socket whose other end has gone must not end the built program through
// SIGPIPE: a broken display connection has to reach the display's error handler and end with
// exit 11. An unread standard output breaks the same way on every run, so it stands in here for
// the display connection, which breaks only when something ends the server or the connection.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

constexpr int run_timeout_seconds = 30;

// The first flush of standard output (before the sounds load) fails on the unread pipe; the
// program goes on to the display check, which finds no display.
TEST(BrokenPipe, AnUnreadStandardOutputLetsStartUpEndWithExit11WithoutADisplay) {
    TempDir dir;
    dir.copyGameDir();
    const RunResult run = runGameWithUnreadOutput({"-D", "6", "default.quf"}, dir.path(),
                                                  {"DISPLAY"}, run_timeout_seconds);
    EXPECT_EQ(run.status, 11);
    EXPECT_EQ(run.err,
              "\nError: display problem in DISPLAY\nquillmarsh exited with error code 11\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
