// The line language shared by team and enemy files: how a command line splits into label,
// condition and command text, and what the lookups then make of it.
#include <gtest/gtest.h>

#include <string>

#include "scripts/script_line.h"
#include "scripts/vocabulary.h"

namespace {

struct SplitCase {
    const char* line;
    const char* label;  // nullptr: the line has no label
    int condition;      // -1: no condition; 0: plain 'if word'; 1: 'if not word'
    int pred_link;      // 0 unless the condition is written 'if lN.word'
    const char* condition_word;
    const char* text;
};

class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesLabelConditionAndCommandText) {
    const SplitCase& expected = GetParam();
    const LineParts parts = splitCommandLine(expected.line);
    EXPECT_EQ(parts.has_label, expected.label != nullptr);
    EXPECT_EQ(std::string(parts.label), expected.label != nullptr ? expected.label : "");
    EXPECT_EQ(parts.has_pred, expected.condition >= 0);
    EXPECT_EQ(parts.negate, expected.condition == 1);
    EXPECT_EQ(parts.pred_has_link, expected.pred_link != 0);
    EXPECT_EQ(parts.pred_link, expected.pred_link);
    EXPECT_EQ(std::string(parts.condition), expected.condition_word);
    EXPECT_EQ(std::string(parts.text), expected.text);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Split,
    testing::Values(
        SplitCase{"move l1 3\n", nullptr, -1, 0, "", "move l1 3"},
        SplitCase{"   move l1 3\n", nullptr, -1, 0, "", "move l1 3"},
        SplitCase{"loop: if not l2.blocked, move l1 3\n", "loop", 1, 2, "blocked", "move l1 3"},
        SplitCase{"if l2.hit, left l1\n", nullptr, 0, 2, "hit", "left l1"},
        SplitCase{"if not blocked, left l2\n", nullptr, 1, 0, "blocked", "left l2"},
        SplitCase{"if blocked, left l2\n", nullptr, 0, 0, "blocked", "left l2"},
        // Blanks in the forms also match no blanks.
        SplitCase{"ifnot blocked, left l1\n", nullptr, 1, 0, "blocked", "left l1"},
        SplitCase{"if blocked,left l1\n", nullptr, 0, 0, "blocked", "left l1"},
        // Words that begin with l are no link number.
        SplitCase{"if leading, left l1\n", nullptr, 0, 0, "leading", "left l1"},
        SplitCase{"if not losing, left l1\n", nullptr, 1, 0, "losing", "left l1"},
        // The condition word keeps the blanks before the comma.
        SplitCase{"if blocked , move l1 3\n", nullptr, 0, 0, "blocked ", "move l1 3"},
        // Without the comma no condition form fits.
        SplitCase{"if blocked move l1 3\n", nullptr, -1, 0, "", "if blocked move l1 3"},
        SplitCase{"if blocked, \n", nullptr, -1, 0, "", "if blocked, "},
        // A tab ends the statement; a colon anywhere makes a label of what stands before it.
        SplitCase{"move l1 3\tremark\n", nullptr, -1, 0, "", "move l1 3"},
        SplitCase{"move l1 3\tnote: x\n", "move l1 3\tnote", -1, 0, "", "x"},
        SplitCase{"loop : move l1 3\n", "loop ", -1, 0, "", "move l1 3"},
        SplitCase{"  loop: move l1 3\n", "  loop", -1, 0, "", "move l1 3"},
        SplitCase{"top:\tmove l1 3\n", "top", -1, 0, "", "move l1 3"},
        // A label needs a statement on its own line.
        SplitCase{"top:\n", nullptr, -1, 0, "", "top:"},
        SplitCase{"loop:", nullptr, -1, 0, "", "loop:"},
        SplitCase{"  # text\n", nullptr, -1, 0, "", "# text"},
        SplitCase{"   \n", nullptr, -1, 0, "", ""},
        SplitCase{"", nullptr, -1, 0, "", ""},
        // A carriage return is no tab: it stays in the text, where the operand scans skip it.
        SplitCase{"move l1 3\r\n", nullptr, -1, 0, "", "move l1 3\r"},
        SplitCase{"top: if l1.hit, attack l1\r\n", "top", 0, 1, "hit", "attack l1\r"}));

TEST(ReadCommandLine, LooksUpTheConditionAndTheCommandWord) {
    const CommandLine read = readCommandLine("t.quf", 7, "loop: if not l2.obstructed, walk l1 3\n");
    const Command& command = read.command;
    EXPECT_EQ(std::string(command.label), "loop");
    EXPECT_EQ(command.has_label, 1);
    EXPECT_EQ(command.has_pred, 1);
    EXPECT_EQ(command.negate, 1);
    EXPECT_EQ(command.pred_has_link, 1);
    EXPECT_EQ(command.pred_link, 2);
    EXPECT_EQ(command.pred, Condition::blocked);
    EXPECT_EQ(command.cmd, cmd_move);
    EXPECT_EQ(command.line, 7u);
    EXPECT_EQ(std::string(read.text), "walk l1 3");
    // Operands are the compilers' business.
    EXPECT_EQ(command.has_link, 0);
    EXPECT_EQ(command.link, 0);
    EXPECT_EQ(command.opts[0], 0);
}

TEST(ReadCommandLine, WithoutAConditionThePredicateIsAlways) {
    const Command command = readCommandLine("t.quf", 1, "swing l1\n").command;
    EXPECT_EQ(command.has_pred, 0);
    EXPECT_EQ(command.pred, Condition::always);
    EXPECT_EQ(command.cmd, cmd_attack);
    EXPECT_EQ(command.has_label, 0);
    EXPECT_EQ(std::string(command.label), "");
}

TEST(ReadCommandLine, ALabelKeepsItsFirstSixteenCharacters) {
    const Command command =
        readCommandLine("t.quf", 1, "abcdefghijklmnopqrstuvwxyz: wait l1\n").command;
    EXPECT_EQ(std::string(command.label), "abcdefghijklmnop");
}

TEST(Lines, OnlyAHashACarriageReturnOrALineFeedFirstIsSkipped) {
    EXPECT_TRUE(isSkippedCommandLine("# text\n"));
    EXPECT_TRUE(isSkippedCommandLine("\r\n"));
    EXPECT_TRUE(isSkippedCommandLine("\n"));
    EXPECT_FALSE(isSkippedCommandLine("  # text\n"));
    EXPECT_FALSE(isSkippedCommandLine(" \n"));
    EXPECT_FALSE(isSkippedCommandLine("\tmove l1 3\n"));
}

}  // namespace
