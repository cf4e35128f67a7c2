// The game core in-process: the parse into the configuration, the configuration print, the
// error exit and the line lowering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/error_exit.h"
#include "core/game.h"
#include "support/in_process_game.h"

namespace {

// Builds an argv as the program's main would see it: the program name first, then pointers into
// the strings of args, then a null entry, and hands it to parseCommandLine over a
// default-constructed configuration.
Configuration parse(std::vector<std::string> args) {
    // The program name sits at index 0, so the parser reads the test's arguments from index 1 on.
    args.insert(args.begin(), "quillmarsh");
    std::vector<char*> argv;
    // The pointers point into the strings owned by args. The insert above comes first because
    // growing the vector afterwards could move those strings and leave the pointers dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    // The closing null follows the argv[argc] == nullptr convention and is not counted in argc.
    argv.push_back(nullptr);
    Configuration config;
    parseCommandLine(static_cast<int>(args.size()), argv.data(), config);
    return config;
}

// A single positional argument fills only slot 0. Every other field keeps its default, and this
// test lists those defaults in full.
TEST(Parse, OneTeamFileLeavesTheOtherThreeOnTheDefault) {
    const Configuration config = parse({"a.quf"});
    EXPECT_EQ(config.team_files[0], "a.quf");
    EXPECT_EQ(config.team_files[1], "default.quf");
    EXPECT_EQ(config.team_files[2], "default.quf");
    EXPECT_EQ(config.team_files[3], "default.quf");
    EXPECT_EQ(config.map_file, "default.qmf");
    EXPECT_EQ(config.debug_level, 0);
    EXPECT_EQ(config.screen_width, 1920);
    EXPECT_EQ(config.screen_height, 1080);
    EXPECT_EQ(config.bits_per_pixel, 32);
    EXPECT_EQ(config.enemy_files[0], "scripts/enemies/blue_skel_commands.qef");
    EXPECT_EQ(config.enemy_files[1], "scripts/enemies/red_skel_commands.qef");
    EXPECT_EQ(config.enemy_files[2], "scripts/enemies/green_eyegore_commands.qef");
}

TEST(Parse, FourTeamFiles) {
    const Configuration config = parse({"a", "b", "c", "d"});
    EXPECT_EQ(config.team_files[0], "a");
    EXPECT_EQ(config.team_files[3], "d");
}

// The value "5" sets the debug level and is also taken as team file 0. The positional files then
// start at slot 1, so "-D 5 a b c" gives the teams 5, a, b, c.
TEST(Parse, AnOptionValueCanAlsoCountAsTheFirstTeamFile) {
    const Configuration config = parse({"-D", "5", "a", "b", "c"});
    EXPECT_EQ(config.debug_level, 5);
    EXPECT_EQ(config.team_files[0], "5");
    EXPECT_EQ(config.team_files[1], "a");
    EXPECT_EQ(config.team_files[3], "c");
}

// As with -D, the value of -M is both the map file and team file 0.
TEST(Parse, TheMapOptionsValueIsAlsoTheTeamFile) {
    const Configuration config = parse({"-M", "my.qmf"});
    EXPECT_EQ(config.map_file, "my.qmf");
    EXPECT_EQ(config.team_files[0], "my.qmf");
}

// One row of the number table: the arguments, then the expected debug level, width and height.
struct NumberCase {
    std::vector<std::string> args;
    int debug_level;
    int width;
    int height;
};

class Numbers : public testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, AreReadFromTheStartOfTheValue) {
    const Configuration config = parse(GetParam().args);
    EXPECT_EQ(config.debug_level, GetParam().debug_level);
    EXPECT_EQ(config.screen_width, GetParam().width);
    EXPECT_EQ(config.screen_height, GetParam().height);
}

// A value is read only from its leading digits or sign, so "800x600" gives 800. A value without
// leading digits leaves the field as it was: "abc" keeps 1920, and in "-H x -H 700 -H y" the last
// y keeps the 700. A later option overrides an earlier one (-D 3 then --debug 7 gives 7).
// "--heightx" still sets the height.
INSTANTIATE_TEST_SUITE_P(
    Parse, Numbers,
    testing::Values(NumberCase{{"-W", "abc", "t.quf"}, 0, 1920, 1080},
                    NumberCase{{"-W", "800x600", "t.quf"}, 0, 800, 1080},
                    NumberCase{{"-D", "-1", "t.quf"}, -1, 1920, 1080},
                    NumberCase{{"--heightx", "600", "t.quf"}, 0, 1920, 600},
                    NumberCase{{"--width", "1024", "--height", "768", "t.quf"}, 0, 1024, 768},
                    NumberCase{{"-D", "3", "--debug", "7", "t.quf"}, 7, 1920, 1080},
                    NumberCase{{"-H", "x", "-H", "700", "-H", "y", "t.quf"}, 0, 1920, 700}));

// Level 5 sits just below the threshold at which printConfig writes anything.
TEST(PrintConfig, PrintsNothingBelowLevelSix) {
    const InProcessGame made({"-D", "5", "team.quf"});
    testing::internal::CaptureStdout();
    made->printConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// File names are right-aligned in a fixed column, and a name longer than the column, like this map
// name, is printed whole.
TEST(PrintConfig, PrintsEveryFieldFromLevelSix) {
    const InProcessGame made(
        {"-D", "6", "-M", "a_rather_long_map_name.qmf", "t1.quf", "t2.quf", "t3.quf", "t4.quf"});
    testing::internal::CaptureStdout();
    made->printConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nCurrent configuration information:\n"
              "\tDebug level:           6\n"
              "\tScreen pixel width:  1920\n"
              "\tScreen pixel height: 1080\n"
              "\tTeam 0 file name:           t1.quf\n"
              "\tTeam 1 file name:           t2.quf\n"
              "\tTeam 2 file name:           t3.quf\n"
              "\tTeam 3 file name:           t4.quf\n"
              "\tMap file name: a_rather_long_map_name.qmf\n"
              "\n");
}

// One exit case: the code passed to errorExit, the name, which may be null, and the full text
// expected on standard error.
struct ExitCase {
    unsigned code;
    const char* name;
    const char* expected;
};

class ErrorExitMessages : public testing::TestWithParam<ExitCase> {};

// EXPECT_EXIT runs errorExit in a child process and checks the exit status and the whole of
// standard error against the expected text.
TEST_P(ErrorExitMessages, WritesTheMessageAndTheExitLineAndEndsWithTheCode) {
    const ExitCase& c = GetParam();
    EXPECT_EXIT(errorExit(c.code, c.name), testing::ExitedWithCode(static_cast<int>(c.code)),
                testing::Eq(std::string(c.expected)));
}

// Code 1 prints the usage and ignores the name. Codes 10 and 11 report a problem in the name, 20
// to 23 a missing file, and 31 to 33 an invalid one. Code 60 with a null name says "command line".
// Any other code, 0 and 5 included, prints "undefined error" but still exits with that code.
INSTANTIATE_TEST_SUITE_P(
    ErrorExit, ErrorExitMessages,
    testing::Values(
        ExitCase{1, nullptr,
                 "\nUsage: quillmarsh [-W <n>] [-H <n>] [-D <n>] [-M <file>] <file1> "
                 "[<file2> <file3> <file4>]\nquillmarsh exited with error code 1\n"},
        ExitCase{10, "audio/x.ogg",
                 "\nError: audio problem in audio/x.ogg\nquillmarsh exited with error code 10\n"},
        ExitCase{11, ":7",
                 "\nError: display problem in :7\nquillmarsh exited with error code 11\n"},
        ExitCase{20, "sprites/fonts.png",
                 "\nError: sprites/fonts.png texture file not found\n"
                 "quillmarsh exited with error code 20\n"},
        ExitCase{21, "a.quf",
                 "\nError: a.quf player file not found\nquillmarsh exited with error code 21\n"},
        ExitCase{22, "m.qmf",
                 "\nError: m.qmf map file not found\nquillmarsh exited with error code 22\n"},
        ExitCase{23, "room007.qrf",
                 "\nError: room007.qrf room file not found\nquillmarsh exited with error code 23\n"},
        ExitCase{31, "a.quf",
                 "\nError: a.quf player file is invalid\nquillmarsh exited with error code 31\n"},
        ExitCase{32, "m.qmf",
                 "\nError: m.qmf map file is invalid\nquillmarsh exited with error code 32\n"},
        ExitCase{33, "room001.qrf",
                 "\nError: room001.qrf room file is invalid\nquillmarsh exited with error code 33\n"},
        ExitCase{60, "team->name",
                 "\nError: memory allocation problem in team->name\n"
                 "quillmarsh exited with error code 60\n"},
        ExitCase{60, nullptr,
                 "\nError: memory allocation problem in command line\n"
                 "quillmarsh exited with error code 60\n"},
        ExitCase{0, "x", "\nError: undefined error\nquillmarsh exited with error code 0\n"},
        ExitCase{5, "x", "\nError: undefined error\nquillmarsh exited with error code 5\n"},
        ExitCase{99, nullptr, "\nError: undefined error\nquillmarsh exited with error code 99\n"}));

// Only the ASCII capitals A to Z change. Digits, punctuation and bytes at or above 0x80 stay as
// they are.
TEST(Lowercase, TurnsOnlyAsciiCapitals) {
    char line[] = "Move L1 3, IF Not Blocked: #42 [Z] @\xc3\x84\xff";
    lowercase(line);
    EXPECT_STREQ(line, "move l1 3, if not blocked: #42 [z] @\xc3\x84\xff");
}

// An empty line holds only its terminator and must come back unchanged.
TEST(Lowercase, LeavesAnEmptyLineEmpty) {
    char line[] = "";
    lowercase(line);
    EXPECT_STREQ(line, "");
}

}  // namespace
