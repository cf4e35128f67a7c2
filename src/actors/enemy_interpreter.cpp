// The enemy command interpreter of one room.
#include "world/room.h"

void Room::updateEnemies() {
    // Not built yet.
}
