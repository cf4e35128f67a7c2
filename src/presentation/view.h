// The camera over the map: the bounds of the orthographic projection and the camera command
// that the keyboard sets and each update advances by one step.
#pragma once

#include <cstdint>

class Map;

namespace ViewMode {
enum Value : int32_t {
    overview = 0,
    pan_left,
    pan_right,
    pan_up,
    pan_down,
    zoom_in,
    zoom_out,
    follow_team0,
    follow_team1,
    follow_team2,
    follow_team3,
    idle,
    next_link,
    next_link_alt,
};
}

constexpr uint8_t no_team = 255;  // View::follow_team when no team is followed

struct View {
    float left = 0;    // projection bounds, world units
    float right = 0;
    float top = 0;
    float bottom = 0;
    int16_t pan_x_frames = 0;  // steps of the current sideways pan: up to 60 left, down to -60 right
    int16_t pan_y_frames = 0;  // the same for up (to 60) and down (to -60)
    int16_t zoom_frames = 0;   // steps of the current zoom step, up to 60
    float room_col = 0;        // leftmost room column in view (a whole number)
    float room_row = 0;        // top room row in view
    float zoom = 0;            // zoom steps taken; 0 is the whole map
    uint8_t follow_team = no_team;  // team whose link was centred last
    uint16_t map_width = 0;    // copies of the map's size
    uint16_t map_height = 0;
    int32_t mode = ViewMode::overview;  // the current camera command

    void init(const Map& map);
    void update(bool force);
};
