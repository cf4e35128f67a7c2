// Rooms: the per-tick update (objects fly and burn, then the enemies act) and the drawing of
// one room in its own coordinates: the wall ring, the open doors, the floor, the objects and
// the enemies.
#include "world/room.h"

#include <GL/gl.h>

#include "presentation/quad.h"
#include "presentation/textures.h"
#include "scripts/assets.h"

namespace {

constexpr float corner_depth = 60004;  // corners and doors lie in front of the walls
constexpr float wall_depth = 60005;    // wall pieces and floor tiles

// The ring around the tile grid: its outer edge on the left and at the top is the room's
// square edge; on the right and at the bottom it follows the room's own size.
constexpr float room_half = 540;       // the left and top outer edges lie at -540 and 540
constexpr float wall_thickness = 219;  // from an outer edge to the inner face of its wall
constexpr float corner_size = 249;     // the corner pieces are square

// Each door lies across the middle of its wall, this far in from the outer edge.
constexpr float door_near = 114;
constexpr float door_far = 189;
constexpr float door_half_width = 58;

// Frames of the room sheet for the ring, named like the tile codes that share them.
namespace RingFrame {
enum Value : uint16_t {
    top_left = 0,
    top_wall = 1,
    top_right = 2,
    left_door = 3,
    top_door = 4,
    right_door = 5,
    left_wall = 6,
    right_wall = 8,
    bottom_door = 9,
    bottom_left = 10,
    bottom_wall = 11,
    bottom_right = 12,
};
}

// One quad of the room sheet, given as its x range and its y range.
void drawPiece(uint16_t frame, float x0, float x1, float y0, float y1, float depth) {
    FrameCoords coords;
    getFrameCoords(TextureId::basic_room, frame, coords);
    emitQuad(x0, y0, x1, y1, depth, coords);
}

// The outer edges of a room's wall ring.
struct Ring {
    float left;
    float right;
    float bottom;
    float top;
};

Ring ringOf(const Room& room) {
    const float right = cellX(room.width - 1) + wall_thickness;
    const float bottom = cellY(room.height - 1) + tile_size - wall_thickness;
    return {-room_half, right, bottom, room_half};
}

void drawWallRing(const Room& room, const Ring& ring) {
    const int inner_columns = room.width - 1;  // i runs from 1 to width - 2
    const int inner_rows = room.height - 1;    // j runs from 1 to height - 2
    drawPiece(RingFrame::top_left, ring.left, ring.left + corner_size, ring.top - corner_size,
              ring.top, corner_depth);
    for (int i = 1; i < inner_columns; ++i) {
        drawPiece(RingFrame::top_wall, cellX(i), cellX(i) + tile_size, ring.top - wall_thickness,
                  ring.top, wall_depth);
    }
    drawPiece(RingFrame::top_right, ring.right - corner_size, ring.right, ring.top - corner_size,
              ring.top, corner_depth);
    for (int j = 1; j < inner_rows; ++j) {
        drawPiece(RingFrame::left_wall, ring.left, ring.left + wall_thickness, cellY(j),
                  cellY(j) + tile_size, wall_depth);
    }
    for (int j = 1; j < inner_rows; ++j) {
        drawPiece(RingFrame::right_wall, ring.right - wall_thickness, ring.right, cellY(j),
                  cellY(j) + tile_size, wall_depth);
    }
    drawPiece(RingFrame::bottom_left, ring.left, ring.left + corner_size, ring.bottom,
              ring.bottom + corner_size, corner_depth);
    for (int i = 1; i < inner_columns; ++i) {
        drawPiece(RingFrame::bottom_wall, cellX(i), cellX(i) + tile_size, ring.bottom,
                  ring.bottom + wall_thickness, wall_depth);
    }
    drawPiece(RingFrame::bottom_right, ring.right - corner_size, ring.right, ring.bottom,
              ring.bottom + corner_size, corner_depth);
}

void drawDoors(const Room& room, const Ring& ring) {
    if (room.doorOpen(top_door_row, top_door_col)) {
        drawPiece(RingFrame::top_door, -door_half_width, door_half_width, ring.top - door_far,
                  ring.top - door_near, corner_depth);
    }
    if (room.doorOpen(bottom_door_row, bottom_door_col)) {
        drawPiece(RingFrame::bottom_door, -door_half_width, door_half_width,
                  ring.bottom + door_near, ring.bottom + door_far, corner_depth);
    }
    if (room.doorOpen(left_door_row, left_door_col)) {
        drawPiece(RingFrame::left_door, ring.left + door_near, ring.left + door_far,
                  -door_half_width, door_half_width, corner_depth);
    }
    if (room.doorOpen(right_door_row, right_door_col)) {
        drawPiece(RingFrame::right_door, ring.right - door_far, ring.right - door_near,
                  -door_half_width, door_half_width, corner_depth);
    }
}

// The interior cells, column by column, each drawn with the frame its tile code names. A
// cell that an incomplete grid lacks is left out.
void drawFloor(const Room& room) {
    for (int i = 1; i < room.width - 1; ++i) {
        for (int j = 1; j < room.height - 1; ++j) {
            if (j >= static_cast<int>(room.tiles.size())) break;
            const std::vector<uint16_t>& cells = room.tiles[j];
            if (i >= static_cast<int>(cells.size())) continue;
            drawPiece(cells[i], cellX(i), cellX(i) + tile_size, cellY(j), cellY(j) + tile_size,
                      wall_depth);
        }
    }
}

}  // namespace

bool Room::doorOpen(int row, int col) const {
    if (row >= static_cast<int>(tiles.size())) return false;
    const std::vector<uint16_t>& cells = tiles[row];
    return col < static_cast<int>(cells.size()) && cells[col] == TileCode::door;
}

void Room::update() {
    for (RoomObject& object : objects) object.update();
    updateEnemies();
}

void Room::draw() {
    const Ring ring = ringOf(*this);
    bindSheet(TextureId::basic_room);
    glBegin(GL_QUADS);
    drawWallRing(*this, ring);
    drawDoors(*this, ring);
    drawFloor(*this);
    glEnd();
    for (RoomObject& object : objects) object.draw();
    for (const Enemy& enemy : enemies) enemy.draw();
}
