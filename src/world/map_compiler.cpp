// The map-file compiler: size, budget, time and the rows of room references, each reference
// compiled on the spot into a room of its own.
#include <cstdio>
#include <string>
#include <vector>

#include "core/error_exit.h"
#include "core/game.h"
#include "world/map.h"
#include "world/script_file.h"

namespace {

constexpr const char* map_folder = "scripts/maps/";
// Links keep the column and row of their room in 8 bits.
constexpr uint64_t max_map_side = 255;
// A room reference: a room number of one to three digits, "-", and two flag characters.
constexpr int max_room_digits = 3;
constexpr char reflect_flag = 'r';
constexpr char flip_flag = 'f';

// What the header has given so far.
struct MapHeader {
    bool seen_size = false;
    bool seen_budget = false;
    bool seen_rooms = false;  // ends the header: every later line is a room row
};

// One room reference of a room row.
struct RoomReference {
    uint16_t number = 0;
    bool reflect = false;
    bool flip = false;
};

// The state of one compile: the file, where its messages go, and what has been read.
struct MapCompile {
    const Configuration& config;
    Status& status;
    Map& map;
    MapRoomLines lines;
    MapHeader header;
    uint16_t rows_read = 0;  // room rows read so far

    const char* name() const { return config.map_file.c_str(); }
    bool verbose() const { return config.debug_level > 1; }
};

// Opens the map file under its name, then under the maps folder; ends with 22 when neither opens.
void openMapFile(MapCompile& compile) {
    if (compile.lines.open(compile.config.map_file)) {
        return;
    }
    if (compile.verbose()) {
        std::printf("Map file %s not found in root directory, checking %s\n", compile.name(),
                    map_folder);
    }
    if (!compile.lines.open(map_folder + compile.config.map_file)) {
        errorExit(ErrorCode::map_not_found, compile.name());
    }
}

[[noreturn]] void rejectHeaderLine(const MapCompile& compile, const char* line) {
    rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
               "  Unknown or unexpected command '%s'", line);
}

// The number of a ".budget" or ".time" line, checked against its field's range.
uint64_t directiveNumber(const MapCompile& compile, const char* line, const char* rest,
                         uint64_t max) {
    uint64_t value = 0;
    const char* p = skipSpace(rest);
    if (!scanDigits(p, value)) {
        rejectHeaderLine(compile, line);
    }
    if (value > max) {
        rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
                   "  Number out of range in command '%s'", line);
    }
    return value;
}

bool readSize(MapCompile& compile, const char* line) {
    const char* rest = afterWord(line, ".size");
    uint64_t width = 0;
    uint64_t height = 0;
    if (rest == nullptr || !scanSizeNumbers(rest, width, height)) {
        return false;
    }
    if (width > max_map_side || height > max_map_side) {
        rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
                   "  A map has at most 255 by 255 rooms in command '%s'", line);
    }
    compile.map.width = static_cast<uint16_t>(width);
    compile.map.height = static_cast<uint16_t>(height);
    compile.header.seen_size = true;
    return true;
}

bool readBudget(MapCompile& compile, const char* line) {
    const char* rest = afterWord(line, ".budget");
    if (rest == nullptr) {
        return false;
    }
    compile.status.budget = static_cast<uint16_t>(directiveNumber(compile, line, rest, max_u16));
    compile.header.seen_budget = true;
    return true;
}

bool readTime(MapCompile& compile, const char* line) {
    const char* rest = afterWord(line, ".time");
    if (rest == nullptr) {
        return false;
    }
    const uint32_t time =
        static_cast<uint32_t>(directiveNumber(compile, line, rest, max_time_left));
    compile.status.time_left = static_cast<float>(time);
    return true;
}

bool readRooms(MapCompile& compile, const char* line) {
    if (!firstWordIs(line, ".rooms")) {
        return false;
    }
    if (!compile.header.seen_size) {
        rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
                   "  No size specification before '%s'", line);
    }
    compile.map.rooms.assign(compile.map.height, std::vector<Room>());
    compile.header.seen_rooms = true;
    return true;
}

// One header line: the first form it matches, else an unknown command.
void readHeaderLine(MapCompile& compile, const char* line) {
    if (readSize(compile, line) || readBudget(compile, line) || readTime(compile, line) ||
        readRooms(compile, line)) {
        return;
    }
    rejectHeaderLine(compile, line);
}

// A room reference such as '7-rf'; false when a part is missing.
bool parseRoomReference(const std::string& token, RoomReference& reference) {
    const char* p = skipSpace(token.c_str());
    const char* digits = p;
    uint64_t number = 0;
    if (!scanDigits(p, number) || p - digits > max_room_digits) {
        return false;
    }
    if (p[0] != '-' || p[1] == '\0' || p[2] == '\0') {
        return false;
    }
    reference.number = static_cast<uint16_t>(number);
    reference.reflect = p[1] == reflect_flag;
    reference.flip = p[2] == flip_flag;
    return true;
}

// Compiles the room of one reference and appends it to the row.
void compileRoom(const MapCompile& compile, const RoomReference& reference,
                 std::vector<Room>& row) {
    if (compile.verbose()) {
        std::printf("Compiling room file room%03d.qrf\n", reference.number);
    }
    Room& room = row.emplace_back();
    room.compile(reference.number, reference.reflect, reference.flip);
    setActivity(compile.name());  // back to the map file after the room's
    if (compile.verbose()) {
        std::printf("Room file compilation complete\n");
    }
}

// One room row: its first width references, each compiled left to right.
void readRoomRow(MapCompile& compile, const char* line) {
    const uint16_t height = compile.map.height;
    if (compile.rows_read >= height) {
        rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
                   "  Expected no more than %u lines of rooms\n  Invalid line is '%s'",
                   static_cast<unsigned>(height), line);
    }
    const uint16_t width = compile.map.width;
    const std::vector<std::string> tokens = splitTokens(line, " ", width);
    std::vector<Room>& row = compile.map.rooms[compile.rows_read];
    for (size_t column = 0; column < width; ++column) {
        RoomReference reference;
        if (column < tokens.size()) {
            std::printf("linebuf_tok is %s\n", tokens[column].c_str());
        }
        if (column >= tokens.size() || !parseRoomReference(tokens[column], reference)) {
            rejectLine(ErrorCode::map_invalid, compile.name(), compile.lines.number(),
                       "  Invalid room specification in command '%s'", line);
        }
        compileRoom(compile, reference, row);
    }
    ++compile.rows_read;
}

// At the end of the file: the budget, then a complete grid.
void checkEnd(const MapCompile& compile) {
    if (!compile.header.seen_budget) {
        rejectFile(ErrorCode::map_invalid, compile.name(), "  No budget specification\n");
    }
    if (!compile.header.seen_size) {
        rejectFile(ErrorCode::map_invalid, compile.name(), "  No size specification\n");
    }
    if (!compile.header.seen_rooms) {
        rejectFile(ErrorCode::map_invalid, compile.name(), "  No rooms specification\n");
    }
    if (compile.rows_read < compile.map.height) {
        rejectFile(ErrorCode::map_invalid, compile.name(), "  Expected %u lines of rooms, found %u\n",
                   static_cast<unsigned>(compile.map.height),
                   static_cast<unsigned>(compile.rows_read));
    }
}

}  // namespace

void Map::compile(const Configuration& config, Status& status) {
    MapCompile compile{config, status, *this, {}, {}, 0};
    if (compile.verbose()) {
        std::printf("Compiling map file %s\n", compile.name());
    }
    setActivity(compile.name());
    openMapFile(compile);
    status.time_left = default_time_left;
    while (compile.lines.next()) {
        char* line = compile.lines.text();
        if (compile.header.seen_rooms) {
            readRoomRow(compile, line);
        } else {
            readHeaderLine(compile, line);
        }
    }
    checkEnd(compile);
    if (compile.verbose()) {
        std::printf("Map file compilation complete\n");
    }
}
