// A team's unit, and the base record of every enemy: its fields, the team-link constructor,
// the per-tick action that animates every command, damage and drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "scripts/command.h"

class Link {
public:
    uint8_t alive = 0;     // 1 while taking part; 0 once health ran out (set by act)
    uint8_t can_move = 0;  // nothing blocks the way this tick; "blocked" is its negation
    uint8_t type = 0;      // LinkType (EnemyType for an enemy)
    uint8_t dir = 0;       // Direction faced
    uint8_t team = 0;      // team number 0..3; 255 for an enemy
    int16_t health = 0;
    int16_t damage = 0;    // what this link's attacks deal
    uint16_t frame = 0;    // current frame of its sprite sheet
    uint32_t depth = 0;    // depth coordinate of its quad
    uint8_t texture = 0;   // TextureId of its sheet
    float width = 0;       // quad size in world units
    float height = 0;
    uint16_t id = 0;       // N of 'lN' in the team file
    uint8_t room_col = 0;  // map column and row of the room it stands in (row 0 at the top)
    uint8_t room_row = 0;
    float x = 0;           // bottom-left corner of the quad, in room coordinates
    float y = 0;
    float speed = 0;       // distance walked per tick
    uint16_t keys = 0;     // keys carried
    uint8_t was_hit = 0;   // struck since the interpreter last cleared it
    std::vector<Command> commands;  // this link's own program
    // Where each goto of commands jumps, so that a jump needs no search: one place per command
    // of the list, the index of the first labelled command of the list that carries the
    // goto's target (0 for other commands; see gotoPlaces). Made from the list when its team
    // file is finished, so also anew by a reset, which compiles the file again. A list that
    // was never given its places, or whose length has changed since (one made by hand), gets
    // them made from it at its next goto.
    std::vector<uint16_t> goto_places;
    uint16_t pc = 0;       // index in commands of the current command
    uint8_t tick = 0;      // ticks already spent on the current command

    Link() = default;
    // A team link in its team's start room; map_width and map_height are the map's size in rooms.
    Link(uint8_t type, uint16_t id, uint8_t team, uint8_t map_width, uint8_t map_height);

    // One tick of the action with that CommandCode value; reads tick.
    void act(uint8_t action);
    // Lowers health and plays the hurt sound; death follows at the next act.
    void takeDamage(int16_t amount);
    // One textured quad, mirrored when facing right; nothing when dead.
    void draw() const;
};

constexpr float link_width = 58;  // the quad of a link or enemy, except while it swings
constexpr float link_height = 64;
constexpr uint32_t link_depth = 60002;  // depth layer of links and enemies

// Walking speeds: the single-precision values nearest 0.983333 and 1.966666.
constexpr float link_speed = 0.983333f;
constexpr float navi_speed = 1.966666f;
