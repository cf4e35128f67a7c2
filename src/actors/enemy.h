// The computer-run opponents of the rooms: a Link with its own script position, move count
// and trigger group.
#pragma once

#include <cstdint>

#include "actors/link.h"

namespace EnemyType {
enum Value : uint8_t { blue_skel = 0, red_skel, green_eyegore, count };
}

// Room codes 100 to 102 make enemies: EnemyType = code - first_enemy_code.
constexpr uint16_t first_enemy_code = 100;

// What an enemy's attack deals, index = EnemyType.
constexpr uint8_t enemy_damage[] = {10, 10, 30};
static_assert(sizeof enemy_damage == EnemyType::count, "one damage per enemy kind");

class Enemy : public Link {
public:
    uint16_t script_pc = 0;    // current command in game->enemy_scripts[type]
    uint16_t script_tick = 0;  // ticks spent on the current command
    uint16_t steps = 0;        // 60-tick passes done by the current move
    uint16_t trigger = 0;      // trigger group; 0 = none

    // From a room-file token with a value: a negative value makes a switched-off enemy of
    // trigger group -value.
    Enemy(uint16_t code, float x, float y, int16_t value);
    // From a token without a value.
    Enemy(uint16_t code, float x, float y);

    void act(uint8_t action);
    void takeDamage(int16_t amount);
    void draw() const;  // never mirrored
};
