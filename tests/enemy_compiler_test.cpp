// The enemy-file compiler: the reduced operand forms, the goto and label checks, and every
// way an enemy command file is rejected.
#include <gtest/gtest.h>

#include <string>

#include "scripts/vocabulary.h"
#include "support/case_name.h"
#include "support/command_file_fixture.h"

namespace {

// The three enemy files in kind order. Their scripts fill enemy_scripts slots 0, 1 and 2.
const std::string blue_file = "scripts/enemies/blue_skel_commands.qef";
const std::string red_file = "scripts/enemies/red_skel_commands.qef";
const std::string green_file = "scripts/enemies/green_eyegore_commands.qef";

// ---------------------------------------------------------------------------------------
// Compiled enemy files, in-process.

class CompiledEnemies : public testing::Test {
protected:
    // Writes the red skeletons' file and compiles all three after the four team files.
    Game& compile(const std::string& red_content) {
        // Only the red file is rewritten on each call. The blue and green files keep what the
        // directory already holds.
        dir_.write(red_file, red_content);
        // The previous game is destroyed before the next one is built, so two games never exist at
        // the same time.
        game_.reset();
        // The team files are compiled before the enemy files, in the same order the game uses. The
        // returned reference lives as long as game_.
        game_ = std::make_unique<InProcessGame>(dir_.path(), std::vector<std::string>{"default.quf"});
        (*game_)->compileTeamFiles();
        (*game_)->compileEnemyFiles();
        return **game_;
    }

    // The directory of command files the compiled games read.
    CommandFileDir dir_;
    // The current game; the reference that compile returns points into it.
    std::unique_ptr<InProcessGame> game_;
};

// There are four script slots but only three files, so slot 3 stays empty.
TEST_F(CompiledEnemies, EachFileFillsTheScriptOfItsKind) {
    dir_.write(blue_file, "left\n");
    dir_.write(green_file, "shoot\nshoot\n");
    const Game& compiled = compile("wait\nright\nwait\n");
    ASSERT_EQ(compiled.enemy_scripts.size(), 4u);
    EXPECT_EQ(compiled.enemy_scripts[0].size(), 1u);
    EXPECT_EQ(compiled.enemy_scripts[1].size(), 3u);
    EXPECT_EQ(compiled.enemy_scripts[2].size(), 2u);
    EXPECT_TRUE(compiled.enemy_scripts[3].empty());
}

TEST_F(CompiledEnemies, CommandsTakeTheShortOperands) {
    const auto& script = compile("# a patrol\n"
                                 "top: walk 5\n"
                                 "if blocked, left\n"
                                 "pause\n"
                                 "if not hit, shoot\n"
                                 "attack l1\n"
                                 "swing\n"
                                 "goto top\n")
                             .enemy_scripts[1];
    ASSERT_EQ(script.size(), 7u);
    EXPECT_EQ(script[0].cmd, cmd_move);
    EXPECT_EQ(script[0].opts[0], 5);
    EXPECT_EQ(std::string(script[0].label), "top");
    EXPECT_EQ(script[0].line, 2u);
    EXPECT_EQ(script[1].cmd, cmd_left);
    EXPECT_EQ(script[1].pred, Condition::blocked);
    EXPECT_EQ(script[2].cmd, cmd_wait);
    EXPECT_EQ(script[3].cmd, cmd_shoot);
    EXPECT_EQ(script[3].negate, 1);
    EXPECT_EQ(script[4].cmd, cmd_attack);  // what follows the word is ignored
    EXPECT_EQ(script[5].cmd, cmd_attack);  // a swing is an attack
    EXPECT_EQ(script[6].cmd, cmd_goto);
    EXPECT_EQ(std::string(script[6].target), "top");
    EXPECT_EQ(script[6].opts[0], 0);
    for (const Command& command : script) {
        EXPECT_EQ(command.has_link, 0);
        EXPECT_EQ(command.link, 0);
        EXPECT_EQ(command.opts[1], 0);
    }
}

// l7 names no link, yet the condition link is stored as written, since it is never resolved.
TEST_F(CompiledEnemies, AConditionLinkIsKeptButNeverLookedUp) {
    const auto& script = compile("if l7.hit, attack\n").enemy_scripts[1];
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0].pred_has_link, 1);
    EXPECT_EQ(script[0].pred_link, 7);
    EXPECT_EQ(script[0].has_link, 0);
}

// back is the third command, so the goto stores index 2.
TEST_F(CompiledEnemies, AGotoStoresTheIndexOfItsTarget) {
    const auto& script = compile("wait\nleft\nback: right\nwait\ngoto back\n").enemy_scripts[1];
    ASSERT_EQ(script.size(), 5u);
    EXPECT_EQ(script[4].opts[0], 2);
}

// The empty blue file and the comment-only red file both give empty scripts. Green keeps the
// fixture's single command.
TEST_F(CompiledEnemies, AnEmptyOrCommentOnlyFileGivesAnEmptyScript) {
    dir_.write(blue_file, "");
    const Game& compiled = compile("# nothing\n# to do\n\n");
    EXPECT_TRUE(compiled.enemy_scripts[0].empty());
    EXPECT_TRUE(compiled.enemy_scripts[1].empty());
    EXPECT_EQ(compiled.enemy_scripts[2].size(), 1u);
}

// 65535 waits plus the goto make 65536 commands, and the goto's opts[0] of 65535 is the largest
// index 16 bits can hold.
TEST_F(CompiledEnemies, AScriptMayHoldAsManyCommandsAsAnEnemysPcCanIndex) {
    const Game& compiled = compile(repeatedLine("wait\n", 65535) + "top: goto top\n");
    ASSERT_EQ(compiled.enemy_scripts[1].size(), 65536u);
    EXPECT_EQ(compiled.enemy_scripts[1].back().opts[0], 65535);
}

// The capture surrounds only compileEnemyFiles, so the team files' progress lines are left out.
// Each enemy file gets a heading at level 2.
TEST_F(CompiledEnemies, ProgressLinesPrintAboveDebugLevelOne) {
    dir_.write(red_file, "wait\n");
    InProcessGame compiled(dir_.path(), {"-D", "2", "default.quf"});
    compiled->compileTeamFiles();
    testing::internal::CaptureStdout();
    compiled->compileEnemyFiles();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\nCompiling enemy file " + blue_file +
                                                          "\n\n\nCompiling enemy file " + red_file +
                                                          "\n\n\nCompiling enemy file " +
                                                          green_file + "\n");
}

// ---------------------------------------------------------------------------------------
// Rejected enemy files: the program run with valid team files.

struct Rejection {
    // A case name, used for the test name.
    const char* name;     // names the case
    // Replaces the fixture's red file.
    std::string content;  // the red skeletons' file
    // The line number the error message reports.
    int line;             // the line reported
    // The exact detail text, indentation included.
    std::string detail;   // the detail line printed after "Error compiling"
};

class RejectedEnemyFile : public testing::TestWithParam<Rejection> {};

// A rejected file exits with 31. Standard output ends with the map output, the error line and its
// detail, and standard error names the red file.
TEST_P(RejectedEnemyFile, PrintsTheLineAndItsDetailAndNamesTheEnemyFile) {
    const Rejection& rejection = GetParam();
    CommandFileDir dir;
    dir.write(red_file, rejection.content);
    const RunResult result = runGame({"default.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    EXPECT_EQ(result.out, minimal_map_output + "Error compiling " + red_file + ", line " +
                              std::to_string(rejection.line) + "\n" + rejection.detail);
    EXPECT_EQ(result.err, exitMessage(red_file, 31));
}

INSTANTIATE_TEST_SUITE_P(
    EnemyFiles, RejectedEnemyFile,
    testing::Values(
        Rejection{"Throw", "wait\nthrow\n", 2, "  invalid command options of throw\n"},
        Rejection{"Warhammer", "warhammer\n", 1, "  invalid command options of warhammer\n"},
        Rejection{"Skip", "skip\n", 1, "  invalid command options of skip\n"},
        Rejection{"Selection", "select l1 regular\n", 1,
                  "  invalid command options of select l1 regular\n"},
        Rejection{"MoveWithoutRounds", "move\n", 1, "  invalid command options of move\n"},
        Rejection{"MoveWithALink", "move l1 3\n", 1, "  invalid command options of move l1 3\n"},
        Rejection{"GotoWithoutTarget", "goto\n", 1, "  invalid command options of goto\n"},
        Rejection{"UnknownCommand", "# one\n\ndance\n", 3, "  invalid command of dance\n"},
        Rejection{"UnknownCondition", "if sleepy, wait\n", 1, "  invalid condition of sleepy\n"},
        Rejection{"MissingLabel", "wait\ngoto nowhere\n", 2, "  goto target of nowhere not found\n"},
        // Every goto of the file is checked before any label.
        Rejection{"GotoBeforeDuplicateLabel", "a: wait\na: left\nright\ngoto nowhere\n", 4,
                  "  goto target of nowhere not found\n"},
        Rejection{"DuplicateLabel", "a: wait\nb: left\na: right\ngoto a\n", 3,
                  "  duplicate command label of a\n"},
        // The label whose first occurrence is earliest, at its second occurrence.
        Rejection{"EarliestLabelAtItsSecondOccurrence", "a: wait\nb: left\nb: right\na: wait\n", 4,
                  "  duplicate command label of a\n"},
        Rejection{"LabelsEqualInSixteenCharactersAreOne",
                  "abcdefghijklmnop1: wait\nabcdefghijklmnop2: left\n", 2,
                  "  duplicate command label of abcdefghijklmnop\n"},
        Rejection{"LabelsPartingAtTheSixteenthCharacterAreTwo",
                  "abcdefghijklmnop: wait\nabcdefghijklmnoq: left\nz: wait\nz: left\n", 4,
                  "  duplicate command label of z\n"},
        Rejection{"LabelsBeforeScriptLength", ownLabels("wait\n", 65537) + "c5: left\n", 65538,
                  "  duplicate command label of c5\n"},
        // The interpreter indexes a script with 16 bits; the line is that of the first command
        // beyond the limit, and the goto and label checks come first.
        Rejection{"ScriptOneCommandTooLong", "# the patrol\n" + repeatedLine("wait\n", 65537),
                  65538, "  command list is too long - an enemy runs at most 65536 commands\n"},
        Rejection{"ScriptOfOwnLabelsOneCommandTooLong", ownLabels("wait\n", 65537), 65537,
                  "  command list is too long - an enemy runs at most 65536 commands\n"},
        Rejection{"GotoBeforeScriptLength", repeatedLine("wait\n", 65537) + "goto nowhere\n",
                  65538, "  goto target of nowhere not found\n"}),
    CaseName());

// The missing green file still prints its heading before the exit with 21, so all three headings
// end the output.
TEST(EnemyFiles, AMissingFileExitsWith21AfterTheFilesBeforeIt) {
    CommandFileDir dir;
    dir.remove(green_file);
    const RunResult result = runGame({"-D", "2", "default.quf"}, dir.path());
    EXPECT_EQ(result.status, 21);
    const std::string tail = "\n\nCompiling enemy file " + blue_file +
                             "\n\n\nCompiling enemy file " + red_file +
                             "\n\n\nCompiling enemy file " + green_file + "\n";
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
    EXPECT_EQ(result.err, exitMessage(green_file, 21));
}

// Both blue and red are broken, but blue comes first in kind order and is the one reported.
TEST(EnemyFiles, TheFirstBrokenFileInKindOrderIsReported) {
    CommandFileDir dir;
    dir.write(blue_file, "throw\n");
    dir.write(red_file, "dance\n");
    const RunResult result = runGame({"default.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    EXPECT_EQ(result.err, exitMessage(blue_file, 31));
}

}  // namespace
