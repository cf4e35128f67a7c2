// The team-file compiler: line reading, selection lines, the command line grammar and its
// operands, the team name, and every way a team file is rejected.
#include <gtest/gtest.h>

#include <string>

#include "scripts/vocabulary.h"
#include "support/case_name.h"
#include "support/command_file_fixture.h"

namespace {

// ---------------------------------------------------------------------------------------
// Rejected team files: the program run on one team file, the other three the default.

struct Rejection {
    const char* name;     // names the case
    std::string content;  // the team file t.quf
    int line;             // the line reported
    std::string detail;   // the detail line printed after "Error compiling"
};

// Each case runs the game as a program of its own in a fresh directory, so a rejection is seen
// only through the exit status and the two output streams.
class RejectedTeamFile : public testing::TestWithParam<Rejection> {};

// The whole of stdout is compared, so nothing may be printed between the map's output and the
// error header, and the detail line must end the output.
TEST_P(RejectedTeamFile, PrintsTheLineAndItsDetailAndExitsWith31) {
    const Rejection& rejection = GetParam();
    CommandFileDir dir;
    dir.write("t.quf", rejection.content);
    // Only t.quf is named, so only t.quf can be at fault, and every case must end with status 31.
    const RunResult result = runGame({"t.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    // The expected stdout joins three parts: the map's own output, the header naming the file and
    // line, then the detail with its two-blank indent and final newline. No progress lines appear
    // at the default debug level.
    EXPECT_EQ(result.out, minimal_map_output + "Error compiling t.quf, line " +
                              std::to_string(rejection.line) + "\n" + rejection.detail);
    EXPECT_EQ(result.err, exitMessage("t.quf", 31));
}

const std::string long_selection = "select l1 regular" + std::string(255 - 17, ' ');
// Shared by every case whose link list passes the limit. It names link1 even when the command that
// overflows the list belongs to link2's line.
const std::string list_too_long =
    "  command list of link1 is too long - a link runs at most 65536 commands\n";

// These faults are found while a line is read. The reported line is that line itself, counting
// comment and blank lines. The detail quotes the text as the reader left it: lowered, with any
// remark cut off and with a carriage return kept.
INSTANTIATE_TEST_SUITE_P(
    WhileReading, RejectedTeamFile,
    testing::Values(
        Rejection{"CommentsCountAsLines", "# one\n# two\nbogus l1\n", 3,
                  "  invalid command of bogus l1\n"},
        Rejection{"ABlankBeforeTheHashIsNoComment", "  # text\n", 1,
                  "  invalid command of # text\n"},
        Rejection{"ALineOfBlanksIsAnEmptyCommand", "select l1 regular\n   \n", 2,
                  "  invalid command of \n"},
        Rejection{"SelectionAfterACommand",
                  "select l1 regular\nmove l1 3\n# fine\nselect l2 archer\n", 4,
                  "  cannot select links at run-time\n"},
        Rejection{"KindComparedWhole", "select l1 archers\n", 1, "  invalid link type\n"},
        Rejection{"LinkNumberSelectedTwice", "select l1 regular\nbuy l1 heavy\n", 2,
                  "  duplicate link ID - link1 was already selected\n"},
        Rejection{"SelectionWordMustBeExact", "selection l1 regular\n", 1,
                  "  invalid command options of selection l1 regular\n"},
        Rejection{"SelectionWithoutKindIsASelectCommand", "select l1\n", 1,
                  "  invalid command options of select l1\n"},
        Rejection{"ColonInARemarkMakesALabel", "select l1 regular\nmove l1 3\tnote: x\n", 2,
                  "  invalid command of x\n"},
        Rejection{"LabelAlone", "top:\n", 1, "  invalid command of top:\n"},
        Rejection{"GotoWordLabelAlone", "loop:\n", 1, "  invalid command options of loop:\n"},
        Rejection{"BlankBeforeTheComma", "select l1 regular\nif blocked , move l1 3\n", 2,
                  "  invalid condition of blocked \n"},
        Rejection{"ConditionWithoutComma", "if blocked move l1 3\n", 1,
                  "  invalid command of if blocked move l1 3\n"},
        Rejection{"UnknownConditionOfALink", "if l1.sleepy, move l1 3\n", 1,
                  "  invalid condition of sleepy\n"},
        Rejection{"MoveWithoutRounds", "move l1\n", 1, "  invalid command options of move l1\n"},
        Rejection{"LinkWithoutTheLetterL", "attack 1\n", 1, "  invalid command options of attack 1\n"},
        Rejection{"GotoWithoutTarget", "goto\n", 1, "  invalid command options of goto\n"},
        Rejection{"SkipIsNoCommand", "skip l1\n", 1, "  invalid command options of skip l1\n"},
        Rejection{"NextIsNoCommand", "next l1\n", 1, "  invalid command options of next l1\n"},
        Rejection{"UpperCaseIsLowered", "SELECT L1 REGULAR\nMOVE L1\n", 2,
                  "  invalid command options of move l1\n"},
        // The carriage return is part of the command text that the message quotes.
        Rejection{"CrlfLines", "select l1 regular\r\n\r\nmove l1\r\n", 3,
                  "  invalid command options of move l1\r\n"},
        Rejection{"LongLineIsReadAsTwo", long_selection + std::string(45, 'x') + "\n", 2,
                  "  invalid command of " + std::string(45, 'x') + "\n"},
        Rejection{"LineAfterALongLineHasItsOwnNumber",
                  long_selection + "\nselect l2 archer\nwave l2\n", 4,
                  "  invalid command of wave l2\n"}),
    CaseName());

// These faults are found only once the whole file is read, in passes. The first pass checks link
// and goto targets in file order, the second duplicate labels compared on their first 16
// characters, the third list lengths. A later pass reports only when every earlier pass found
// nothing, even when its own fault lies on an earlier line. Among duplicate labels, the label
// whose first occurrence is earliest is reported, at its second occurrence.
INSTANTIATE_TEST_SUITE_P(
    AtTheEndOfTheFile, RejectedTeamFile,
    testing::Values(
        Rejection{"NoSuchLink", "select l1 regular\nleft l1\nright l9\n", 3,
                  "  link target of L9 not found\n"},
        Rejection{"ConditionLinkBeforeCommandLink", "if l3.hit, left l1\n", 1,
                  "  command predicate link target of link3 not found\n"},
        Rejection{"NoSuchLabel", "select l1 regular\nwait l1\ngoto nowhere\n", 3,
                  "  goto target of nowhere not found\n"},
        Rejection{"IndentedLabelIsNotFound", "select l1 regular\n  top: move l1 3\ngoto top\n", 3,
                  "  goto target of top not found\n"},
        Rejection{"LabelWithTrailingBlankIsNotFound",
                  "select l1 regular\nloop : move l1 3\ngoto loop\n", 3,
                  "  goto target of loop not found\n"},
        Rejection{"DuplicateLabelAtItsLaterLine",
                  "select l1 regular\n\na: wait l1\nb: left l1\n\n\na: right l1\ngoto a\n", 7,
                  "  duplicate command label of a\n"},
        Rejection{"EarliestDuplicatedLabelIsReported",
                  "select l1 regular\nx: wait l1\ny: wait l1\ny: left l1\nx: right l1\n", 5,
                  "  duplicate command label of x\n"},
        Rejection{"LabelsEqualInSixteenCharactersAreOne",
                  "select l1 regular\nabcdefghijklmnop1: wait l1\nabcdefghijklmnop2: left l1\n", 3,
                  "  duplicate command label of abcdefghijklmnop\n"},
        // The label whose first occurrence is earliest, at its second occurrence, even when
        // another label repeats in between.
        Rejection{"EarliestLabelAtItsSecondOccurrence",
                  "select l1 regular\na: wait l1\nb: wait l1\nb: left l1\nb: right l1\n"
                  "a: left l1\na: right l1\n",
                  6, "  duplicate command label of a\n"},
        Rejection{"SecondOccurrenceBeforeTheThird",
                  "select l1 regular\na: wait l1\nb: wait l1\na: left l1\na: right l1\n", 4,
                  "  duplicate command label of a\n"},
        Rejection{"LabelsPartingAtTheSixteenthCharacterAreTwo",
                  "select l1 regular\nabcdefghijklmnop: wait l1\nabcdefghijklmnoq: left l1\n"
                  "z: wait l1\nz: left l1\n",
                  5, "  duplicate command label of z\n"},
        // Each of the two lines leaves a placeholder in the other link's list.
        Rejection{"DuplicateOnLinesOfTwoLinks",
                  "select l1 regular\nselect l2 archer\na: wait l1\nwait l2\na: left l2\n", 5,
                  "  duplicate command label of a\n"},
        Rejection{"ManyLabelsTheLastRepeatsTheFirst",
                  "select l1 regular\n" + ownLabels("wait l1\n", 65536) + "c0: left l1\n", 65538,
                  "  duplicate command label of c0\n"},
        // Every target check of the file comes before any label check.
        Rejection{"TargetsBeforeLabels", "select l1 regular\na: wait l1\na: left l1\nright l2\n", 4,
                  "  link target of L2 not found\n"},
        Rejection{"GotoTargetBeforeLabels",
                  "select l1 regular\na: wait l1\na: left l1\ngoto nowhere\n", 4,
                  "  goto target of nowhere not found\n"},
        Rejection{"ConditionLinkBeforeLabels",
                  "select l1 regular\na: wait l1\na: left l1\nif l5.hit, wait l1\n", 4,
                  "  command predicate link target of link5 not found\n"},
        Rejection{"LaterGotoBeforeEarlierCommandLink",
                  "select l1 regular\nwait l1\nright l2\ngoto nowhere\n", 3,
                  "  link target of L2 not found\n"},
        // A link's list holds at most 65536 commands, placeholders included; the line is that
        // of the command that takes it past the limit, and every other check comes first.
        Rejection{"ListOneCommandTooLong",
                  "select l1 regular\n" + repeatedLine("wait l1\n", 65537), 65538,
                  list_too_long},
        Rejection{"ListTooLongByAPlaceholder",
                  "select l1 regular\nselect l2 regular\n" + repeatedLine("wait l1\n", 65536) +
                      "top: wait l2\nwait l2\n",
                  65539, list_too_long},
        Rejection{"ListOfOwnLabelsOneCommandTooLong",
                  "select l1 regular\n" + ownLabels("wait l1\n", 65537), 65538, list_too_long},
        Rejection{"LabelsBeforeListLength",
                  "select l1 regular\na: wait l1\n" + repeatedLine("wait l1\n", 65536) +
                      "a: left l1\n",
                  65539, "  duplicate command label of a\n"}),
    CaseName());

// A team file that cannot be opened exits with 21; stdout holds only the map's output, with no
// error header.
TEST(TeamFiles, AMissingFileExitsWith21) {
    CommandFileDir dir;
    const RunResult result = runGame({"missing.quf"}, dir.path());
    EXPECT_EQ(result.status, 21);
    EXPECT_EQ(result.out, minimal_map_output);
    EXPECT_EQ(result.err, exitMessage("missing.quf", 21));
}

// Team order follows the arguments, and one file may serve several teams. The fault in the second
// file is reported under its path exactly as given, folder included, on both streams.
TEST(TeamFiles, TheMessageNamesTheFileOfTheTeamAtFault) {
    CommandFileDir dir;
    dir.write("a.quf", "select l1 regular\nwait l1\n");
    dir.write("teams/b.quf", "select l1 regular\nwait l2\n");
    const RunResult result = runGame({"a.quf", "teams/b.quf", "a.quf", "a.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    EXPECT_EQ(result.out, minimal_map_output +
                              "Error compiling teams/b.quf, line 2\n  link target of L2 not found\n");
    EXPECT_EQ(result.err, exitMessage("teams/b.quf", 31));
}

// Only the tail is compared, since the debug level also prints lines for the map. At level 2 the
// 'Compiling team file' line follows two newlines and comes right before the error.
TEST(TeamFiles, ProgressLinesPrintAboveDebugLevelOneUpToTheFailure) {
    CommandFileDir dir;
    dir.write("t.quf", "wave l1\n");
    const RunResult result = runGame({"-D", "2", "t.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    const std::string tail = "\n\nCompiling team file t.quf\nError compiling t.quf, line 1\n"
                             "  invalid command of wave l1\n";
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
}

// The blue skeleton's enemy file is removed, yet the run still exits with 31 naming d.quf. So the
// team files are compiled, and the run stopped, before any enemy file is opened. The fourth team
// carries the fault, so three compiles of a.quf succeed first.
TEST(TeamFiles, ABrokenTeamFileStopsBeforeAnyEnemyFileIsOpened) {
    CommandFileDir dir;
    dir.remove("scripts/enemies/blue_skel_commands.qef");
    dir.write("a.quf", "select l1 regular\n");
    dir.write("d.quf", "wave l1\n");
    const RunResult result = runGame({"a.quf", "a.quf", "a.quf", "d.quf"}, dir.path());
    EXPECT_EQ(result.status, 31);
    EXPECT_EQ(result.err, exitMessage("d.quf", 31));
}

// ---------------------------------------------------------------------------------------
// Compiled team files, in-process.

using CompiledTeams = CompiledTeamFile;

// Empty text gives team 0 with nothing in it: no links, no commands and a link count of zero.
TEST_F(CompiledTeams, AnEmptyFileGivesNoLinksAndNoCommands) {
    const Team& team = compile("");
    EXPECT_TRUE(team.links.empty());
    EXPECT_TRUE(team.commands.empty());
    EXPECT_EQ(team.link_count, 0);
}

// The last line needs no newline. A selection makes a live link of team 0 with its number as id,
// and it adds no command to either list.
TEST_F(CompiledTeams, ASelectionWithoutFinalNewlineMakesOneLiveLink) {
    const Team& team = compile("select l1 archer");
    ASSERT_EQ(team.links.size(), 1u);
    EXPECT_EQ(team.links[0].type, LinkType::archer);
    EXPECT_EQ(team.links[0].id, 1);
    EXPECT_EQ(team.links[0].team, 0);
    EXPECT_EQ(team.links[0].alive, 1);
    EXPECT_TRUE(team.links[0].commands.empty());
    EXPECT_TRUE(team.commands.empty());
    EXPECT_EQ(team.link_count, 1);
}

// Kinds are matched by any of several words (sniper, demo, light, big), and buy and create select
// as select does. Leading blanks and text after the kind are ignored. The other teams are compiled
// too, and team 2's single link carries team index 2.
TEST_F(CompiledTeams, LinksComeInSelectionOrderAndKnowTheirTeam) {
    compile("# kinds by any of their words\n"
            "select l7 sniper\n"
            "   buy l2 demo\n"
            "create l3 light   and then some\n"
            "select l4 big\n");
    const Team& team = (*game_)->teams[0];
    ASSERT_EQ(team.links.size(), 4u);
    EXPECT_EQ(team.links[0].id, 7);
    EXPECT_EQ(team.links[0].type, LinkType::archer);
    EXPECT_EQ(team.links[1].id, 2);
    EXPECT_EQ(team.links[1].type, LinkType::bomb);
    EXPECT_EQ(team.links[2].id, 3);
    EXPECT_EQ(team.links[2].type, LinkType::navi);
    EXPECT_EQ(team.links[3].type, LinkType::heavy);
    EXPECT_EQ(team.link_count, 4);
    const Team& other = (*game_)->teams[2];
    ASSERT_EQ(other.links.size(), 1u);
    EXPECT_EQ(other.links[0].team, 2);
}

// Compiling team files alone leaves one empty enemy script per team, four in all.
TEST_F(CompiledTeams, EachTeamFileAddsOneEmptyEnemyScript) {
    compile("select l1 regular\n");
    ASSERT_EQ((*game_)->enemy_scripts.size(), 4u);
    for (const auto& script : (*game_)->enemy_scripts) EXPECT_TRUE(script.empty());
}

// A compile that must succeed, with the length its first link's list is expected to reach.
struct ListLengthCase {
    const char* name;
    std::string content;
    std::size_t first_length;  // of the first link's list
};

class CompiledListLength : public CompiledTeams,
                           public testing::WithParamInterface<ListLengthCase> {};

// The interpreter indexes a list with 16 bits: 65536 commands, placeholders included, compile.
TEST_P(CompiledListLength, ALinkMayRunAsManyCommandsAsItsPcCanIndex) {
    // Both cases sit exactly at the limit that the rejected cases ListOneCommandTooLong and
    // ListTooLongByAPlaceholder pass by one. Placeholders count toward the length.
    const Team& team = compile(GetParam().content);
    ASSERT_FALSE(team.links.empty());
    EXPECT_EQ(team.links[0].commands.size(), GetParam().first_length);
}

// In the second case, 65535 waits of l1 plus the placeholder that the labelled 'top: wait l2'
// leaves in l1's list make 65536. The unlabelled 'wait l2' adds nothing to l1's list.
INSTANTIATE_TEST_SUITE_P(
    CompiledTeams, CompiledListLength,
    testing::Values(
        ListLengthCase{"commands", "select l1 regular\n" + repeatedLine("wait l1\n", 65536),
                       65536},
        ListLengthCase{"commands_and_a_placeholder",
                       "select l1 regular\nselect l2 regular\n" +
                           repeatedLine("wait l1\n", 65535) + "top: wait l2\nwait l2\n",
                       65536}),
    CaseName());

TEST_F(CompiledTeams, OperandsFillTheCommand) {
    const Team& team = compile("select l1 regular\n"
                               "walk l1 10 and more\n"
                               "if not blocked, left l1\n"
                               "top: if l1.hit, attack l1\tremark\n"
                               "goto top extra\n");
    ASSERT_EQ(team.commands.size(), 4u);
    const Command& move = team.commands[0];
    EXPECT_EQ(move.cmd, cmd_move);
    EXPECT_EQ(move.has_link, 1);
    EXPECT_EQ(move.link, 1);
    EXPECT_EQ(move.opts[0], 10);
    EXPECT_EQ(move.opts[1], 0);
    EXPECT_EQ(move.line, 2u);
    const Command& left = team.commands[1];
    EXPECT_EQ(left.cmd, cmd_left);
    EXPECT_EQ(left.has_pred, 1);
    EXPECT_EQ(left.negate, 1);
    EXPECT_EQ(left.pred, Condition::blocked);
    EXPECT_EQ(left.opts[0], 0);
    const Command& attack = team.commands[2];
    EXPECT_EQ(attack.cmd, cmd_attack);
    EXPECT_EQ(std::string(attack.label), "top");
    EXPECT_EQ(attack.pred_has_link, 1);
    EXPECT_EQ(attack.pred_link, 1);
    EXPECT_EQ(attack.pred, Condition::hit);
    const Command& jump = team.commands[3];
    EXPECT_EQ(jump.cmd, cmd_goto);
    EXPECT_EQ(std::string(jump.target), "top");
    EXPECT_EQ(jump.has_link, 0);
    EXPECT_EQ(jump.link, 0);
    EXPECT_EQ(jump.opts[0], 2);  // the index of its target in the team's list
}

// Labels and targets keep only their first 16 characters. So a 20-character label and a
// 23-character target that agree in those 16 still meet, and opts[0] is 0, the wait's index.
TEST_F(CompiledTeams, AGotoTargetKeepsSixteenCharactersAndFindsTheLabel) {
    const Team& team = compile("select l1 regular\n"
                               "abcdefghijklmnopqrst: wait l1\n"
                               "goto abcdefghijklmnopXYZ\n");
    ASSERT_EQ(team.commands.size(), 2u);
    EXPECT_EQ(std::string(team.commands[1].target), "abcdefghijklmnop");
    EXPECT_EQ(team.commands[1].opts[0], 0);
}

// The fields that make a compiled command, for comparing two compiles.
std::string describe(const Command& c) {
    // Every field is joined into one string, so whole lists compare with EXPECT_EQ, and a mismatch
    // prints the command and field that differ. The flags run together as digits between the bars.
    return std::string(c.label) + "|" + c.target + "|" + std::to_string(c.has_label) +
           std::to_string(c.negate) + std::to_string(c.has_pred) + std::to_string(c.pred_has_link) +
           std::to_string(c.has_link) + "|" + std::to_string(c.pred) + "|" +
           std::to_string(c.pred_link) + "|" + std::to_string(c.link) + "|" + std::to_string(c.cmd) +
           "|" + std::to_string(c.line) + "|" + std::to_string(c.opts[0]) + "," +
           std::to_string(c.opts[1]);
}

// Keeps the command order, so the comparison also checks that both spellings yield their commands
// in the same order.
std::vector<std::string> describe(const std::vector<Command>& commands) {
    std::vector<std::string> out;
    for (const Command& c : commands) out.push_back(describe(c));
    return out;
}

// A case pairing an alternative spelling with the plain text that must compile to the same
// commands.
struct Equivalent {
    const char* name;
    std::string written;
    std::string plain;
};

class SameCommands : public CompiledTeams, public testing::WithParamInterface<Equivalent> {};

// The line number is part of each description, so every pair must keep its commands on the same
// lines. The last check stops two empty results from passing as equal.
TEST_P(SameCommands, AsThePlainSpelling) {
    const std::vector<std::string> written = describe(compile(GetParam().written).commands);
    game_.reset();
    const std::vector<std::string> plain = describe(compile(GetParam().plain).commands);
    EXPECT_EQ(written, plain);
    EXPECT_FALSE(plain.empty());
}

// The pairs show that upper case is lowered, carriage returns and tab remarks are dropped, 'ifnot'
// equals 'if not', and extra operand text and indentation are ignored.
INSTANTIATE_TEST_SUITE_P(
    TeamFiles, SameCommands,
    testing::Values(
        Equivalent{"UpperCase", "SELECT L1 ARCHER\nTOP: IF NOT L1.HIT, WALK L1 3\nGOTO TOP\n",
                   "select l1 archer\ntop: if not l1.hit, walk l1 3\ngoto top\n"},
        Equivalent{"CrlfLineEnds", "select l1 archer\r\ntop: if l1.hit, walk l1 3\r\ngoto top\r\n",
                   "select l1 archer\ntop: if l1.hit, walk l1 3\ngoto top\n"},
        Equivalent{"IfNotWithoutBlank", "select l1 regular\nifnot blocked, left l1\n",
                   "select l1 regular\nif not blocked, left l1\n"},
        Equivalent{"TabRemark", "select l1 regular\nmove l1 3\tremark\n",
                   "select l1 regular\nmove l1 3\n"},
        Equivalent{"TextAfterTheLastOperand", "select l1 regular\nmove l1 3 extra\n",
                   "select l1 regular\nmove l1 3\n"},
        Equivalent{"IndentedSelection", "   select l1 regular\nmove l1 3\n",
                   "select l1 regular\nmove l1 3\n"}),
    CaseName());

// 'leading' and 'losing' begin with l but are not read as a link reference. 'leading' compiles to
// the winning condition.
TEST_F(CompiledTeams, ConditionWordsThatBeginWithLNameNoLink) {
    const Team& team = compile("select l1 regular\nif leading, left l1\nif not losing, left l1\n");
    ASSERT_EQ(team.commands.size(), 2u);
    EXPECT_EQ(team.commands[0].pred, Condition::winning);
    EXPECT_EQ(team.commands[0].pred_has_link, 0);
    EXPECT_EQ(team.commands[1].pred, Condition::losing);
    EXPECT_EQ(team.commands[1].negate, 1);
    EXPECT_EQ(team.commands[1].pred_has_link, 0);
}

// A team file path and the team name expected from it.
struct NameCase {
    const char* path;
    const char* name;
};

class TeamNames : public testing::TestWithParam<NameCase> {};

// The name is the path lowered, with its last four characters dropped whatever they are: 'a.qu'
// gives an empty name and 'abcde' gives 'a'. Only team 0's file is named, so team 1 is named
// 'default'.
TEST_P(TeamNames, AreThePathWithoutItsExtensionLowerCased) {
    CommandFileDir dir;
    dir.write(GetParam().path, "select l1 regular\n");
    InProcessGame compiled(dir.path(), {GetParam().path});
    compiled->compileTeamFiles();
    EXPECT_EQ(compiled->teams[0].name, GetParam().name);
    EXPECT_EQ(compiled->teams[1].name, "default");
}

INSTANTIATE_TEST_SUITE_P(TeamFiles, TeamNames,
                         testing::Values(NameCase{"teams/alpha.quf", "teams/alpha"},
                                         NameCase{"Alpha.quf", "alpha"},
                                         NameCase{"TEAMS/Beta.QUF", "teams/beta"},
                                         NameCase{"a.qu", ""}, NameCase{"abcd", ""},
                                         NameCase{"abcde", "a"}));

// Copies the game's own default team file and enemy scripts into a temporary folder and compiles
// both. Team 0 must end up with links and commands, and each of the first three enemy scripts must
// be non-empty.
TEST(TeamFiles, TheGamesOwnFilesCompile) {
    TempDir dir;
    dir.copy(gameDir() + "/default.quf", "default.quf");
    dir.copy(gameDir() + "/scripts/enemies", "scripts/enemies");
    InProcessGame compiled(dir.path(), {"default.quf"});
    compiled->compileTeamFiles();
    compiled->compileEnemyFiles();
    EXPECT_FALSE(compiled->teams[0].links.empty());
    EXPECT_FALSE(compiled->teams[0].commands.empty());
    for (int e = 0; e < 3; ++e) EXPECT_FALSE(compiled->enemy_scripts[e].empty()) << e;
}

}  // namespace
