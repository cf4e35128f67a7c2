// A match built in the test process for the team-tick and link-interpreter tests: a game object
// without a window, a map of plain 13 by 13 rooms with shut doors, links, objects and enemies
// placed by hand, hand-built commands, and a record of which sounds the voice ring started.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actors/direction.h"
#include "actors/enemy.h"
#include "actors/link.h"
#include "core/game.h"
#include "scripts/command.h"
#include "scripts/vocabulary.h"
#include "support/in_process_game.h"
#include "world/room.h"
#include "world/room_object.h"

// A command as the team compiler leaves it in a link's list.
inline Command makeCommand(uint8_t cmd, uint16_t rounds = 0) {
    Command command;
    command.cmd = cmd;
    command.has_link = cmd == cmd_goto ? 0 : 1;
    command.link = 1;
    command.opts[0] = rounds;
    return command;
}

// The same command under a condition, written "if word," or "if not word,".
inline Command guarded(Command command, uint8_t pred, bool negate = false) {
    command.has_pred = 1;
    command.pred = pred;
    command.negate = negate ? 1 : 0;
    return command;
}

inline Command labelled(Command command, const char* label) {
    std::strncpy(command.label, label, label_length);
    command.has_label = 1;
    return command;
}

inline Command jumpTo(const char* target) {
    Command command = makeCommand(cmd_goto);
    std::strncpy(command.target, target, label_length);
    return command;
}

// A room of the map by its column and row.
struct At {
    int col = 0;
    int row = 0;
};

// Which side of a room a door lies on.
enum class Side { top, bottom, left, right };

class TickScene : public InProcessGame {
public:
    // A map of columns by rows rooms; the global game points at this one until the scene ends.
    // The clock is set far from its end, and the view hears every room of a 3 by 3 map.
    explicit TickScene(int columns = 1, int rows = 1) : InProcessGame({"default.quf"}) {
        fillMap(columns, rows, plainRoom());
        g().status.state = GameState::playing;
        g().status.time_left = 1e9f;
        for (int t = 0; t < team_count; ++t) team(t).number = static_cast<uint8_t>(t);
    }

    // Opens the door of one side of a room.
    void openDoor(int col, int row, Side side) {
        Room& r = room(col, row);
        switch (side) {
        case Side::top: r.tiles[top_door_row][top_door_col] = TileCode::door; break;
        case Side::bottom: r.tiles[bottom_door_row][bottom_door_col] = TileCode::door; break;
        case Side::left: r.tiles[left_door_row][left_door_col] = TileCode::door; break;
        case Side::right: r.tiles[right_door_row][right_door_col] = TileCode::door; break;
        }
    }

    // A team link of the kind, as the team compiler makes it, placed at (x, y) of room
    // (col, row) facing dir, with its own commands, whose goto places the interpreter makes at
    // the first goto. Returns its index in the team's list.
    int addLink(int t, uint8_t type, uint16_t id, float x, float y, uint8_t dir,
                std::vector<Command> commands = {}, At at = {}) {
        Link link(type, id, static_cast<uint8_t>(t), static_cast<uint8_t>(g().map.width),
                  static_cast<uint8_t>(g().map.height));
        link.alive = 1;
        link.x = x;
        link.y = y;
        link.dir = dir;
        link.room_col = static_cast<uint8_t>(at.col);
        link.room_row = static_cast<uint8_t>(at.row);
        link.commands = std::move(commands);
        Team& owner = team(t);
        owner.links.push_back(link);
        owner.link_count = static_cast<uint16_t>(owner.links.size());
        return static_cast<int>(owner.links.size()) - 1;
    }

    // A room object as a room file or a command makes it; value as in a room-file token.
    // Returns its index in the room's list.
    int addObject(uint8_t code, float x, float y, At at = {}) {
        std::vector<RoomObject>& objects = room(at.col, at.row).objects;
        objects.emplace_back(code, x, y);
        return static_cast<int>(objects.size()) - 1;
    }
    int addValuedObject(uint8_t code, float x, float y, int16_t value, At at = {}) {
        std::vector<RoomObject>& objects = room(at.col, at.row).objects;
        objects.emplace_back(code, x, y, value);
        return static_cast<int>(objects.size()) - 1;
    }

    // An enemy of the kind as a room file makes it, facing down.
    int addEnemy(uint8_t type, float x, float y, At at = {}) {
        std::vector<Enemy>& enemies = room(at.col, at.row).enemies;
        enemies.emplace_back(static_cast<uint16_t>(100 + type), x, y);
        return static_cast<int>(enemies.size()) - 1;
    }
    int addValuedEnemy(uint8_t type, float x, float y, int16_t value, At at = {}) {
        std::vector<Enemy>& enemies = room(at.col, at.row).enemies;
        enemies.emplace_back(static_cast<uint16_t>(100 + type), x, y, value);
        return static_cast<int>(enemies.size()) - 1;
    }

private:
    static Room plainRoom() {
        Room room;
        room.width = room_tiles;
        room.height = room_tiles;
        room.tiles.assign(room_tiles, std::vector<uint16_t>(room_tiles, TileCode::floor));
        return room;
    }
};
