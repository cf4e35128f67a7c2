// Start-up without a display: the built program ends with exit 11 and the display's name
// instead of letting the windowing library abort, and everything it printed before (the
// compilers' progress, the configuration, the sound loading) stays on standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

std::string displayError(const std::string& name) {
    return "\nError: display problem in " + name + "\nquillmarsh exited with error code 11\n";
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// A display name under which no X server runs on this machine: no lock file, no socket.
std::string unusedDisplay() {
    for (int number = 4711; number < 4811; ++number) {
        const std::string n = std::to_string(number);
        if (!exists("/tmp/.X" + n + "-lock") && !exists("/tmp/.X11-unix/X" + n)) return ":" + n;
    }
    return "";
}

const char* const configuration_then_sounds =
    "\n\nCompiling enemy file scripts/enemies/green_eyegore_commands.qef\n"
    "\nCurrent configuration information:\n"
    "\tDebug level:           6\n"
    "\tScreen pixel width:  1920\n"
    "\tScreen pixel height: 1080\n"
    "\tTeam 0 file name:      default.quf\n"
    "\tTeam 1 file name:      default.quf\n"
    "\tTeam 2 file name:      default.quf\n"
    "\tTeam 3 file name:      default.quf\n"
    "\tMap file name:      default.qmf\n"
    "\n"
    "Loading Sound buffers...\n";

struct NoDisplay {
    const char* name;
    std::string env_entry;  // how DISPLAY is set for the run ("DISPLAY" alone removes it)
    std::string named;      // the name the message gives
};

class WithoutADisplay : public testing::TestWithParam<NoDisplay> {};

TEST_P(WithoutADisplay, StartUpEndsWithExit11AndKeepsWhatItPrinted) {
    const NoDisplay& c = GetParam();
    ASSERT_FALSE(c.named.empty()) << "no free display number found";
    TempDir dir;
    dir.copyGameDir();
    const RunResult run = runGame({"-D", "6", "default.quf"}, dir.path(), {c.env_entry}, 30);
    EXPECT_EQ(run.status, 11);
    EXPECT_EQ(run.err, displayError(c.named));
    EXPECT_PRED2(endsWith, run.out, configuration_then_sounds);
}

const std::string unused_display = unusedDisplay();

INSTANTIATE_TEST_SUITE_P(
    StartUp, WithoutADisplay,
    testing::Values(NoDisplay{"display_unset", "DISPLAY", "DISPLAY"},
                    NoDisplay{"display_empty", "DISPLAY=", "DISPLAY"},
                    NoDisplay{"no_server_at_display", "DISPLAY=" + unused_display, unused_display}),
    [](const testing::TestParamInfo<NoDisplay>& info) { return std::string(info.param.name); });

// The sounds load before the display is asked for, so a missing sound still ends with 10.
TEST(StartUpWithoutADisplay, AMissingSoundIsFoundFirst) {
    TempDir dir;
    dir.copyGameDir();
    dir.remove("audio/hammerHit.wav");  // the last sound slot
    const RunResult run = runGame({"default.quf"}, dir.path(), {"DISPLAY"}, 30);
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.err,
              "\nError: audio problem in audio/hammerHit.wav\nquillmarsh exited with error code 10\n");
}

}  // namespace
