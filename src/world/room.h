// One room of the map: its tile grid, its objects and its enemies, the room coordinates that
// drawing, movement and the interpreters share, and the room-file compiler.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/enemy.h"
#include "world/room_object.h"

namespace TileCode {
// 0 to 12 are also the room sheet's frames of the wall ring; 7 is plain floor.
enum Value : uint16_t { floor = 7, door = 50 };
}

// Room coordinates: origin at the room's centre, y up; tiles of 59 units, laid out for 13 by 13.
constexpr float tile_size = 59;
constexpr int room_tiles = 13;  // the smallest room: its four door cells must exist

// Door cells (row, column), open when they hold TileCode::door.
constexpr int top_door_row = 0, top_door_col = 6;
constexpr int bottom_door_row = 12, bottom_door_col = 6;
constexpr int left_door_row = 6, left_door_col = 0;
constexpr int right_door_row = 6, right_door_col = 12;

// Movement limits, tested against a position (a bottom-left corner).
constexpr float limit_left = -321;
constexpr float limit_right = 270;
constexpr float limit_bottom = -328;
constexpr float limit_top = 266;

// Bottom-left corner of the cell in column c and row r.
constexpr float cellX(int c) { return 59.0f * c - 380.0f; }
constexpr float cellY(int r) { return 321.0f - 59.0f * r; }

class Room {
public:
    uint16_t width = 0;   // tiles per row
    uint16_t height = 0;  // rows of tiles
    std::vector<std::vector<uint16_t>> tiles;  // [row][column], row 0 at the top
    std::vector<RoomObject> objects;  // the file's in reading order, then those made in play
    std::vector<Enemy> enemies;       // in reading order

    // Fills this empty room from "room%03d.qrf", mirrored as asked; ends the process on error.
    void compile(uint16_t number, bool reflect, bool flip);
    // One tick: every object moves, then the enemies act.
    void update();
    // The enemy command interpreter for this room's enemies.
    void updateEnemies();
    // Draws the room in its own coordinates under the current model-view matrix.
    void draw();
    // Whether the cell at (row, col) exists and holds an open door. A room too small to have
    // the cell has plain wall there.
    bool doorOpen(int row, int col) const;
};
