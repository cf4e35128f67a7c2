// The map-file compiler: size, budget, time and the rows of room references.
#include "core/game.h"
#include "world/map.h"

void Map::compile(const Configuration&, Status& status) {
    // Not built yet.
    status.time_left = default_time_left;
}
