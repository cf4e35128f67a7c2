// Everything in a room that is neither tile, link nor enemy: blocks, chests, switches, levers,
// hazards, rupees, keys, and the arrows, fireballs and bombs made during play. The record, the
// flags each code fixes, construction, one tick of flight and burning, and drawing.
#pragma once

#include <cstdint>

#include "actors/direction.h"

namespace ObjectCode {
// Codes without a name are blocks: 15, 18 to 20, 55, 58, 59 and 60 to 99.
enum Value : uint8_t {
    chest = 13,
    chest_open = 14,
    floor_switch_on = 16,
    floor_switch = 17,
    hazard = 21,
    rupee_first = 22,
    rupee_last = 36,
    key = 37,
    arrow = 38,      // + Direction
    fireball = 42,   // + Direction
    bomb = 46,
    bomb_lit = 47,
    blast_first = 48,
    blast_last = 54,
    switch_off = 56,
    switch_on = 57,
};
}
static_assert(ObjectCode::fireball - ObjectCode::arrow == Direction::count, "an arrow per facing");
static_assert(ObjectCode::bomb - ObjectCode::fireball == Direction::count, "a fireball per facing");

// What kind of object a code names. Frames 13 to 57 of the room sheet picture the codes of the
// same numbers, so the same tests tell what a frame shows.
// Rupees of every colour: codes 22 to 36.
constexpr bool isRupeeCode(unsigned code) {
    return code >= ObjectCode::rupee_first && code <= ObjectCode::rupee_last;
}
// The four arrows, in Direction order.
constexpr bool isArrowCode(unsigned code) {
    return code >= ObjectCode::arrow && code < ObjectCode::fireball;
}
// The four fireballs, in Direction order.
constexpr bool isFireballCode(unsigned code) {
    return code >= ObjectCode::fireball && code < ObjectCode::bomb;
}
// A bomb at any stage: thrown (the fuse), lit, or its blast.
constexpr bool isBombCode(unsigned code) {
    return code >= ObjectCode::bomb && code <= ObjectCode::blast_last;
}

// The value rule of a room-file token: a negative value makes a switched-off thing of trigger
// group -value (so -32768 gives 32768); zero or a positive value a live one of group value.
constexpr uint8_t aliveForValue(int16_t value) { return value < 0 ? 0 : 1; }
constexpr uint16_t triggerForValue(int16_t value) {
    return static_cast<uint16_t>(value < 0 ? -static_cast<int32_t>(value) : value);
}

// What objects do to the links and enemies that face them.
constexpr int16_t blast_damage = 15;   // a blast in its last frame, shown for one tick
constexpr int16_t hazard_health = -1;  // a hazard met: dead at the next act

constexpr float room_object_size = 59;        // width and height of every object but a blast
constexpr uint32_t room_object_depth = 60003;  // depth layer of room objects

class RoomObject {
public:
    uint8_t alive = 0;    // present and active; 0 once used up, burnt out, flown off, switched off
    uint8_t moving = 0;   // update steps it along dir each tick
    uint8_t code = 0;     // ObjectCode
    uint8_t dir = 0;      // Direction of motion; up at construction
    uint8_t solid = 0;    // blocks a link or enemy facing it; fixed by the code it was made with
    uint16_t frame = 0;   // current frame of the room sheet
    uint32_t depth = 0;   // depth coordinate of its quad
    uint8_t texture = 0;  // TextureId: always basic_room
    float width = 0;      // quad size in world units: 59, larger during a blast
    float height = 0;
    float x = 0;          // bottom-left corner, in room coordinates
    float y = 0;
    uint8_t anim_count = 0;  // rupee animation counter; fuse and blast counter of bombs
    uint16_t trigger = 0;    // trigger group; 0 = none

    // A negative value makes a switched-off object of trigger group -value.
    RoomObject(uint8_t code, float x, float y, int16_t value);
    RoomObject(uint8_t code, float x, float y);

    // Stores a Direction, unchecked; every creator of an arrow, bomb or fireball calls it.
    void setDirection(uint8_t dir);
    void update();  // one tick of flight and burning
    void draw();    // draws, and steps the rupee animation
};
