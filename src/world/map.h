// The grid of rooms on which a match is played, and the map-file compiler.
#pragma once

#include <cstdint>
#include <vector>

#include "world/room.h"

struct Configuration;
struct Status;

class Map {
public:
    uint16_t width = 0;   // rooms across
    uint16_t height = 0;  // rooms down
    std::vector<std::vector<Room>> rooms;  // [row][column], row 0 at the top

    // Reads config.map_file and every room it names; sets status.time_left and status.budget.
    // The map is empty when called. Ends the process on any error.
    void compile(const Configuration& config, Status& status);
    // Destroys every room and removes the rows.
    void clear();
    void update();
    void draw();
};
