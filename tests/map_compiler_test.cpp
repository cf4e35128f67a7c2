// The map-file compiler: rejected map files through the built program (exit status and both
// streams byte for byte), accepted ones compiled in-process into the game's map and status.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/error_exit.h"
#include "core/game.h"
#include "support/case_name.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/world_files.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

std::string exitLine(int code) {
    return "quillmarsh exited with error code " + std::to_string(code) + "\n";
}
// Every case pairs a missing map file with status 22, an invalid map with 32, a missing room file
// with 23 and an invalid room file with 33. The leading line feed starts the error text on a fresh
// line of standard error.
std::string mapNotFound(const std::string& name) {
    return "\nError: " + name + " map file not found\n" + exitLine(22);
}
std::string mapInvalid(const std::string& name = "default.qmf") {
    return "\nError: " + name + " map file is invalid\n" + exitLine(32);
}
std::string roomNotFound(const std::string& name) {
    return "\nError: " + name + " room file not found\n" + exitLine(23);
}
std::string roomInvalid(const std::string& name) {
    return "\nError: " + name + " room file is invalid\n" + exitLine(33);
}
// The detail that cases append after lineError ends without a line feed, while the details after
// fileError end in one; both kinds go to standard output.
std::string lineError(int line, const std::string& name = "default.qmf") {
    return "Error compiling " + name + ", line " + std::to_string(line) + "\n";
}
std::string fileError(const std::string& name = "default.qmf") {
    return "Error compiling " + name + "\n";
}

// A test name made of the letters and digits of a case's text, with its index.
std::string caseName(const std::string& text, size_t index) {
    std::string name;
    for (const char c : text) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127, which would
        // otherwise reach it as negative values.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    // The index keeps names unique: '.size 3 2' at index 0 gives size32_0 and '.size 3, 2' at
    // index 3 gives size32_3, which would otherwise collide, and gtest rejects duplicate parameter
    // names.
    return name + "_" + std::to_string(index);
}

// Computed once at static initialisation and written as room files 1 and 2 by the fixture; tests
// that need different contents overwrite those files or add their own.
const std::string room = roomFile();
// A header for a map of one room; the room rows follow.
const std::string one_room_header = ".size 1 1\n.budget 1\n.rooms\n";

// One rejected run: files are paths and contents written into the temporary directory before the
// run, args is the command line, and status, out and err must all match exactly.
struct Failure {
    const char* name;
    Files files;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

// A one-room map whose only room row is the given reference, which is rejected.
Failure invalidReference(const char* name, const std::string& reference) {
    return {name,
            {{"default.qmf", one_room_header + reference + "\n"}},
            {"t.quf"},
            32,
            "linebuf_tok is " + reference + "\n" + lineError(4) +
                "  Invalid room specification in command '" + reference + "'",
            mapInvalid()};
}

// A map file holding one line that is rejected as an unknown command, quoted as quoted.
Failure unknownCommand(const char* name, const std::string& text, const std::string& quoted) {
    // The text is written exactly as given, so it may lack a final line feed. Quoted is passed
    // separately because the program lowercases the line and keeps at most 255 of its characters
    // before quoting it.
    return {name, {{"default.qmf", text}}, {"t.quf"}, 32,
            lineError(1) + "  Unknown or unexpected command '" + quoted + "'", mapInvalid()};
}

// Parameterised over Failure; each instance launches the whole program rather than compiling
// in-process, so exits and both streams can be observed.
class MapFailure : public testing::TestWithParam<Failure> {};

TEST_P(MapFailure, PrintsItsLinesAndEndsWithItsCode) {
    const Failure& failure = GetParam();
    TempDir dir;
    // An empty file list leaves the directory empty, which is how the missing-map cases are built.
    for (const auto& [path, content] : failure.files) dir.write(path, content);
    const RunResult run = runGame(failure.args, dir.path());
    // EXPECT rather than ASSERT, so a wrong status still lets both stream mismatches be reported.
    EXPECT_EQ(run.status, failure.status);
    EXPECT_EQ(run.out, failure.out);
    EXPECT_EQ(run.err, failure.err);
}

// Longer than the 255 characters the compiler keeps of a line, so the truncated quote and the
// dropping of the remainder can both be shown.
const std::string long_line(300, 'x');

// After '.rooms', any line that is not a comment or empty is a room row, so '.budget' or '.time'
// there is rejected as a reference, and an indented '#' is not a comment. The echo is the text up
// to the first blank, so ' # note' echoes '#', while a tab-joined pair echoes as a single token.
// Sizes above 255 get the map-size message even at 65537, whereas budget 65536 and time 4294967296
// get 'Number out of range'.
INSTANTIATE_TEST_SUITE_P(
    MapFile, MapFailure,
    testing::Values(
        Failure{"missing_under_both_names", {}, {"t.quf"}, 22, "", mapNotFound("default.qmf")},
        Failure{"missing_file_at_level_one_says_nothing", {}, {"-D", "1", "t.quf"}, 22, "",
                mapNotFound("default.qmf")},
        Failure{"missing_file_above_level_one_reports_both_places",
                {},
                {"-D", "2", "t.quf"},
                22,
                "Compiling map file default.qmf\n"
                "Map file default.qmf not found in root directory, checking scripts/maps/\n",
                mapNotFound("default.qmf")},
        Failure{"empty_file_has_no_budget", {{"default.qmf", ""}}, {"t.quf"}, 32,
                fileError() + "  No budget specification\n", mapInvalid()},
        Failure{"comment_lines_only_have_no_budget",
                {{"default.qmf", "# a map\n\n#.budget 5\n"}},
                {"t.quf"},
                32,
                fileError() + "  No budget specification\n",
                mapInvalid()},
        Failure{"complete_grid_without_budget",
                {{"default.qmf", ".size 1 1\n.rooms\n1-xx\n"}, {"room001.qrf", room}},
                {"t.quf"},
                32,
                "linebuf_tok is 1-xx\n" + fileError() + "  No budget specification\n",
                mapInvalid()},
        Failure{"unknown_header_command_names_its_line",
                {{"default.qmf", "# first\n.size 1 1\nbogus line\n"}},
                {"t.quf"},
                32,
                lineError(3) + "  Unknown or unexpected command 'bogus line'",
                mapInvalid()},
        unknownCommand("quoted_line_is_lowered", "BOGUS Line\n", "bogus line"),
        unknownCommand("budget_without_number", ".budget lots\n", ".budget lots"),
        unknownCommand("blank_before_the_comma_of_size", ".size 3 ,2\n", ".size 3 ,2"),
        unknownCommand("size_with_one_number", ".size 3\n", ".size 3"),
        unknownCommand("signed_size", ".size -3 2\n", ".size -3 2"),
        unknownCommand("indented_comment_in_the_header", " # note\n", " # note"),
        unknownCommand("line_of_blanks_in_the_header", "   \n", "   "),
        unknownCommand("rooms_directive_a_room_file_uses", ".tiles\n", ".tiles"),
        unknownCommand("long_line_keeps_its_first_255_characters", long_line + "\n",
                       std::string(255, 'x')),
        Failure{"rest_of_a_long_line_is_dropped_and_numbering_goes_on",
                {{"default.qmf", "#" + long_line + "\nbogus\n"}},
                {"t.quf"},
                32,
                lineError(2) + "  Unknown or unexpected command 'bogus'",
                mapInvalid()},
        Failure{"carriage_return_before_line_feed_ends_the_line",
                {{"default.qmf", ".size 1 1\r\nbogus\r\n"}},
                {"t.quf"},
                32,
                lineError(2) + "  Unknown or unexpected command 'bogus'",
                mapInvalid()},
        Failure{"indented_comment_among_rows_is_a_room_row",
                {{"default.qmf", one_room_header + " # note\n"}},
                {"t.quf"},
                32,
                "linebuf_tok is #\n" + lineError(4) +
                    "  Invalid room specification in command ' # note'",
                mapInvalid()},
        Failure{"budget_after_size_and_rooms_is_a_room_row",
                {{"default.qmf", ".size 1 1\n.rooms\n.budget 5\n"}},
                {"t.quf"},
                32,
                "linebuf_tok is .budget\n" + lineError(3) +
                    "  Invalid room specification in command '.budget 5'",
                mapInvalid()},
        Failure{"time_after_size_and_rooms_is_a_room_row",
                {{"default.qmf", one_room_header + ".time 5\n"}},
                {"t.quf"},
                32,
                "linebuf_tok is .time\n" + lineError(4) +
                    "  Invalid room specification in command '.time 5'",
                mapInvalid()},
        Failure{"budget_after_every_row_is_a_row_too_many",
                {{"default.qmf", ".size 1 1\n.rooms\n1-xx\n.budget 5\n"}, {"room001.qrf", room}},
                {"t.quf"},
                32,
                "linebuf_tok is 1-xx\n" + lineError(4) +
                    "  Expected no more than 1 lines of rooms\n  Invalid line is '.budget 5'",
                mapInvalid()},
        Failure{"map_of_height_zero_takes_no_row",
                {{"default.qmf", ".size 1 0\n.budget 1\n.rooms\n1-xx\n"}},
                {"t.quf"},
                32,
                lineError(4) +
                    "  Expected no more than 0 lines of rooms\n  Invalid line is '1-xx'",
                mapInvalid()},
        invalidReference("reference_with_one_flag", "7-r"),
        invalidReference("reference_with_four_digits", "0007-rf"),
        invalidReference("reference_without_dash", "7rf"),
        invalidReference("reference_without_number", "-rf"),
        invalidReference("reference_with_signed_number", "+7-rf"),
        Failure{"row_with_fewer_references_than_the_width",
                {{"default.qmf", ".size 2 1\n.budget 1\n.rooms\n1-xx\n"}, {"room001.qrf", room}},
                {"t.quf"},
                32,
                "linebuf_tok is 1-xx\n" + lineError(4) +
                    "  Invalid room specification in command '1-xx'",
                mapInvalid()},
        Failure{"tab_does_not_separate_references",
                {{"default.qmf", ".size 2 1\n.budget 1\n.rooms\n1-xx\t1-xx\n"},
                 {"room001.qrf", room}},
                {"t.quf"},
                32,
                "linebuf_tok is 1-xx\t1-xx\n" + lineError(4) +
                    "  Invalid room specification in command '1-xx\t1-xx'",
                mapInvalid()},
        Failure{"missing_room_file",
                {{"default.qmf", one_room_header + "1-xx\n"}},
                {"t.quf"},
                23,
                "linebuf_tok is 1-xx\n",
                roomNotFound("room001.qrf")},
        Failure{"invalid_room_file",
                {{"default.qmf", one_room_header + "1-xx\n"}, {"room001.qrf", "bogus\n"}},
                {"t.quf"},
                33,
                "linebuf_tok is 1-xx\n" + lineError(1, "room001.qrf") +
                    "  Unknown or unexpected command 'bogus'",
                roomInvalid("room001.qrf")},
        Failure{"progress_messages_stop_at_the_failing_room",
                {{"default.qmf", ".size 2 1\n.budget 1\n.rooms\n1-xx 2-xx\n"},
                 {"room001.qrf", room}},
                {"-D", "2", "t.quf"},
                23,
                "Compiling map file default.qmf\n"
                "linebuf_tok is 1-xx\n"
                "Compiling room file room001.qrf\n"
                "Room file compilation complete\n"
                "linebuf_tok is 2-xx\n"
                "Compiling room file room002.qrf\n",
                roomNotFound("room002.qrf")},
        Failure{"map_found_under_scripts_maps_is_named_as_given",
                {{"scripts/maps/arena.qmf", "bogus\n"}},
                {"-D", "2", "-M", "arena.qmf", "t.quf"},
                32,
                "Compiling map file arena.qmf\n"
                "Map file arena.qmf not found in root directory, checking scripts/maps/\n" +
                    lineError(1, "arena.qmf") + "  Unknown or unexpected command 'bogus'",
                mapInvalid("arena.qmf")},
        Failure{"rooms_before_any_size",
                {{"default.qmf", ".budget 1\n.rooms\n"}},
                {"t.quf"},
                32,
                lineError(2) + "  No size specification before '.rooms'",
                mapInvalid()},
        Failure{"end_without_size",
                {{"default.qmf", ".budget 1\n"}},
                {"t.quf"},
                32,
                fileError() + "  No size specification\n",
                mapInvalid()},
        Failure{"end_without_rooms",
                {{"default.qmf", ".size 1 1\n.budget 1\n"}},
                {"t.quf"},
                32,
                fileError() + "  No rooms specification\n",
                mapInvalid()},
        Failure{"end_before_every_room_row",
                {{"default.qmf", ".size 1 2\n.budget 1\n.rooms\n1-xx\n"}, {"room001.qrf", room}},
                {"t.quf"},
                32,
                "linebuf_tok is 1-xx\n" + fileError() + "  Expected 2 lines of rooms, found 1\n",
                mapInvalid()},
        Failure{"width_above_255",
                {{"default.qmf", ".size 256 1\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  A map has at most 255 by 255 rooms in command '.size 256 1'",
                mapInvalid()},
        Failure{"height_above_255",
                {{"default.qmf", ".size 1,256\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  A map has at most 255 by 255 rooms in command '.size 1,256'",
                mapInvalid()},
        Failure{"size_beyond_sixteen_bits",
                {{"default.qmf", ".size 65537 1\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  A map has at most 255 by 255 rooms in command '.size 65537 1'",
                mapInvalid()},
        Failure{"budget_beyond_sixteen_bits",
                {{"default.qmf", ".budget 65536\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  Number out of range in command '.budget 65536'",
                mapInvalid()},
        Failure{"time_beyond_thirty_two_bits",
                {{"default.qmf", ".time 4294967296\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  Number out of range in command '.time 4294967296'",
                mapInvalid()},
        Failure{"time_just_beyond_a_clock_that_runs_out",
                {{"default.qmf", ".size 1 1\n.time 536870945\n"}},
                {"t.quf"},
                32,
                lineError(2) + "  Number out of range in command '.time 536870945'",
                mapInvalid()},
        Failure{"time_of_a_clock_that_stands_still",
                {{"default.qmf", ".time 600000000\n"}},
                {"t.quf"},
                32,
                lineError(1) + "  Number out of range in command '.time 600000000'",
                mapInvalid()}),
    CaseName());

// A working directory with room files 1 and 2 (plain) for the in-process compiles.
class MapCompile : public testing::Test {
protected:
    // Rooms 1 and 2 exist for every in-process test unless the test overwrites them before calling
    // compile.
    void SetUp() override {
        dir.write("room001.qrf", room);
        dir.write("room002.qrf", room);
    }

    // Compiles map text as default.qmf with the given options; returns what it printed.
    std::string compile(const std::string& text, std::vector<std::string> options = {}) {
        // default.qmf is rewritten on every call, even when -M names another map file.
        dir.write("default.qmf", text);
        // The unit file goes after any options, the same order the command-line cases use.
        options.push_back("t.quf");
        // Destroying the previous game first means two games never exist at once; map() and
        // status() then refer to the new one.
        compiled.reset();
        compiled = std::make_unique<InProcessGame>(dir.path(), options);
        // Only standard output is captured; the echo and progress lines both arrive there and
        // become the return value.
        testing::internal::CaptureStdout();
        (*compiled)->map.compile((*compiled)->config, (*compiled)->status);
        return testing::internal::GetCapturedStdout();
    }

    // Valid only after compile has run; before that, compiled is null.
    Map& map() { return (*compiled)->map; }
    Status& status() { return (*compiled)->status; }

    // Each test gets its own temporary directory, so files written by one test never reach
    // another.
    TempDir dir;
    std::unique_ptr<InProcessGame> compiled;
};

// One accepted spelling of the size line, with the width and height it must produce.
struct SizeCase {
    const char* line;
    uint16_t width;
    uint16_t height;
};

class SizeSpelling : public MapCompile, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeSpelling, GivesTheMapItsWidthAndHeight) {
    const SizeCase& c = GetParam();
    // Budget 1 and room 1 in every cell suffice for any size; each row is width references joined
    // by single blanks, so '.size 3 2' gives two rows of '1-xx 1-xx 1-xx'.
    std::string text = std::string(c.line) + "\n.budget 1\n.rooms\n";
    for (int r = 0; r < c.height; ++r) {
        for (int col = 0; col < c.width; ++col) text += col == 0 ? "1-xx" : " 1-xx";
        text += "\n";
    }
    compile(text);
    EXPECT_EQ(map().width, c.width);
    EXPECT_EQ(map().height, c.height);
    // ASSERT stops the test before the loop when the row count is wrong.
    ASSERT_EQ(map().rooms.size(), c.height);
    for (const std::vector<Room>& row : map().rooms) EXPECT_EQ(row.size(), c.width);
}

// Accepted spellings include upper case, a comma with or without a following blank, no blank after
// the keyword, leading tab and blanks, a tab between the numbers, trailing words, and leading
// zeros. By contrast, a blank before the comma is rejected in the Failure list.
INSTANTIATE_TEST_SUITE_P(MapFile, SizeSpelling,
                         testing::Values(SizeCase{".size 3 2", 3, 2}, SizeCase{".SIZE 4 3", 4, 3},
                                         SizeCase{".size 3,2", 3, 2}, SizeCase{".size 3, 2", 3, 2},
                                         SizeCase{".size3 2", 3, 2},
                                         SizeCase{"\t .size 2\t1 and more", 2, 1},
                                         SizeCase{".size 007 01", 7, 1}),
                         [](const testing::TestParamInfo<SizeCase>& row) {
                             // '\t .size 2\t1 and more' at index 5 becomes size21andmore_5.
                             return caseName(row.param.line, row.index);
                         });

// Without .time the status starts at 300000, and the budget is stored exactly as written.
TEST_F(MapCompile, ClockStartsAtFiveMinutesWithoutTime) {
    compile(".size 1 1\n.budget 1000\n.rooms\n1-xx\n");
    // 300000 is exactly representable as a float, so exact equality is sound.
    EXPECT_EQ(status().time_left, 300000.0f);
    EXPECT_EQ(status().budget, 1000);
}

// Zero is inside the accepted range, unlike the large values rejected in the Failure list.
TEST_F(MapCompile, TimeZeroStartsWithNoTimeLeft) {
    compile(".size 1 1\n.budget 1\n.time 0\n.rooms\n1-xx\n");
    EXPECT_EQ(status().time_left, 0.0f);
}

struct TimeCase {
    const char* line;
    float time_left;
};

// Each case gives a .time line and the float it must be stored as.
class LongTime : public MapCompile, public testing::WithParamInterface<TimeCase> {};

// Up to the longest time whose clock still runs down to zero, stored in single precision.
TEST_P(LongTime, IsAcceptedAndStoredInSinglePrecision) {
    // Budget 65535 is accepted, while 65536 is rejected in the Failure list.
    compile(std::string(".size 1 1\n.budget 65535\n") + GetParam().line + "\n.rooms\n1-xx\n");
    EXPECT_EQ(status().time_left, GetParam().time_left);
    EXPECT_EQ(status().budget, 65535);
}

// Floats from 2^29 upward are 64 apart, so 536870944 lies halfway between 536870912 and 536870976
// and rounds to the even one, the lower; 536870943 rounds down as well. 536870945 would round up
// to 536870976 and is rejected in the Failure list. Below 2^29 the spacing is 32, so 536870000
// sits halfway between 536869984 and 536870016 and rounds to the even 536870016. 16777217, just
// past 2^24, rounds to 16777216.
INSTANTIATE_TEST_SUITE_P(
    MapFile, LongTime,
    testing::Values(TimeCase{".time 536870000", 536870016.0f},
                    TimeCase{".time 536870944", 536870912.0f},
                    TimeCase{".time 536870943", 536870912.0f},
                    TimeCase{".time 16777217", 16777216.0f}),
    [](const testing::TestParamInfo<TimeCase>& row) {
        return caseName(row.param.line, row.index);
    });

class HeaderOrder : public MapCompile, public testing::WithParamInterface<const char*> {};

// Every ordering must end at width 1, height 1, budget 5 and time 7000.
TEST_P(HeaderOrder, DirectivesBeforeTheRoomsLineComeInAnyOrder) {
    compile(GetParam());
    EXPECT_EQ(map().width, 1);
    EXPECT_EQ(map().height, 1);
    EXPECT_EQ(status().budget, 5);
    EXPECT_EQ(status().time_left, 7000.0f);
    ASSERT_EQ(map().rooms.size(), 1u);
    EXPECT_EQ(map().rooms[0].size(), 1u);
}

// In case 3 a later .size, .budget or .time replaces the earlier one, and a missing blank after
// the keyword is accepted. Words after '.rooms' on its line are ignored. Comments, empty lines and
// upper case are accepted throughout, and the last case has no final line feed.
INSTANTIATE_TEST_SUITE_P(
    MapFile, HeaderOrder,
    testing::Values(".size 1 1\n.budget 5\n.time 7000\n.rooms\n1-xx\n",
                    ".budget 5\n.time 7000\n.size 1 1\n.rooms\n1-xx\n",
                    ".time 7000\n.size 1 1\n.budget 5\n.rooms of the arena\n1-xx\n",
                    ".size 9 9\n.budget 9\n.size 1 1\n.budget5\n.time 1\n.time7000\n.rooms\n1-xx\n",
                    "# comment\n\n.SIZE 1 1\n# note\n.BUDGET 5\n.TIME 7000\n.ROOMS\n\n# note\n1-XX"),
    [](const testing::TestParamInfo<const char*>& row) {
        // Named by index because the texts are long and share most of their letters.
        return "order_" + std::to_string(row.index);
    });

// Every line ends in a carriage return and line feed, and the last row has no line end at all;
// both room references must still be read.
TEST_F(MapCompile, CarriageReturnLineEndsAndAMissingLastLineEndAreAccepted) {
    compile(".size 2 1\r\n.budget 5\r\n.time 7000\r\n.rooms\r\n1-xx 2-xx");
    EXPECT_EQ(status().budget, 5);
    ASSERT_EQ(map().rooms.size(), 1u);
    EXPECT_EQ(map().rooms[0].size(), 2u);
}

// '#' plus 254 'a's makes 255 characters, so 'bogus' starts at character 256. It is dropped
// instead of being read as its own line, and the map compiles.
TEST_F(MapCompile, RestOfALongLineIsNotReadAsALine) {
    // Past its 255th character this comment holds a command that would be rejected.
    compile("#" + std::string(254, 'a') + "bogus\n.size 1 1\n.budget 1\n.rooms\n1-xx\n");
    EXPECT_EQ(map().rooms.size(), 1u);
}

// Room 7 opens its left and top doors; mirroring moves them.
struct FlagCase {
    // The text written in the single cell, followed by whether room 7 should come out reflected
    // and whether it should come out flipped.
    const char* reference;
    bool reflected;
    bool flipped;
};

class ReferenceFlags : public MapCompile, public testing::WithParamInterface<FlagCase> {};

TEST_P(ReferenceFlags, ReflectAndFlipRoomSeven) {
    const FlagCase& c = GetParam();
    // Room 7 gets two overridden tiles, one at each position the checks below read as an
    // unmirrored door.
    dir.write("room007.qrf", roomFile({{{6, 0}, "50"}, {{0, 6}, "50"}}));
    const std::string out =
        compile(std::string(".size 1 1\n.budget 1\n.rooms\n") + c.reference + "\n");
    // The echo is the reference in lower case, so '7-RF' is expected as '7-rf'; lowercase edits
    // the buffer in place.
    std::string lowered = c.reference;
    lowercase(lowered.data());
    EXPECT_EQ(out, "linebuf_tok is " + lowered + "\n");
    const Room& room7 = map().rooms[0][0];
    // Reflection moves the door from tiles[6][0] to tiles[6][12], and flipping moves it from
    // tiles[0][6] to tiles[12][6], so index 0 maps to 12 on the mirrored axis.
    EXPECT_EQ(room7.tiles[6][0] == TileCode::door, !c.reflected);
    EXPECT_EQ(room7.tiles[6][12] == TileCode::door, c.reflected);
    EXPECT_EQ(room7.tiles[0][6] == TileCode::door, !c.flipped);
    EXPECT_EQ(room7.tiles[12][6] == TileCode::door, c.flipped);
}

// Flags are read by position: the first character after the dash reflects only when it is 'r', and
// the second flips only when it is 'f', so '7-fr' does neither. Any other character, including
// '-', leaves that flag off; leading zeros in the number and characters past the second flag are
// accepted.
INSTANTIATE_TEST_SUITE_P(MapFile, ReferenceFlags,
                         testing::Values(FlagCase{"7-rf", true, true}, FlagCase{"7-fr", false, false},
                                         FlagCase{"7-rx", true, false},
                                         FlagCase{"7-xf", false, true},
                                         FlagCase{"7--f", false, true},
                                         FlagCase{"007-rf", true, true},
                                         FlagCase{"7-RF", true, true},
                                         FlagCase{"7-rfx", true, true}),
                         [](const testing::TestParamInfo<FlagCase>& row) {
                             return caseName(row.param.reference, row.index);
                         });

TEST_F(MapCompile, ReferencesBeyondTheWidthAreNeitherEchoedNorCompiled) {
    // There is no room 3: its reference is never read.
    const std::string out = compile(".size 2 1\n.budget 1\n.rooms\n1-xx 2-xx 3-xx\n");
    // Only two echoes appear because width 2 stops reading the row after two references.
    EXPECT_EQ(out, "linebuf_tok is 1-xx\nlinebuf_tok is 2-xx\n");
    ASSERT_EQ(map().rooms.size(), 1u);
    EXPECT_EQ(map().rooms[0].size(), 2u);
}

// Runs of blanks before, between and after the references act as single separators.
TEST_F(MapCompile, BlankRunsSeparateReferences) {
    const std::string out = compile(".size 2 1\n.budget 1\n.rooms\n   1-xx     2-xx   \n");
    EXPECT_EQ(out, "linebuf_tok is 1-xx\nlinebuf_tok is 2-xx\n");
}

class EchoLevel : public MapCompile, public testing::WithParamInterface<const char*> {};

// Levels -1, 0 and 1 print the reference echoes and nothing else.
TEST_P(EchoLevel, EveryReferenceIsEchoedAtEveryDebugLevel) {
    const std::string out =
        compile(".size 2 1\n.budget 1\n.rooms\n1-xx 2-rf\n", {"-D", GetParam()});
    EXPECT_EQ(out, "linebuf_tok is 1-xx\nlinebuf_tok is 2-rf\n");
}

// Level 2 is left out here because it adds the progress lines checked in
// ProgressIsReportedAboveLevelOne.
INSTANTIATE_TEST_SUITE_P(MapFile, EchoLevel, testing::Values("-1", "0", "1"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return "level_" + caseName(row.param, row.index);
                         });

// At level 2 each reference's echo precedes its room's compile lines, and the map's completion
// line comes last. Flags do not change the file name, so '2-rf' still reads room002.qrf.
TEST_F(MapCompile, ProgressIsReportedAboveLevelOne) {
    const std::string out = compile(".size 2 1\n.budget 1\n.rooms\n1-xx 2-rf\n", {"-D", "2"});
    EXPECT_EQ(out,
              "Compiling map file default.qmf\n"
              "linebuf_tok is 1-xx\n"
              "Compiling room file room001.qrf\n"
              "Room file compilation complete\n"
              "linebuf_tok is 2-rf\n"
              "Compiling room file room002.qrf\n"
              "Room file compilation complete\n"
              "Map file compilation complete\n");
}

TEST_F(MapCompile, MapFoundOnlyUnderScriptsMapsIsNamedAsGiven) {
    dir.write("scripts/maps/arena.qmf", ".size 1 1\n.budget 3\n.rooms\n2-xx\n");
    // The default.qmf written by compile holds only a comment and would be rejected for lack of a
    // budget. A budget of 3 therefore shows that arena.qmf was read from scripts/maps/, and it is
    // reported under its bare name.
    const std::string out = compile("# not this one\n", {"-D", "2", "-M", "arena.qmf"});
    EXPECT_EQ(out,
              "Compiling map file arena.qmf\n"
              "Map file arena.qmf not found in root directory, checking scripts/maps/\n"
              "linebuf_tok is 2-xx\n"
              "Compiling room file room002.qrf\n"
              "Room file compilation complete\n"
              "Map file compilation complete\n");
    EXPECT_EQ(status().budget, 3);
}

TEST_F(MapCompile, MapOfWidthZeroHasEmptyRows) {
    // With width 0 no reference is read from either row, so text that would otherwise be rejected
    // is accepted and nothing is echoed; both lines still count toward the height of 2.
    const std::string out = compile(".size 0 2\n.budget 1\n.rooms\nanything at all\n9999-zz\n");
    EXPECT_EQ(out, "");
    ASSERT_EQ(map().rooms.size(), 2u);
    EXPECT_TRUE(map().rooms[0].empty());
    EXPECT_TRUE(map().rooms[1].empty());
}

// Width 255 is the largest accepted, and with height 0 the '.rooms' line can be the last line of
// the file.
TEST_F(MapCompile, MapOfHeightZeroHasNoRows) {
    compile(".size 255 0\n.budget 1\n.rooms\n");
    EXPECT_EQ(map().width, 255);
    EXPECT_EQ(map().height, 0);
    EXPECT_TRUE(map().rooms.empty());
}

TEST_F(MapCompile, SameRoomInTwoCellsGivesTwoIndependentRooms) {
    // Room 1 gets one override at (1,1), and that yields exactly one object in each copy.
    dir.write("room001.qrf", roomFile({{{1, 1}, "13"}}));
    compile(".size 2 1\n.budget 1\n.rooms\n1-xx 1-rx\n");
    Room& plain = map().rooms[0][0];
    Room& reflected = map().rooms[0][1];
    ASSERT_EQ(plain.objects.size(), 1u);
    ASSERT_EQ(reflected.objects.size(), 1u);
    // Unmirrored, the object sits at x -321; the reflected copy puts it at 265.
    EXPECT_EQ(plain.objects[0].x, -321.0f);
    EXPECT_EQ(reflected.objects[0].x, 265.0f);
    // Changing the plain room's object and growing its list leaves the reflected room untouched,
    // so each cell owns a separate Room.
    plain.objects[0].alive = 0;
    plain.objects.push_back(plain.objects[0]);
    EXPECT_EQ(reflected.objects.size(), 1u);
    EXPECT_EQ(reflected.objects[0].alive, 1);
}

TEST_F(MapCompile, RoomsAreCompiledRowByRowSoRupeePhasesFollowThatOrder) {
    // Room 1 holds two rupees, room 2 one; each draws its phase as it is made.
    dir.write("room001.qrf", roomFile({{{1, 1}, "22"}, {{2, 1}, "25"}}));
    dir.write("room002.qrf", roomFile({{{3, 3}, "28"}}));
    // Seeding with 0 before compiling and again before replaying yields the same rand() sequence,
    // provided nothing else calls rand between the two seedings.
    std::srand(0);
    compile(".size 2 2\n.budget 1\n.rooms\n2-xx 1-xx\n1-xx 2-rf\n");
    std::srand(0);
    std::vector<int> phases;
    for (int i = 0; i < 6; ++i) phases.push_back(std::rand() % 3);
    const auto& rooms = map().rooms;
    // Each frame is the number written in the room file plus one draw of rand() % 3. Row 0 ('2-xx
    // 1-xx') gives room 2's single object draw 0 and room 1's two objects draws 1 and 2, in object
    // order. Row 1 ('1-xx 2-rf') takes draws 3, 4 and 5; mirroring room 2 does not change its
    // draw.
    EXPECT_EQ(rooms[0][0].objects[0].frame, 28 + phases[0]);
    EXPECT_EQ(rooms[0][1].objects[0].frame, 22 + phases[1]);
    EXPECT_EQ(rooms[0][1].objects[1].frame, 25 + phases[2]);
    EXPECT_EQ(rooms[1][0].objects[0].frame, 22 + phases[3]);
    EXPECT_EQ(rooms[1][0].objects[1].frame, 25 + phases[4]);
    EXPECT_EQ(rooms[1][1].objects[0].frame, 28 + phases[5]);
}

}  // namespace
