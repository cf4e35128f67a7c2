// The map: its per-tick update, room by room, and its drawing: every room at its place on the
// grid of 1080 units, then every live link of the four teams in its room.
#include "world/map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "core/game.h"

namespace {

constexpr float room_spacing = 1080;  // rooms lie on a grid of 1080 world units
constexpr float half_spacing = room_spacing / 2;

// The number of rows, and of rooms in a row, that the map both declares and holds.
size_t rowsHeld(const Map& map) { return std::min<size_t>(map.height, map.rooms.size()); }
size_t roomsHeld(const Map& map, size_t row) {
    return std::min<size_t>(map.width, map.rooms[row].size());
}

// Places the model-view matrix at the centre of room (0, 0), the top-left room; the map's
// centre is the world origin.
void placeAtFirstRoom(const Map& map) {
    glLoadIdentity();
    glTranslatef(-half_spacing * (map.width - 1), half_spacing * (map.height - 1), 0);
}

// The live links of the four teams that stand in room (row, col), team by team, in list order.
void drawLinksIn(size_t row, size_t col) {
    for (const Team& team : game->teams) {
        for (const Link& link : team.links) {
            if (link.alive == 1 && link.room_row == row && link.room_col == col) link.draw();
        }
    }
}

// Walks the rooms row by row with the model-view matrix at each room's centre in turn.
template <typename AtRoom>
void walkRooms(const Map& map, AtRoom at_room) {
    placeAtFirstRoom(map);
    for (size_t row = 0; row < map.height; ++row) {
        for (size_t col = 0; col < map.width; ++col) {
            if (row < rowsHeld(map) && col < roomsHeld(map, row)) at_room(row, col);
            glTranslatef(room_spacing, 0, 0);
        }
        glTranslatef(-room_spacing * map.width, -room_spacing, 0);
    }
}

}  // namespace

void Map::clear() { rooms.clear(); }

void Map::update() {
    for (size_t row = 0; row < rowsHeld(*this); ++row) {
        for (size_t col = 0; col < roomsHeld(*this, row); ++col) rooms[row][col].update();
    }
}

void Map::draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    walkRooms(*this, [this](size_t row, size_t col) { rooms[row][col].draw(); });
    walkRooms(*this, [](size_t row, size_t col) { drawLinksIn(row, col); });
}
