// The line reader of the map and room files: line ends, the 255-character limit, lowering,
// skipped lines and line numbers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/temp_dir.h"
#include "world/script_file.h"

namespace {

using Lines = std::vector<std::pair<int, std::string>>;  // number, text

// Each case pairs a file's whole content with the lines the reader should give back, each as its
// line number and its text.
struct ReadCase {
    const char* name;
    std::string content;
    Lines lines;
};

class LineReading : public testing::TestWithParam<ReadCase> {};

// Reading goes on until next() fails; number() counts every line of the file, skipped ones
// included, so gaps in the numbers show the skipped lines.
TEST_P(LineReading, GivesTheLinesThatAreNotSkippedWithTheirNumbers) {
    TempDir dir;
    dir.write("file.qrf", GetParam().content);
    MapRoomLines reader;
    ASSERT_TRUE(reader.open(dir.path() + "/file.qrf"));
    Lines read;
    while (reader.next()) read.emplace_back(reader.number(), reader.text());
    EXPECT_EQ(read, GetParam().lines);
}

// The reader keeps at most 255 characters of a line, so these two strings sit just at and just
// below that limit.
const std::string x255(255, 'x');
const std::string x254(254, 'x');

INSTANTIATE_TEST_SUITE_P(
    ScriptFile, LineReading,
    testing::Values(
        ReadCase{"empty_file", "", {}},
        ReadCase{"last_line_needs_no_line_end", "a\nb", {{1, "a"}, {2, "b"}}},
        ReadCase{"carriage_return_and_line_feed_end_a_line", "a\r\nb\r\n", {{1, "a"}, {2, "b"}}},
        ReadCase{"lone_carriage_return_stays_in_the_line", "a\rb\n", {{1, "a\rb"}}},
        ReadCase{"carriage_return_at_the_end_of_the_file_stays", "a\r", {{1, "a\r"}}},
        ReadCase{"skipped_lines_are_counted",
                 "#c\n\n\r\n\rab\n  \n",
                 {{5, "  "}}},
        ReadCase{"indented_comment_is_no_comment", " #c\n", {{1, " #c"}}},
        ReadCase{"lines_are_lowered", "AbC .SIZE\xc3\x89\n", {{1, "abc .size\xc3\x89"}}},
        ReadCase{"line_of_255_characters_is_whole", x255 + "\r\nb", {{1, x255}, {2, "b"}}},
        ReadCase{"line_end_after_254_characters", x254 + "\r\n", {{1, x254}}},
        ReadCase{"carriage_return_as_the_255th_character", x254 + "\r\r\n", {{1, x254 + "\r"}}},
        ReadCase{"rest_of_a_longer_line_is_dropped",
                 std::string(300, 'x') + "\n#\nb",
                 {{1, x255}, {3, "b"}}}),
    CaseName());

// A failed open leaves a reader whose first next() gives no line.
TEST(ScriptFile, MissingFileDoesNotOpen) {
    TempDir dir;
    MapRoomLines reader;
    EXPECT_FALSE(reader.open(dir.path() + "/none.qmf"));
    EXPECT_FALSE(reader.next());
}

// When matches is false, first and second are not checked.
struct SizeCase {
    const char* text;  // after the word
    bool matches;
    uint64_t first;
    uint64_t second;
};

class SizeNumbers : public testing::TestWithParam<SizeCase> {};

// A comma may only stand right after the first number, and no sign is taken. A number too big to
// hold is read as digit_scan_cap, and text after the second number is ignored.
TEST_P(SizeNumbers, AreSeparatedByWhiteSpaceOrACommaRightAfterTheFirst) {
    const SizeCase& c = GetParam();
    uint64_t first = 0;
    uint64_t second = 0;
    ASSERT_EQ(scanSizeNumbers(c.text, first, second), c.matches);
    if (c.matches) {
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFile, SizeNumbers,
    testing::Values(SizeCase{" 3 2", true, 3, 2}, SizeCase{"3 2", true, 3, 2},
                    SizeCase{" 3,2", true, 3, 2}, SizeCase{" 3, \t2 x", true, 3, 2},
                    SizeCase{" 3 ,2", false, 0, 0}, SizeCase{" 3,,2", false, 0, 0},
                    SizeCase{" 3", false, 0, 0}, SizeCase{" -3 2", false, 0, 0},
                    SizeCase{" 3 +2", false, 0, 0},
                    SizeCase{" 99999999999999999999 1", true, digit_scan_cap, 1}),
    [](const testing::TestParamInfo<SizeCase>& row) {
        // The cases have no name field, so each is named by its index.
        return "case_" + std::to_string(row.index);
    });

TEST(ScriptFile, FirstWordMustBeExactlyTheWord) {
    EXPECT_TRUE(firstWordIs(".rooms", ".rooms"));
    EXPECT_TRUE(firstWordIs("  .rooms of the map", ".rooms"));
    EXPECT_TRUE(firstWordIs(".rooms\tx", ".rooms"));
    EXPECT_FALSE(firstWordIs(".roomsx", ".rooms"));
    EXPECT_FALSE(firstWordIs(".room", ".rooms"));
    EXPECT_FALSE(firstWordIs("x .rooms", ".rooms"));
}

// Separators next to each other count as one, and no empty tokens are made. With a limit of 2, "d"
// is dropped rather than joined to "c", and a tab that is not a separator stays inside a token.
TEST(ScriptFile, TokensSplitAtRunsOfSeparatorsUpToTheLimit) {
    EXPECT_EQ(splitTokens(",,a.b  c,", " ,.", 10), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitTokens("a\tb c d", " ", 2), (std::vector<std::string>{"a\tb", "c"}));
    EXPECT_TRUE(splitTokens("   ", " ", 5).empty());
}

}  // namespace
