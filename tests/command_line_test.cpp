// The command line as a user meets it: the built program run in a temporary working
// directory, its exit status and both output streams compared byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "support/case_name.h"
#include "support/run_program.h"
#include "support/start_up_output.h"
#include "support/temp_dir.h"

namespace {

// Compared byte for byte with standard output, so any change to the program's help wording or
// defaults must be copied here exactly.
const char* const help_text =
    "Usage: quillmarsh [options] <file1> [<files> ...]\n"
    "\n"
    "Main options:\n"
    "-W <value>, --width <value>        Screen pixel width (default is 1920)\n"
    "-H <value>, --height <value>       Screen pixel height (default is 1080)\n"
    "-D <value>, --debug <value>        Debug level (default is 0)\n"
    "-M <file>, --map <file>            Map file (default is default.qmf)\n"
    "-h, --help                         Print this message\n"
    "<file1> <file2> <file3> <file4>    Team files (default is default.quf)\n";

// Goes to standard error, starting with an empty line and ending with the exit-code line for
// status 1; nothing goes to standard output.
const char* const usage_text =
    "\nUsage: quillmarsh [-W <n>] [-H <n>] [-D <n>] [-M <file>] <file1> [<file2> <file3> <file4>]\n"
    "quillmarsh exited with error code 1\n";

// name labels the instance through CaseName; args follow the program name on the command line.
struct Case {
    const char* name;
    std::vector<std::string> args;
};

class HelpText : public testing::TestWithParam<Case> {};

TEST_P(HelpText, PrintsTheHelpAndExitsZeroBeforeReadingAnyFile) {
    TempDir dir;  // empty: no file could be read
    // Status 0 in a directory with no files shows that help is chosen before any map, team or
    // sound file is opened.
    const RunResult run = runGame(GetParam().args, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, help_text);
    EXPECT_EQ(run.err, "");
}

// "-help" as the last argument still prints help, but the usage-error cases show that "-help"
// followed by another word does not. A trailing "-h" wins over an unknown option before it.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, HelpText,
    testing::Values(Case{"short", {"-h"}}, Case{"long", {"--help"}},
                    Case{"last_argument_only_begins_with_h", {"-help"}},
                    Case{"last_argument_is_tested_first", {"-x", "-h"}},
                    Case{"help_among_the_options", {"-h", "x"}},
                    Case{"after_an_option", {"-D", "5", "-h"}},
                    Case{"long_help_among_the_options", {"--help", "x"}}),
    CaseName());

class UsageError : public testing::TestWithParam<Case> {};

TEST_P(UsageError, PrintsTheShortUsageOnStandardErrorAndExitsOne) {
    TempDir dir;
    const RunResult run = runGame(GetParam().args, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, usage_text);
}

// Each case reaches the short usage by a different path: a wrong count of trailing team files, a
// word in an option's place without a dash, a bare dash, an unknown, lower-case, over-long or
// unknown long option, or a final argument that begins with a dash.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageError,
    testing::Values(Case{"no_argument", {}}, Case{"two_team_files", {"a", "b"}},
                    Case{"three_team_files", {"a", "b", "c"}},
                    Case{"fourth_from_the_end_begins_with_a_dash", {"-D", "5", "a", "b"}},
                    Case{"short_option_longer_than_two_characters", {"-height", "600", "t.quf"}},
                    Case{"help_word_as_short_option", {"-help", "x"}},
                    Case{"option_without_dash", {"x", "5", "t.quf"}},
                    Case{"option_without_dash_after_the_count", {"x", "5", "-D", "5", "t.quf"}},
                    Case{"bare_word_after_an_option_and_its_value", {"-W", "-D", "5", "t.quf"}},
                    Case{"lone_dash", {"-", "5", "t.quf"}},
                    Case{"unknown_letter", {"-Q", "5", "t.quf"}},
                    Case{"lower_case_letter", {"-w", "5", "t.quf"}},
                    Case{"unknown_long_option", {"--colour", "5", "t.quf"}},
                    Case{"last_argument_begins_with_a_dash", {"t.quf", "-D"}}),
    CaseName());

// 64 pairs give 128 option arguments, two more than the limit, plus one team file, so 129
// arguments in all.
TEST(CommandLine, MoreThan126OptionArgumentsAreAUsageError) {
    std::vector<std::string> args;
    for (int i = 0; i < 64; ++i) {
        args.push_back("-D");
        args.push_back("1");
    }
    args.push_back("t.quf");
    TempDir dir;
    const RunResult run = runGame(args, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, usage_text);
}

TEST(StartUp, PrintsTheConfigurationAfterTheCompilersAndBeforeTheSoundsFromLevelSix) {
    TempDir dir;
    dir.copyGameDir();
    // Removing a sound makes the run stop with status 10 during sound loading, so standard output
    // has a fixed ending to compare.
    dir.remove("audio/arrowHit.ogg");  // the first sound slot
    const RunResult run = runGame({"-D", "6", "-W", "800", "-H", "600", "default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    // Only the end of standard output is compared. The -D, -W and -H values must give exactly the
    // configuration text held in config_print_then_sound_loading.
    EXPECT_PRED2(endsWith, run.out, config_print_then_sound_loading);
    EXPECT_EQ(run.err,
              "\nError: audio problem in audio/arrowHit.ogg\nquillmarsh exited with error code 10\n");
}

TEST(StartUp, PrintsNoConfigurationAtLevelFive) {
    TempDir dir;
    dir.copyGameDir();
    dir.remove("audio/arrowHit.ogg");
    const RunResult run = runGame({"-D", "5", "default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.out.find("Current configuration information:"), std::string::npos);
    // At level 5 the last enemy file compiled is followed straight by the sound-loading line, with
    // no configuration block between them.
    EXPECT_PRED2(endsWith, run.out,
                 "\n\nCompiling enemy file scripts/enemies/green_eyegore_commands.qef\n"
                 "Loading Sound buffers...\n");
}

// Without a display the window library would abort and lose the buffered standard output:
// start-up ends with exit 11 and the display's name instead, after the sounds have loaded, and
// everything printed before stays.
bool exists(const std::string& path) {
    struct stat info {};
    // Any failure of stat, not only a missing path, counts as absent.
    return stat(path.c_str(), &info) == 0;
}

// A display name under which no X server runs on this machine: no lock file, no socket.
std::string unusedDisplay() {
    // Tries the 100 numbers from 4711 to 4810 and returns an empty string when every one is in
    // use.
    for (int number = 4711; number < 4811; ++number) {
        const std::string n = std::to_string(number);
        if (!exists("/tmp/.X" + n + "-lock") && !exists("/tmp/.X11-unix/X" + n)) return ":" + n;
    }
    return "";
}

struct NoDisplay {
    const char* name;
    std::string env_entry;  // how DISPLAY is set for the run ("DISPLAY" alone removes it)
    std::string named;      // the name the message gives
};

class WithoutADisplay : public testing::TestWithParam<NoDisplay> {};

TEST_P(WithoutADisplay, StartUpEndsWithExit11AndKeepsWhatItPrinted) {
    const NoDisplay& c = GetParam();
    // With an empty name the third case would only repeat the empty-DISPLAY case, so the test
    // stops here instead.
    ASSERT_FALSE(c.named.empty()) << "no free display number found";
    TempDir dir;
    dir.copyGameDir();
    // The single entry replaces or removes DISPLAY for the child process; 30 is the run timeout in
    // seconds.
    const RunResult run = runGame({"-D", "6", "-W", "800", "-H", "600", "default.quf"},
                                  dir.path(), {c.env_entry}, 30);
    EXPECT_EQ(run.status, 11);
    EXPECT_EQ(run.err, "\nError: display problem in " + c.named +
                           "\nquillmarsh exited with error code 11\n");
    EXPECT_PRED2(endsWith, run.out, config_print_then_sound_loading);
}

// Defined before the instantiation below, so it already holds its value when the case list is
// built.
const std::string unused_display = unusedDisplay();

INSTANTIATE_TEST_SUITE_P(
    StartUp, WithoutADisplay,
    testing::Values(NoDisplay{"display_unset", "DISPLAY", "DISPLAY"},
                    NoDisplay{"display_empty", "DISPLAY=", "DISPLAY"},
                    NoDisplay{"no_server_at_display", "DISPLAY=" + unused_display, unused_display}),
    CaseName());

// The sounds load before the display is asked for, so a missing sound still ends with 10.
TEST(StartUp, WithoutADisplayAMissingSoundIsFoundFirst) {
    TempDir dir;
    dir.copyGameDir();
    // The last sound slot still ending with status 10 shows that every sound loads before the
    // display is asked for.
    dir.remove("audio/hammerHit.wav");  // the last sound slot
    // No -D here, so the run uses the default debug level.
    const RunResult run = runGame({"default.quf"}, dir.path(), {"DISPLAY"}, 30);
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.err,
              "\nError: audio problem in audio/hammerHit.wav\nquillmarsh exited with error code 10\n");
}

}  // namespace
