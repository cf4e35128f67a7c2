// Rooms: the room-file compiler with mirroring, the room update and the room drawing.
#include "world/room.h"

void Room::compile(uint16_t, bool, bool) {
    // Not built yet.
}

void Room::update() {
    // Not built yet.
}

void Room::draw() {
    // Not built yet.
}
