// The room-file compiler: tiles, objects and enemies from "room%03d.qrf", then mirroring.
#include "world/room.h"

void Room::compile(uint16_t, bool, bool) {
    // Not built yet.
}
