// Room objects: construction, flight and burning, drawing.
#include "world/room_object.h"

RoomObject::RoomObject(uint8_t code, float x, float y, int16_t)
    : code(code), x(x), y(y) {
    // Not built yet.
}

RoomObject::RoomObject(uint8_t code, float x, float y) : code(code), x(x), y(y) {
    // Not built yet.
}

void RoomObject::setDirection(uint8_t new_dir) { dir = new_dir; }

void RoomObject::update() {
    // Not built yet.
}

void RoomObject::draw() {
    // Not built yet.
}
