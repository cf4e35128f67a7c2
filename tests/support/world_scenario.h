// A game object in the test process with a small map of empty 13 by 13 rooms, filled by hand
// with enemies, links and objects, and enemy scripts compiled from fixture files. Shared by
// the tests of the enemy interpreter, the room update and the drawing.
#pragma once

#include <string>
#include <vector>

#include "actors/direction.h"
#include "actors/enemy.h"
#include "actors/link.h"
#include "core/game.h"
#include "scripts/vocabulary.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "world/room.h"

// An empty room of size columns by rows: the wall codes on the ring (doors shut) and plain
// floor inside.
inline Room emptyRoom(int columns = room_tiles, int rows = room_tiles) {
    Room room;
    room.width = static_cast<uint16_t>(columns);
    room.height = static_cast<uint16_t>(rows);
    for (int r = 0; r < rows; ++r) {
        std::vector<uint16_t> cells(columns, TileCode::floor);
        const bool top = r == 0;
        const bool bottom = r == rows - 1;
        for (int c = 0; c < columns; ++c) {
            const bool left = c == 0;
            const bool right = c == columns - 1;
            if (top) cells[c] = left ? 0 : right ? 2 : 1;
            else if (bottom) cells[c] = left ? 10 : right ? 12 : 11;
            else if (left) cells[c] = 6;
            else if (right) cells[c] = 8;
        }
        room.tiles.push_back(cells);
    }
    return room;
}

class WorldScenario : public InProcessGame {
public:
    // A map of columns by rows empty rooms; the global game points at this one until the
    // scenario ends.
    explicit WorldScenario(int columns = 1, int rows = 1) : InProcessGame({"default.quf"}) {
        fillMap(columns, rows, emptyRoom());
        g().enemy_scripts.resize(EnemyType::count);
    }

    // Compiles fixture files of tests/fixtures/enemies/ as the three kinds' scripts.
    void loadScripts(const std::string& blue, const std::string& red = "empty.qef",
                     const std::string& eyegore = "empty.qef") {
        const std::string folder = fixturesDir() + "/enemies/";
        g().config.enemy_files[EnemyType::blue_skel] = folder + blue;
        g().config.enemy_files[EnemyType::red_skel] = folder + red;
        g().config.enemy_files[EnemyType::green_eyegore] = folder + eyegore;
        g().enemy_scripts.assign(EnemyType::count, {});
        g().compileEnemyFiles();
    }

    // An enemy of the kind as the room file would make it, turned to face dir. The reference
    // holds until the room's enemy list changes.
    Enemy& addEnemy(Room& room, uint8_t type, float x, float y, uint8_t dir = Direction::down) {
        room.enemies.emplace_back(uint16_t(100 + type), x, y);
        room.enemies.back().dir = dir;
        return room.enemies.back();
    }
    // The same from a token with a value (a trigger group, or switched off when negative).
    Enemy& addEnemy(Room& room, uint8_t type, float x, float y, uint8_t dir, int16_t value) {
        room.enemies.emplace_back(uint16_t(100 + type), x, y, value);
        room.enemies.back().dir = dir;
        return room.enemies.back();
    }

    // A regular link of team t, put in room (col, row) at (x, y). The reference holds until
    // the team's link list changes.
    Link& addLink(int t, float x, float y, int col = 0, int row = 0,
                  uint8_t dir = Direction::down) {
        std::vector<Link>& links = team(t).links;
        links.emplace_back(LinkType::regular, uint16_t(links.size() + 1), uint8_t(t),
                           uint8_t(g().map.width), uint8_t(g().map.height));
        Link& link = links.back();
        link.room_col = uint8_t(col);
        link.room_row = uint8_t(row);
        link.x = x;
        link.y = y;
        link.dir = dir;
        return link;
    }

    // Runs the enemy interpreter of the room for a number of ticks.
    static void runEnemies(Room& room, int ticks) {
        for (int t = 0; t < ticks; ++t) room.updateEnemies();
    }

};

// Cell (5, 5), well inside a 13 by 13 room, and its neighbours.
constexpr float mid_x = cellX(5);  // -85
constexpr float mid_y = cellY(5);  // 26
