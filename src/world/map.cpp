// The map: its compiler, its update and its drawing.
#include "world/map.h"

#include "core/game.h"

void Map::compile(const Configuration&, Status& status) {
    // Not built yet.
    status.time_left = default_time_left;
}

void Map::clear() { rooms.clear(); }

void Map::update() {
    // Not built yet.
}

void Map::draw() {
    // Not built yet.
}
