// Rooms: the per-tick update and the drawing of one room.
#include "world/room.h"

void Room::update() {
    // Not built yet.
}

void Room::draw() {
    // Not built yet.
}
