// The map: its update and its drawing.
#include "world/map.h"

#include "core/game.h"

void Map::clear() { rooms.clear(); }

void Map::update() {
    // Not built yet.
}

void Map::draw() {
    // Not built yet.
}
