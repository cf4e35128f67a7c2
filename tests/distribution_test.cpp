// The distribution of a team file's commands to its links, and the command table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scripts/distribution.h"
#include "scripts/vocabulary.h"
#include "support/command_file_fixture.h"

namespace {

using Distribution = CompiledTeamFile;

// The command codes of a list, in order.
std::vector<int> codes(const std::vector<Command>& commands) {
    // Collects only the cmd field of each command, in order, so a comparison checks both which
    // commands there are and their sequence.
    std::vector<int> out;
    for (const Command& command : commands) out.push_back(command.cmd);
    return out;
}

// links[i] is link l(i+1). The archer l2 receives the attack as cmd_shoot, while the team's own
// list keeps the cmd_attack as written, and l1 receives nothing.
TEST_F(Distribution, AnAttackGoesToTheNamedLinkAsItsOwnKindOfAttack) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nattack l2\n");
    EXPECT_EQ(codes(team.links[0].commands), std::vector<int>{});
    EXPECT_EQ(codes(team.links[1].commands), std::vector<int>{cmd_shoot});
    EXPECT_EQ(codes(team.commands), std::vector<int>{cmd_attack});
}

TEST_F(Distribution, ALabelledCommandLeavesAPlaceholderWithOtherLinks) {
    const Team& team = compile("select l1 regular\nselect l2 archer\ntop: attack l2\n");
    ASSERT_EQ(team.links[0].commands.size(), 1u);
    const Command& held = team.links[0].commands[0];
    EXPECT_EQ(held.cmd, cmd_skip);
    EXPECT_EQ(held.has_label, 1);
    EXPECT_EQ(std::string(held.label), "top");
    EXPECT_EQ(held.link, 1);  // the link that holds it
    EXPECT_EQ(held.has_pred, 0);
    EXPECT_EQ(held.pred, 0);
    EXPECT_EQ(held.has_link, 0);
    EXPECT_EQ(held.line, 0u);
    EXPECT_EQ(held.opts[0], 0);
    ASSERT_EQ(team.links[1].commands.size(), 1u);
    EXPECT_EQ(team.links[1].commands[0].cmd, cmd_shoot);
    EXPECT_EQ(std::string(team.links[1].commands[0].label), "top");
    EXPECT_EQ(team.links[1].commands[0].line, 3u);
}

// The navi l1 appears only in the condition and gets a skip. Apart from the code, the skip copies
// the command's condition, condition link 1 and target link 2.
TEST_F(Distribution, ANaviNamedByTheConditionGetsASkip) {
    const Team& team = compile("select l1 navi\nselect l2 regular\nif l1.hit, attack l2\n");
    ASSERT_EQ(team.links[0].commands.size(), 1u);
    const Command& navi = team.links[0].commands[0];
    EXPECT_EQ(navi.cmd, cmd_skip);
    EXPECT_EQ(navi.pred, Condition::hit);  // everything but the code is the command's own
    EXPECT_EQ(navi.pred_link, 1);
    EXPECT_EQ(navi.link, 2);
    EXPECT_EQ(codes(team.links[1].commands), std::vector<int>{cmd_attack});
}

// A plain shoot turns into each link's own attack: cmd_throw for the bomb and cmd_warhammer for
// the heavy. The team's list keeps both commands as cmd_shoot.
TEST_F(Distribution, BombAndHeavyLinksShootTheirOwnWay) {
    const Team& team = compile("select l1 bomb\nselect l2 heavy\nshoot l1\nshoot l2\n");
    EXPECT_EQ(codes(team.links[0].commands), std::vector<int>{cmd_throw});
    EXPECT_EQ(codes(team.links[1].commands), std::vector<int>{cmd_warhammer});
    EXPECT_EQ(codes(team.commands), (std::vector<int>{cmd_shoot, cmd_shoot}));
}

// The attack word is ignored and each link kind chooses its own: regular gives attack, archer
// shoot, heavy warhammer, bomb throw and navi skip. So "warhammer l1" on the regular link becomes
// cmd_attack.
TEST_F(Distribution, EveryAttackWordBecomesTheAttackOfEachKind) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nselect l3 heavy\n"
                               "select l4 bomb\nselect l5 navi\n"
                               "if hit, warhammer l1\nif hit, throw l2\nif hit, attack l3\n"
                               "if hit, shoot l4\nif hit, attack l5\n");
    EXPECT_EQ(codes(team.links[0].commands), std::vector<int>{cmd_attack});
    EXPECT_EQ(codes(team.links[1].commands), std::vector<int>{cmd_shoot});
    EXPECT_EQ(codes(team.links[2].commands), std::vector<int>{cmd_warhammer});
    EXPECT_EQ(codes(team.links[3].commands), std::vector<int>{cmd_throw});
    EXPECT_EQ(codes(team.links[4].commands), std::vector<int>{cmd_skip});
}

// Only attack words are rewritten for a navi. Moving, turning, waiting and activating reach it as
// they are.
TEST_F(Distribution, OtherCommandsReachANaviUnchanged) {
    const Team& team = compile("select l1 navi\nmove l1 2\nleft l1\nwait l1\nactivate l1\n");
    EXPECT_EQ(codes(team.links[0].commands),
              (std::vector<int>{cmd_move, cmd_left, cmd_wait, cmd_activate}));
}

// Traced: l1 gets wait, a skip holding top, then goto. l2 gets a skip holding top, then goto. l3
// gets its labelled wait, then goto. In the team's list top is index 1, but each link's goto keeps
// opts[0] at 0 and its target name, while goto_places, which runs parallel to the link's commands,
// holds top's index in that link's own list: 1, 0 and 0.
TEST_F(Distribution, AGotoGoesToEveryLinkHolding0WithItsPlaceKeptBesideEachList) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nselect l3 heavy\n"
                               "wait l1\ntop: wait l3\ngoto top\n");
    EXPECT_EQ(codes(team.links[0].commands), (std::vector<int>{cmd_wait, cmd_skip, cmd_goto}));
    EXPECT_EQ(codes(team.links[1].commands), (std::vector<int>{cmd_skip, cmd_goto}));
    EXPECT_EQ(codes(team.links[2].commands), (std::vector<int>{cmd_wait, cmd_goto}));
    EXPECT_EQ(team.commands[2].opts[0], 1) << "the index of top in the team's list";
    const uint16_t places[] = {1, 0, 0};  // of "top" in each link's own list
    for (std::size_t l = 0; l < team.links.size(); ++l) {
        const Link& link = team.links[l];
        const Command& jump = link.commands.back();
        EXPECT_EQ(jump.opts[0], 0) << link.id;
        EXPECT_EQ(std::string(jump.target), "top") << link.id;
        ASSERT_EQ(link.goto_places.size(), link.commands.size()) << link.id;
        EXPECT_EQ(link.goto_places.back(), places[l]) << link.id;
    }
}

// The goto goes only to l2, the link its condition names. l3 still gets a skip so that it holds
// the label top.
TEST_F(Distribution, AGotoUnderALinksConditionGoesToThatLinkOnly) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nselect l3 heavy\n"
                               "top: wait l1\nif l2.blocked, goto top\n");
    EXPECT_EQ(codes(team.links[0].commands), std::vector<int>{cmd_wait});
    EXPECT_EQ(codes(team.links[1].commands), (std::vector<int>{cmd_skip, cmd_goto}));
    EXPECT_EQ(codes(team.links[2].commands), std::vector<int>{cmd_skip});
}

// A command is delivered both to its own link and to the link its condition names.
TEST_F(Distribution, ACommandWhoseConditionNamesAnotherLinkGoesToBoth) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nif l2.hit, left l1\n");
    EXPECT_EQ(codes(team.links[0].commands), std::vector<int>{cmd_left});
    EXPECT_EQ(codes(team.links[1].commands), std::vector<int>{cmd_left});
}

// Labels reach every link in file order. l1 holds a (wait), b (skip) and c (left), which is 3
// commands. l2 holds a (skip), b (wait), the unlabelled wait and c (skip), which is 4.
TEST_F(Distribution, EveryLinksListHoldsEveryLabelInFileOrder) {
    const Team& team = compile("select l1 regular\nselect l2 archer\n"
                               "a: wait l1\nb: wait l2\nwait l2\nc: left l1\n");
    for (const Link& link : team.links) {
        std::string labels;
        for (const Command& command : link.commands) labels += command.label;
        EXPECT_EQ(labels, "abc") << link.id;
    }
    EXPECT_EQ(team.links[0].commands.size(), 3u);
    EXPECT_EQ(team.links[1].commands.size(), 4u);
}

// A link that no command names ends with an empty list, yet link_count still counts it.
TEST_F(Distribution, ALinkThatNoCommandNamesGetsNothing) {
    const Team& team = compile("select l1 regular\nselect l2 archer\nmove l1 3\nleft l1\n");
    EXPECT_TRUE(team.links[1].commands.empty());
    EXPECT_EQ(team.link_count, 2);
}

// ---------------------------------------------------------------------------------------
// The command table.

const std::string table_head =
    "\nCommands are as follows: \n"
    "   ID    | LINE |   LABEL   | IF? | NOT? |   PRED   |   CMD   | LINK | OPTS  \n";

TEST_F(Distribution, TheTablePrintsEveryCommandAboveDebugLevel50) {
    dir_.write("t.quf", "# the first command is at line 5\n"
                        "select l1 regular\nselect l2 archer\n\n"
                        "loop: if not l2.blocked, move l1 3\n"
                        "goto loop\n"
                        "if hit, attack l2\n");
    dir_.write("e.quf", "");
    InProcessGame compiled(dir_.path(), {"-D", "51", "t.quf", "e.quf", "e.quf", "e.quf"});
    testing::internal::CaptureStdout();
    compiled->compileTeamFiles();
    // Flushes the output still buffered in stdout so that it reaches the capture before it is
    // read.
    std::fflush(stdout);
    const std::string empty_team = "\n\nCompiling team file e.quf\n" + table_head + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\nCompiling team file t.quf\n" + table_head +
                  "cmd-000: |    5 |      loop |   2 |  yes |  blocked |    move |    1 | [3, 0]\n"
                  "cmd-001: |    6 |      none |  no |   no |   always |    goto |    0 | [0, 0]\n"
                  "cmd-002: |    7 |      none | yes |   no |      hit |  attack |    2 | [0, 0]\n"
                  "\n" +
                  empty_team + empty_team + empty_team);
}

// With no commands the table is just the header and a blank line. finishTeamFile also sets
// link_count from the two links.
TEST(CommandTable, ATeamWithoutCommandsPrintsTitleAndHeaderAtLevel51) {
    Team team;
    team.links.emplace_back(LinkType::regular, 1, 0, 1, 1);
    team.links.emplace_back(LinkType::archer, 2, 0, 1, 1);
    testing::internal::CaptureStdout();
    finishTeamFile(team, "t.quf", 51);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), table_head + "\n");
    EXPECT_EQ(team.link_count, 2);
}

// The table prints only above level 50, so 50 itself prints nothing.
TEST(CommandTable, NothingPrintsAtLevel50) {
    Team team;
    testing::internal::CaptureStdout();
    finishTeamFile(team, "t.quf", 50);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(CommandTable, ShowsTheLinkOfAConditionAndLongLabelsWhole) {
    Command command;
    command.has_label = 1;
    std::strcpy(command.label, "abcdefghijklmnop");
    command.has_pred = 1;
    command.pred_has_link = 1;
    command.pred_link = 12;
    command.pred = Condition::pushable;
    command.cmd = cmd_warhammer;
    command.link = 300;
    command.line = 1234;
    testing::internal::CaptureStdout();
    printCommandTable({command});
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              table_head +
                  "cmd-000: |  1234 | abcdefghijklmnop |  12 |   no | pushable | warhammer |  300 | "
                  "[0, 0]\n\n");
}

}  // namespace
