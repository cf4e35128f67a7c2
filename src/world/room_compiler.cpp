// The room-file compiler: tiles, objects and enemies from "room%03d.qrf", then mirroring
// left-right (reflect) and top-bottom (flip).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/direction.h"
#include "core/error_exit.h"
#include "world/room.h"
#include "world/script_file.h"

namespace {

constexpr const char* room_folder = "scripts/rooms/";
constexpr int room_name_size = 32;
constexpr int64_t min_value = -32768;
constexpr int64_t max_value = 32767;
// Tile rows split at blanks, commas and full stops; a tab does not separate.
constexpr const char* tile_separators = " ,.";

// Codes of a room-file token.
constexpr uint64_t last_wall_code = 12;     // 0 to 12: pieces of the wall ring, and the floor
constexpr uint64_t end_of_codes = first_enemy_code + EnemyType::count;

// Mirroring keeps a thing inside the same ring of walls: these margins come with the layout.
constexpr float reflect_margin = 10;
constexpr float flip_margin = 20;

// What the header has given so far.
struct RoomHeader {
    bool seen_size = false;
    bool seen_tiles = false;  // ends the header: every later line is a tile row
};

// One token of a tile row: a code, and a value when ':' and a number follow it at once.
struct TileToken {
    uint64_t code = 0;
    bool has_value = false;
    int16_t value = 0;
};

// The state of one compile: the file, its name in every message, and what has been read.
struct RoomCompile {
    RoomCompile(Room& target, uint16_t number) : room(target) {
        std::snprintf(name, sizeof name, "room%03d.qrf", number);
    }

    Room& room;
    char name[room_name_size] = {};  // "room%03d.qrf", without the folder
    MapRoomLines lines;
    RoomHeader header;
    uint16_t rows_read = 0;  // tile rows read so far
};

// Opens the room file in the working directory, then in the rooms folder; ends with 23 when
// neither opens.
void openRoomFile(RoomCompile& compile) {
    setActivity(compile.name);
    if (compile.lines.open(compile.name)) {
        return;
    }
    if (!compile.lines.open(std::string(room_folder) + compile.name)) {
        errorExit(ErrorCode::room_not_found, compile.name);
    }
}

bool readSize(RoomCompile& compile, const char* line) {
    const char* rest = afterWord(line, ".size");
    uint64_t width = 0;
    uint64_t height = 0;
    if (rest == nullptr || !scanSizeNumbers(rest, width, height)) {
        return false;
    }
    if (width > max_u16 || height > max_u16) {
        rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                   "  Number out of range in command '%s'", line);
    }
    compile.room.width = static_cast<uint16_t>(width);
    compile.room.height = static_cast<uint16_t>(height);
    compile.header.seen_size = true;
    return true;
}

bool readTiles(RoomCompile& compile, const char* line) {
    if (!firstWordIs(line, ".tiles")) {
        return false;
    }
    const int number = compile.lines.number();
    if (!compile.header.seen_size) {
        rejectLine(ErrorCode::room_invalid, compile.name, number,
                   "  No size specification before '%s'", line);
    }
    Room& room = compile.room;
    if (room.width < room_tiles || room.height < room_tiles) {
        rejectLine(ErrorCode::room_invalid, compile.name, number,
                   "  A room needs at least 13 by 13 tiles, not %u by %u\n",
                   static_cast<unsigned>(room.width), static_cast<unsigned>(room.height));
    }
    room.tiles.assign(room.height, std::vector<uint16_t>());
    compile.header.seen_tiles = true;
    return true;
}

void readHeaderLine(RoomCompile& compile, const char* line) {
    if (readSize(compile, line) || readTiles(compile, line)) {
        return;
    }
    rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
               "  Unknown or unexpected command '%s'", line);
}

// Reads the optional value after a code: ':' at once, then a signed number. False when the
// token carries none.
bool scanValue(const char* p, int64_t& value) {
    if (*p != ':') {
        return false;
    }
    p = skipSpace(p + 1);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    uint64_t magnitude = 0;
    if (!scanDigits(p, magnitude)) {
        return false;
    }
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// Reads one token such as '22:-3'; what follows the code or the value is ignored.
TileToken readToken(const RoomCompile& compile, const std::string& token, const char* line) {
    const char* p = skipSpace(token.c_str());
    TileToken tile;
    if (!scanDigits(p, tile.code)) {
        rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                   "  Tile '%s' does not begin with a number in command '%s'", token.c_str(),
                   line);
    }
    if (tile.code >= end_of_codes) {
        rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                   "  Unknown code in tile '%s' in command '%s'", token.c_str(), line);
    }
    int64_t value = 0;
    tile.has_value = scanValue(p, value);
    if (tile.has_value && (value < min_value || value > max_value)) {
        rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                   "  Value out of range in tile '%s' in command '%s'", token.c_str(), line);
    }
    tile.value = static_cast<int16_t>(value);
    return tile;
}

// Places what a token makes in the cell at (column, row) and returns the cell's tile value.
uint16_t placeToken(Room& room, const TileToken& tile, int column, int row) {
    const float x = cellX(column);
    const float y = cellY(row);
    if (tile.code <= last_wall_code || tile.code == TileCode::door) {
        return static_cast<uint16_t>(tile.code);
    }
    if (tile.code >= first_enemy_code) {
        const uint16_t code = static_cast<uint16_t>(tile.code);
        if (tile.has_value) {
            room.enemies.emplace_back(code, x, y, tile.value);
        } else {
            room.enemies.emplace_back(code, x, y);
        }
        return TileCode::floor;
    }
    const uint8_t code = static_cast<uint8_t>(tile.code);
    if (tile.has_value) {
        room.objects.emplace_back(code, x, y, tile.value);
    } else {
        room.objects.emplace_back(code, x, y);
    }
    return TileCode::floor;
}

// One tile row: its first width tokens, left to right.
void readTileRow(RoomCompile& compile, const char* line) {
    Room& room = compile.room;
    if (compile.rows_read >= room.height) {
        rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                   "  Expected no more than %u lines of tiles\n  Invalid line is '%s'",
                   static_cast<unsigned>(room.height), line);
    }
    const std::vector<std::string> tokens = splitTokens(line, tile_separators, room.width);
    const int row = compile.rows_read;
    std::vector<uint16_t>& cells = room.tiles[row];
    cells.reserve(room.width);
    for (int column = 0; column < room.width; ++column) {
        if (static_cast<size_t>(column) >= tokens.size()) {
            rejectLine(ErrorCode::room_invalid, compile.name, compile.lines.number(),
                       "  Invalid room specification in command '%s'", line);
        }
        const TileToken tile = readToken(compile, tokens[column], line);
        cells.push_back(placeToken(room, tile, column, row));
    }
    ++compile.rows_read;
}

// At the end of the file: a header and every tile row.
void checkEnd(const RoomCompile& compile) {
    if (!compile.header.seen_size) {
        rejectFile(ErrorCode::room_invalid, compile.name, "  No size specification\n");
    }
    if (!compile.header.seen_tiles) {
        rejectFile(ErrorCode::room_invalid, compile.name, "  No tiles specification\n");
    }
    if (compile.rows_read < compile.room.height) {
        rejectFile(ErrorCode::room_invalid, compile.name,
                   "  Expected %u lines of tiles, found %u\n",
                   static_cast<unsigned>(compile.room.height),
                   static_cast<unsigned>(compile.rows_read));
    }
}

uint8_t reflectedDirection(uint8_t dir) {
    if (dir == Direction::right) return Direction::left;
    if (dir == Direction::left) return Direction::right;
    return dir;
}

uint8_t flippedDirection(uint8_t dir) {
    if (dir == Direction::up) return Direction::down;
    if (dir == Direction::down) return Direction::up;
    return dir;
}

// Mirrors one object or enemy left-right, by its own width.
template <typename Thing>
void reflectThing(Thing& thing, float room_width) {
    thing.x = room_width - thing.width - reflect_margin - thing.x;
    thing.dir = reflectedDirection(thing.dir);
}

// Mirrors one object or enemy top-bottom, by its own height.
template <typename Thing>
void flipThing(Thing& thing, float room_height) {
    thing.y = room_height - thing.height - thing.y - flip_margin;
    thing.dir = flippedDirection(thing.dir);
}

// Mirrors the room left-right: each row reversed, every object and enemy moved and turned.
void reflectRoom(Room& room) {
    for (std::vector<uint16_t>& row : room.tiles) {
        std::reverse(row.begin(), row.end());
    }
    const float width = room.width;
    for (RoomObject& object : room.objects) reflectThing(object, width);
    for (Enemy& enemy : room.enemies) reflectThing(enemy, width);
}

// Mirrors the room top-bottom: the rows in reverse order, every object and enemy moved and turned.
void flipRoom(Room& room) {
    std::reverse(room.tiles.begin(), room.tiles.end());
    const float height = room.height;
    for (RoomObject& object : room.objects) flipThing(object, height);
    for (Enemy& enemy : room.enemies) flipThing(enemy, height);
}

}  // namespace

void Room::compile(uint16_t number, bool reflect, bool flip) {
    RoomCompile compile(*this, number);
    openRoomFile(compile);
    while (compile.lines.next()) {
        const char* line = compile.lines.text();
        if (compile.header.seen_tiles) {
            readTileRow(compile, line);
        } else {
            readHeaderLine(compile, line);
        }
    }
    checkEnd(compile);
    if (reflect) {
        reflectRoom(*this);
    }
    if (flip) {
        flipRoom(*this);
    }
}
