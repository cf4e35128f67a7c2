// The room-file compiler: rejected room files through the built program (exit status and both
// streams byte for byte), accepted ones compiled in-process, with their tiles, objects,
// enemies and mirroring.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/direction.h"
#include "actors/enemy.h"
#include "support/case_name.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/world_files.h"
#include "world/room.h"

namespace {

// Every error run ends stderr with this line; code 33 gives "quillmarsh exited with error code
// 33\n", after a blank line and the error sentence built by the helpers below.
std::string exitLine(int code) {
    return "quillmarsh exited with error code " + std::to_string(code) + "\n";
}
// Expected stderr when the room file exists in neither the working directory nor scripts/rooms; it
// always goes with status 23.
std::string roomNotFound(const std::string& name) {
    return "\nError: " + name + " room file not found\n" + exitLine(23);
}
// Expected stderr for a room file that was found but rejected, with status 33; the name defaults
// to room 1's file.
std::string roomInvalid(const std::string& name = "room001.qrf") {
    return "\nError: " + name + " room file is invalid\n" + exitLine(33);
}
std::string lineError(int line, const std::string& name = "room001.qrf") {
    return "Error compiling " + name + ", line " + std::to_string(line) + "\n";
}
// Header for faults found only at the end of the file, such as a missing size or too few rows; it
// carries no line number.
std::string fileError(const std::string& name = "room001.qrf") {
    return "Error compiling " + name + "\n";
}

// What the one-room map prints before its room is compiled.
const std::string echo = "linebuf_tok is 1-xx\n";

// Tile rows are lines 3 to 15 of a room file written by roomFile.
constexpr int first_row_line = 3;

// One rejected run: the files written, what stdout and stderr must hold afterwards, and the exit
// status.
struct Failure {
    const char* name;
    // Paths are relative to the run's directory, so a path under scripts/rooms tests the second
    // place a room is looked for.
    std::vector<std::pair<std::string, std::string>> files;  // beside the one-room map
    // Line-tied details end without a newline here, while the end-of-file and room-size details
    // end with one, exactly as the program prints them.
    std::string out;                                         // after the map's echo
    std::string err;
    int status = 33;
    // The single room entry of the map; it also makes up the echo line, so "7-xx" makes the map
    // ask for room 7.
    const char* reference = "1-xx";
};

class RoomFailure : public testing::TestWithParam<Failure> {};

// The map is 1 by 1 with a budget of 1, so compiling its only room is the only step between
// start-up and the expected failure.
TEST_P(RoomFailure, PrintsItsLinesAndEndsWithItsCode) {
    const Failure& failure = GetParam();
    TempDir dir;
    dir.write("default.qmf",
              std::string(".size 1 1\n.budget 1\n.rooms\n") + failure.reference + "\n");
    for (const auto& [path, content] : failure.files) dir.write(path, content);
    const RunResult run = runGame({"t.quf"}, dir.path());
    EXPECT_EQ(run.status, failure.status);
    // The echo line is rebuilt from the case's reference rather than taken from echo, because the
    // last case uses room 7.
    EXPECT_EQ(run.out, "linebuf_tok is " + std::string(failure.reference) + "\n" + failure.out);
    EXPECT_EQ(run.err, failure.err);
}

// A 13 by 13 room whose tile row r (from 0) is the given line.
std::string roomWithRow(int r, const std::string& row) {
    std::string text = ".size 13 13\n.tiles\n";
    for (int i = 0; i < 13; ++i) text += (i == r ? row : plainRow()) + "\n";
    return text;
}

// A room whose row 2 is rejected with the given detail (which quotes the row).
Failure badRow(const char* name, const std::string& row, const std::string& detail) {
    // Row 2 is the third tile row, so its error is reported at first_row_line + 2 = 5, followed by
    // the room-invalid exit 33.
    return {name, {{"room001.qrf", roomWithRow(2, row)}},
            lineError(first_row_line + 2) + detail, roomInvalid()};
}

// Twelve tokens, one short of the 13 a 13-wide row needs.
const std::string twelve_tokens = "7 7 7 7 7 7 7 7 7 7 7 7";
// The tab does not split "7\t7", so the row holds twelve tokens, like twelve_tokens.
const std::string row_with_tab = "7\t7 7 7 7 7 7 7 7 7 7 7 7";
// Puts the token under test in column 0, ahead of twelve valid 7s, so the row has thirteen tokens
// and only that token can be at fault.
std::string rowStartingWith(const std::string& token) { return token + " " + twelve_tokens; }
// The first twelve rows of a valid room, without the thirteenth.
std::string twelveRows() {
    std::string text = ".size 13 13\n.tiles\n";
    for (int i = 0; i < 12; ++i) text += plainRow() + "\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    RoomFile, RoomFailure,
    testing::Values(
        Failure{"missing_in_both_places", {}, "", roomNotFound("room001.qrf"), 23},
        Failure{"header_line_that_is_no_directive",
                {{"room001.qrf", "# a room\n.budget 5\n"}},
                lineError(2) + "  Unknown or unexpected command '.budget 5'",
                roomInvalid()},
        Failure{"rooms_line_of_a_map",
                {{"room001.qrf", ".size 13 13\n.rooms\n"}},
                lineError(2) + "  Unknown or unexpected command '.rooms'",
                roomInvalid()},
        Failure{"quoted_line_is_lowered",
                {{"room001.qrf", ".Size 13 13\nWALLS Here\n"}},
                lineError(2) + "  Unknown or unexpected command 'walls here'",
                roomInvalid()},
        Failure{"tile_row_after_every_row",
                {{"room001.qrf", roomFile() + "\n# more\n1 2 3\n"}},
                lineError(18) +
                    "  Expected no more than 13 lines of tiles\n  Invalid line is '1 2 3'",
                roomInvalid()},
        badRow("row_with_a_token_missing", twelve_tokens,
               "  Invalid room specification in command '" + twelve_tokens + "'"),
        badRow("tab_does_not_separate_tokens", row_with_tab,
               "  Invalid room specification in command '" + row_with_tab + "'"),
        badRow("code_above_the_last_enemy", rowStartingWith("103"),
               "  Unknown code in tile '103' in command '" + rowStartingWith("103") + "'"),
        badRow("code_beyond_sixteen_bits", rowStartingWith("65543:1"),
               "  Unknown code in tile '65543:1' in command '" + rowStartingWith("65543:1") +
                   "'"),
        badRow("token_without_a_code", rowStartingWith("x7"),
               "  Tile 'x7' does not begin with a number in command '" +
                   rowStartingWith("x7") + "'"),
        badRow("token_with_a_sign", rowStartingWith("-7"),
               "  Tile '-7' does not begin with a number in command '" +
                   rowStartingWith("-7") + "'"),
        badRow("value_above_sixteen_bits", rowStartingWith("22:32768"),
               "  Value out of range in tile '22:32768' in command '" +
                   rowStartingWith("22:32768") + "'"),
        badRow("value_below_sixteen_bits", rowStartingWith("22:-32769"),
               "  Value out of range in tile '22:-32769' in command '" +
                   rowStartingWith("22:-32769") + "'"),
        Failure{"size_beyond_sixteen_bits",
                {{"room001.qrf", ".size 65536 13\n"}},
                lineError(1) + "  Number out of range in command '.size 65536 13'",
                roomInvalid()},
        Failure{"empty_file_without_size", {{"room001.qrf", ""}},
                fileError() + "  No size specification\n", roomInvalid()},
        Failure{"end_without_tiles",
                {{"room001.qrf", ".size 13 13\n"}},
                fileError() + "  No tiles specification\n",
                roomInvalid()},
        Failure{"end_before_every_tile_row",
                {{"room001.qrf", twelveRows()}},
                fileError() + "  Expected 13 lines of tiles, found 12\n",
                roomInvalid()},
        Failure{"tiles_before_any_size",
                {{"room001.qrf", ".tiles\n.size 13 13\n"}},
                lineError(1) + "  No size specification before '.tiles'",
                roomInvalid()},
        Failure{"room_too_narrow",
                {{"room001.qrf", ".size 12 13\n.tiles\n"}},
                lineError(2) + "  A room needs at least 13 by 13 tiles, not 12 by 13\n",
                roomInvalid()},
        Failure{"room_too_short",
                {{"room001.qrf", ".size 13 20\n.size 13,12\n.tiles\n"}},
                lineError(3) + "  A room needs at least 13 by 13 tiles, not 13 by 12\n",
                roomInvalid()},
        Failure{"room_found_only_under_scripts_rooms_is_named_without_the_folder",
                {{"scripts/rooms/room007.qrf", "bogus\n"}},
                lineError(1, "room007.qrf") + "  Unknown or unexpected command 'bogus'",
                roomInvalid("room007.qrf"),
                33,
                "7-xx"}),
    CaseName());

// In-process compiles of room 1 in a working directory of their own.
class RoomCompile : public testing::Test {
protected:
    // Writes the text as room 1's file in the working directory set by in, then compiles it into
    // the fixture's room with the mirroring flags given. It returns that same Room, so a second
    // call in one test compiles into the object used by the first.
    Room& compile(const std::string& text, bool reflect = false, bool flip = false) {
        dir.write("room001.qrf", text);
        room.compile(1, reflect, flip);
        return room;
    }

    // dir must be declared before in: members are built in declaration order, and in reads
    // dir.path().
    TempDir dir;
    WorkingDirectory in{dir.path()};
    Room room;
};

TEST_F(RoomCompile, GridHoldsEveryRowOfTheDeclaredWidth) {
    // roomFile with no cells and a size of 15 by 14 fills every cell with 7, so every row must
    // come back 15 wide and hold only 7s.
    compile(roomFile({}, 15, 14));
    EXPECT_EQ(room.width, 15);
    EXPECT_EQ(room.height, 14);
    ASSERT_EQ(room.tiles.size(), 14u);
    for (const auto& row : room.tiles) EXPECT_EQ(row, std::vector<uint16_t>(15, 7));
}

TEST_F(RoomCompile, BlanksCommasAndFullStopsSeparateTokens) {
    // Separators may repeat or stand at a token's edge; ",," and ". ." still separate just once,
    // leaving exactly thirteen values.
    compile(roomWithRow(4, "0,1.2 3,,4. .5 6 8 9 10 11 12 50"));
    EXPECT_EQ(room.tiles[4],
              (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 50}));
}

TEST_F(RoomCompile, SeparatorsAtTheEndsOfATokenAreNoToken) {
    // ',5' and '50,' are one token each, as are the four of '7,7.7 7'.
    compile(roomWithRow(0, ",5 7,7.7 7 7 7 7 7 7 7 7 50,"));
    EXPECT_EQ(room.tiles[0], (std::vector<uint16_t>{5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 50}));
}

TEST_F(RoomCompile, TokensBeyondTheWidthCreateNothing) {
    // Tokens after the thirteenth are not even checked: "x" would fail as it does in
    // token_without_a_code, and 13 and 100 would otherwise place an object and an enemy.
    compile(roomWithRow(1, plainRow() + " 13 100 22:-1 x"));
    EXPECT_EQ(room.tiles[1].size(), 13u);
    EXPECT_TRUE(room.objects.empty());
    EXPECT_TRUE(room.enemies.empty());
}

TEST_F(RoomCompile, SkippedLinesMayStandAmongTheRows) {
    // Comment lines, blank lines and CRLF endings may come before ".tiles" and between rows
    // without counting as rows.
    std::string text = "# room\n\n.size 13 13\r\n# tiles follow\n.tiles\n";
    for (int r = 0; r < 13; ++r) text += (r == 5 ? "# between\n\n" : "") + plainRow() + "\r\n";
    compile(text);
    EXPECT_EQ(room.tiles.size(), 13u);
}

TEST_F(RoomCompile, LaterSizeReplacesTheEarlierOne) {
    // substr(19) drops the 19 characters of ".size 13 13\n.tiles\n" (12 + 7), keeping only the
    // rows. The upper-case ".SIZE", the comma-separated size and the extra words after ".tiles"
    // are all accepted.
    compile(".size 20 20\n.SIZE 13,13\n.tiles and more\n" + roomFile().substr(19));
    EXPECT_EQ(room.width, 13);
    EXPECT_EQ(room.height, 13);
}

// What a token makes: its cell's value and, for objects and enemies, one thing at the cell.
struct CodeCase {
    const char* token;
    // The cell's expected value; an object or an enemy leaves 7 in its cell.
    uint16_t cell;
    size_t objects;
    size_t enemies;
};

class TokenCode : public RoomCompile, public testing::WithParamInterface<CodeCase> {};

TEST_P(TokenCode, DecidesTheCellAndWhatIsPlacedThere) {
    const CodeCase& c = GetParam();
    // The token sits at row 2, column 3 of a 13 by 13 room. Objects and enemies both land at x =
    // 59 * 3 - 380 = -203 and y = 321 - 59 * 2 = 203.
    compile(roomFile({{{2, 3}, c.token}}));
    EXPECT_EQ(room.tiles[2][3], c.cell);
    ASSERT_EQ(room.objects.size(), c.objects);
    ASSERT_EQ(room.enemies.size(), c.enemies);
    if (c.objects == 1) {
        EXPECT_EQ(room.objects[0].x, -203.0f);
        EXPECT_EQ(room.objects[0].y, 203.0f);
    }
    if (c.enemies == 1) {
        EXPECT_EQ(room.enemies[0].x, -203.0f);
        EXPECT_EQ(room.enemies[0].y, 203.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoomFile, TokenCode,
    testing::Values(CodeCase{"0", 0, 0, 0}, CodeCase{"12", 12, 0, 0}, CodeCase{"50", 50, 0, 0},
                    CodeCase{"5:9", 5, 0, 0}, CodeCase{"50:-2", 50, 0, 0},
                    CodeCase{"13", 7, 1, 0}, CodeCase{"49", 7, 1, 0}, CodeCase{"51", 7, 1, 0},
                    CodeCase{"99", 7, 1, 0}, CodeCase{"100", 7, 0, 1}, CodeCase{"102", 7, 0, 1},
                    CodeCase{"0012", 12, 0, 0}, CodeCase{"\t7", 7, 0, 0}),
    [](const testing::TestParamInfo<CodeCase>& row) {
        // Cases are named by index because the tokens hold colons and tabs, which test names
        // cannot carry.
        return "case_" + std::to_string(row.index);
    });

// How an object token reads: its code, and whether and which value it carries.
struct ValueCase {
    const char* token;
    uint8_t code;
    // 1 unless the value is negative, which gives 0.
    uint8_t alive;
    // The magnitude of the value: -32768 gives 32768, which fits only because the field is
    // unsigned.
    uint16_t trigger;
};

class ObjectToken : public RoomCompile, public testing::WithParamInterface<ValueCase> {};

TEST_P(ObjectToken, ReadsItsCodeAndValue) {
    const ValueCase& c = GetParam();
    // Row 1, column 1 is an inner cell, so the object's cell must read floor afterwards.
    compile(roomFile({{{1, 1}, c.token}}));
    ASSERT_EQ(room.objects.size(), 1u);
    const RoomObject& object = room.objects[0];
    EXPECT_EQ(object.code, c.code);
    EXPECT_EQ(object.alive, c.alive);
    EXPECT_EQ(object.trigger, c.trigger);
    EXPECT_EQ(room.tiles[1][1], TileCode::floor);
}

INSTANTIATE_TEST_SUITE_P(
    RoomFile, ObjectToken,
    testing::Values(ValueCase{"13:2:x", 13, 1, 2}, ValueCase{"13:", 13, 1, 0},
                    ValueCase{"13x", 13, 1, 0}, ValueCase{"13:x", 13, 1, 0},
                    ValueCase{"22:-3", 22, 0, 3}, ValueCase{"22", 22, 1, 0},
                    ValueCase{"22:0", 22, 1, 0}, ValueCase{"17:+4", 17, 1, 4},
                    ValueCase{"56:32767", 56, 1, 32767}, ValueCase{"56:-32768", 56, 0, 32768}),
    [](const testing::TestParamInfo<ValueCase>& row) {
        return "case_" + std::to_string(row.index);
    });

TEST_F(RoomCompile, EnemyTokensGiveTheirKindAndTrigger) {
    // Enemies come out in reading order, row by row and left to right: (1,1), (1,2), (2,1). The
    // codes 101, 102 and 100 give the kinds checked, and the negative value -4 gives alive 0 with
    // trigger 4.
    compile(roomFile({{{1, 1}, "101:-4"}, {{1, 2}, "102"}, {{2, 1}, "100:6"}}));
    ASSERT_EQ(room.enemies.size(), 3u);
    EXPECT_EQ(room.enemies[0].type, EnemyType::red_skel);
    EXPECT_EQ(room.enemies[0].alive, 0);
    EXPECT_EQ(room.enemies[0].trigger, 4);
    EXPECT_EQ(room.enemies[1].type, EnemyType::green_eyegore);
    EXPECT_EQ(room.enemies[1].alive, 1);
    EXPECT_EQ(room.enemies[1].trigger, 0);
    EXPECT_EQ(room.enemies[2].type, EnemyType::blue_skel);
    EXPECT_EQ(room.enemies[2].trigger, 6);
}

TEST_F(RoomCompile, ObjectsAndEnemiesKeepReadingOrderThroughMirroring) {
    // Cells are {row, column}. Read row by row, the objects come as 19 (row 1), 18 then 15 (row
    // 3), then 20 (row 9), and the enemies as 100 then 101 (both in row 1).
    const std::map<Cell, std::string> cells = {
        {{3, 9}, "15"}, {{3, 2}, "18"}, {{1, 5}, "19"}, {{9, 1}, "20"}, {{1, 7}, "101"}, {{1, 3}, "100"}};
    for (const bool mirrored : {false, true}) {
        // Both flags are set on the second pass, and the lists must keep the reading order of the
        // file rather than the order of the mirrored positions.
        Room& compiled = compile(roomFile(cells), mirrored, mirrored);
        ASSERT_EQ(compiled.objects.size(), 4u);
        EXPECT_EQ(compiled.objects[0].code, 19);
        EXPECT_EQ(compiled.objects[1].code, 18);
        EXPECT_EQ(compiled.objects[2].code, 15);
        EXPECT_EQ(compiled.objects[3].code, 20);
        ASSERT_EQ(compiled.enemies.size(), 2u);
        EXPECT_EQ(compiled.enemies[0].type, EnemyType::blue_skel);
        EXPECT_EQ(compiled.enemies[1].type, EnemyType::red_skel);
        // A fresh Room makes the mirrored pass start from nothing left over by the first pass.
        room = Room();
    }
}

// A blue skeleton at row 1, column 1 of a 13 by 13 room, mirrored as asked.
struct MirrorCase {
    const char* name;
    bool reflect;
    bool flip;
    float x;
    float y;
    // The expected facing; an enemy made from the file faces down.
    uint8_t dir;
};

class EnemyMirror : public RoomCompile, public testing::WithParamInterface<MirrorCase> {};

TEST_P(EnemyMirror, MovesAndTurnsTheSkeleton) {
    const MirrorCase& c = GetParam();
    // Reflecting maps this enemy's x to -55 - x (-55 + 321 = 266), and flipping maps its y to -71
    // - y (-71 - 262 = -333). Only flipping turns it from down to up.
    compile(roomFile({{{1, 1}, "100"}}), c.reflect, c.flip);
    ASSERT_EQ(room.enemies.size(), 1u);
    EXPECT_EQ(room.enemies[0].x, c.x);
    EXPECT_EQ(room.enemies[0].y, c.y);
    EXPECT_EQ(room.enemies[0].dir, c.dir);
}

INSTANTIATE_TEST_SUITE_P(
    RoomFile, EnemyMirror,
    testing::Values(MirrorCase{"plain", false, false, -321, 262, Direction::down},
                    MirrorCase{"flipped", false, true, -321, -333, Direction::up},
                    MirrorCase{"reflected", true, false, 266, 262, Direction::down},
                    MirrorCase{"reflected_and_flipped", true, true, 266, -333, Direction::up}),
    CaseName());

// A block at row 2, column 3: reflected to x = 324 - 59c, flipped to y = 59r - 387, its facing
// (up as made) turned by flipping only.
class ObjectMirror : public RoomCompile, public testing::WithParamInterface<MirrorCase> {};

TEST_P(ObjectMirror, MovesAndTurnsTheBlock) {
    const MirrorCase& c = GetParam();
    // Worked with the fixture's formulas at column 3 and row 2: 324 - 177 = 147 and 118 - 387 =
    // -269. Flipping turns the block from up to down.
    compile(roomFile({{{2, 3}, "15"}}), c.reflect, c.flip);
    ASSERT_EQ(room.objects.size(), 1u);
    EXPECT_EQ(room.objects[0].x, c.x);
    EXPECT_EQ(room.objects[0].y, c.y);
    EXPECT_EQ(room.objects[0].dir, c.dir);
}

INSTANTIATE_TEST_SUITE_P(
    RoomFile, ObjectMirror,
    testing::Values(MirrorCase{"plain", false, false, -203, 203, Direction::up},
                    MirrorCase{"flipped", false, true, -203, -269, Direction::down},
                    MirrorCase{"reflected", true, false, 147, 203, Direction::up},
                    MirrorCase{"reflected_and_flipped", true, true, 147, -269, Direction::down}),
    CaseName());

TEST_F(RoomCompile, MirroringUsesTheDeclaredSize) {
    // 15 tiles across, 14 rows: x = 15 - 59 - 10 - x, y = 14 - 59 - y - 20.
    compile(roomFile({{{1, 1}, "13"}}, 15, 14), true, true);
    ASSERT_EQ(room.objects.size(), 1u);
    EXPECT_EQ(room.objects[0].x, 267.0f);
    EXPECT_EQ(room.objects[0].y, -327.0f);
}

TEST_F(RoomCompile, OpenLeftDoorStaysLeftUnmirrored) {
    // Code 50 at {6,0} and {0,6} opens the left door and the top door; the right and bottom doors
    // must stay closed.
    compile(roomFile({{{6, 0}, "50"}, {{0, 6}, "50"}}));
    EXPECT_EQ(room.tiles[left_door_row][left_door_col], TileCode::door);
    EXPECT_EQ(room.tiles[top_door_row][top_door_col], TileCode::door);
    EXPECT_NE(room.tiles[right_door_row][right_door_col], TileCode::door);
    EXPECT_NE(room.tiles[bottom_door_row][bottom_door_col], TileCode::door);
}

TEST_F(RoomCompile, ReflectingMovesTheOpenLeftDoorToTheRight) {
    // Reflecting moves the left door across to the right and leaves the top door where it was.
    compile(roomFile({{{6, 0}, "50"}, {{0, 6}, "50"}}), true, false);
    EXPECT_NE(room.tiles[left_door_row][left_door_col], TileCode::door);
    EXPECT_EQ(room.tiles[right_door_row][right_door_col], TileCode::door);
    EXPECT_EQ(room.tiles[top_door_row][top_door_col], TileCode::door);
    EXPECT_NE(room.tiles[bottom_door_row][bottom_door_col], TileCode::door);
}

TEST_F(RoomCompile, FlippingExchangesTopAndBottomDoorsOnly) {
    // Flipping moves the top door to the bottom and leaves the left door where it was.
    compile(roomFile({{{6, 0}, "50"}, {{0, 6}, "50"}}), false, true);
    EXPECT_EQ(room.tiles[left_door_row][left_door_col], TileCode::door);
    EXPECT_NE(room.tiles[right_door_row][right_door_col], TileCode::door);
    EXPECT_NE(room.tiles[top_door_row][top_door_col], TileCode::door);
    EXPECT_EQ(room.tiles[bottom_door_row][bottom_door_col], TileCode::door);
}

TEST_F(RoomCompile, ReflectingReversesEveryRowAndFlippingTheOrderOfRows) {
    // Flipping sends row 1 to row 11 (13 - 1 - 1), and reflecting reverses it. Row 1 then holds
    // the plain 7s of old row 11.
    compile(roomWithRow(1, "0 1 2 3 4 5 6 7 8 9 10 11 12"), true, true);
    EXPECT_EQ(room.tiles[11], (std::vector<uint16_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(room.tiles[1], std::vector<uint16_t>(13, 7));
}

TEST_F(RoomCompile, RoomFoundOnlyUnderScriptsRoomsIsCompiledFromThere) {
    // Room 7 exists only under scripts/rooms, so compile must fall back to that folder.
    dir.write("scripts/rooms/room007.qrf", roomFile({{{1, 1}, "37"}}));
    room.compile(7, false, false);
    ASSERT_EQ(room.objects.size(), 1u);
    EXPECT_EQ(room.objects[0].code, 37);
}

TEST_F(RoomCompile, WorkingDirectoryComesBeforeScriptsRooms) {
    // With both copies present, the working-directory copy wins, which is shown by the object code
    // 13 rather than 37.
    dir.write("scripts/rooms/room007.qrf", roomFile({{{1, 1}, "37"}}));
    dir.write("room007.qrf", roomFile({{{1, 1}, "13"}}));
    room.compile(7, false, false);
    ASSERT_EQ(room.objects.size(), 1u);
    EXPECT_EQ(room.objects[0].code, 13);
}

TEST_F(RoomCompile, SameFileCompiledTwiceGivesTwoIndependentRooms) {
    // An object at (1,1) gives x -321 plain and 265 reflected, and the enemy at (2,2) gives -262
    // and 207. The edits that follow on plain must leave reflected untouched, so the two Rooms
    // share no object or enemy lists.
    dir.write("room001.qrf", roomFile({{{1, 1}, "22:-3"}, {{2, 2}, "100"}}));
    Room plain;
    Room reflected;
    plain.compile(1, false, false);
    reflected.compile(1, true, false);
    ASSERT_EQ(plain.objects.size(), 1u);
    ASSERT_EQ(reflected.objects.size(), 1u);
    EXPECT_EQ(plain.objects[0].x, -321.0f);
    EXPECT_EQ(reflected.objects[0].x, 265.0f);
    EXPECT_EQ(plain.enemies[0].x, -262.0f);
    EXPECT_EQ(reflected.enemies[0].x, 207.0f);
    plain.objects[0].alive = 1;
    plain.enemies.clear();
    EXPECT_EQ(reflected.objects[0].alive, 0);
    EXPECT_EQ(reflected.enemies.size(), 1u);
}

}  // namespace
