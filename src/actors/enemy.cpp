// Enemies: construction from a room-file token, the per-tick action with its frame rules,
// damage, and drawing.
#include "actors/enemy.h"


#include <cassert>

#include "actors/direction.h"
#include "core/game.h"
#include "presentation/quad.h"
#include "scripts/assets.h"
#include "scripts/vocabulary.h"
#include "world/room_object.h"

namespace {

constexpr uint8_t enemy_team = 255;          // enemies belong to no team
constexpr uint16_t enemy_id = 1;

// Where an enemy's frames lie on the enemies sheet. Each facing has its own runs of three
// (enemies are never mirrored): walking from walk_first + per_dir × dir, attacking from
// attack_first + per_dir × dir. A turn shows turn_frames[new facing]; a skeleton turned right
// stands on its left-facing picture until it walks or waits.
struct EnemyLook {
    int16_t health;
    uint16_t first_frame;  // facing down, standing
    uint16_t walk_first;
    uint16_t attack_first;
    uint16_t per_dir;
    uint16_t turn_frames[Direction::count];
};
constexpr EnemyLook enemy_looks[] = {
    {20, 12, 0, 3, 6, {0, 18, 12, 18}},       // blue_skel
    {20, 36, 24, 27, 6, {24, 42, 36, 42}},    // red_skel
    {100, 54, 48, 60, 3, {48, 51, 54, 57}},   // green_eyegore
};
static_assert(sizeof(enemy_looks) / sizeof(enemy_looks[0]) == EnemyType::count);

constexpr int run_length = 3;   // frames in a walking or attacking run
constexpr int frame_period = 10;  // ticks per frame of a walk, an attack or a shot

const EnemyLook& lookOf(const Enemy& enemy) {
    assert(enemy.type < EnemyType::count && "enemy codes run from 100 to 102");
    return enemy_looks[enemy.type];
}

uint16_t walkFirst(const Enemy& enemy) {
    const EnemyLook& look = lookOf(enemy);
    return static_cast<uint16_t>(look.walk_first + look.per_dir * enemy.dir);
}

uint16_t attackFirst(const Enemy& enemy) {
    const EnemyLook& look = lookOf(enemy);
    return static_cast<uint16_t>(look.attack_first + look.per_dir * enemy.dir);
}

// The walk goes on from whatever frame the enemy shows, wrapping only past the run's end.
void walk(Enemy& enemy) {
    if (enemy.script_tick % frame_period == 0) {
        ++enemy.frame;
        if (enemy.frame > walkFirst(enemy) + run_length - 1) enemy.frame = walkFirst(enemy);
    }
    const Step step = direction_steps[enemy.dir];
    enemy.x += enemy.speed * step.dx;
    enemy.y += enemy.speed * step.dy;
}

// Attacks and shots: the frame steps on and returns to the run's first once it has left it.
void strike(Enemy& enemy) {
    if (enemy.script_tick % frame_period != 0) return;
    ++enemy.frame;
    const uint16_t first = attackFirst(enemy);
    if (enemy.frame < first || enemy.frame > first + run_length - 1) enemy.frame = first;
}

// quarter_turns 1 turns clockwise (right), 3 counter-clockwise (left).
void turn(Enemy& enemy, int quarter_turns) {
    enemy.dir = static_cast<uint8_t>((enemy.dir + quarter_turns) % Direction::count);
    enemy.frame = lookOf(enemy).turn_frames[enemy.dir];
}

}  // namespace

Enemy::Enemy(uint16_t code, float start_x, float start_y, int16_t value)
    : trigger(triggerForValue(value)) {
    type = static_cast<uint8_t>(code - first_enemy_code);
    const EnemyLook& look = lookOf(*this);
    id = enemy_id;
    team = enemy_team;
    width = link_width;
    height = link_height;
    depth = link_depth;
    speed = link_speed;
    x = start_x;
    y = start_y;
    texture = TextureId::enemies;
    damage = enemy_damage[type];
    alive = aliveForValue(value);
    health = look.health;
    frame = look.first_frame;
    dir = Direction::down;
}

Enemy::Enemy(uint16_t code, float start_x, float start_y) : Enemy(code, start_x, start_y, 0) {}

void Enemy::act(uint8_t action) {
    if (health <= 0) {
        if (alive) {
            game->playSound(snd_enemy_kill, full_volume, true);
            alive = 0;
        }
        return;
    }
    if (!alive) return;
    assert(dir < Direction::count && "an enemy's dir must be a Direction");

    switch (action) {
    case cmd_move:
        walk(*this);
        break;
    case cmd_left:
        turn(*this, 3);
        break;
    case cmd_right:
        turn(*this, 1);
        break;
    case cmd_attack:
    case cmd_shoot:
        strike(*this);
        break;
    case cmd_wait:
        frame = walkFirst(*this);
        break;
    default:  // select, goto, activate, death and anything later: nothing to show
        break;
    }
}

void Enemy::takeDamage(int16_t amount) {
    health = static_cast<int16_t>(health - amount);
    game->playSound(snd_enemy_hit, full_volume, true);
}

void Enemy::draw() const {
    if (!alive) return;
    drawSprite(texture, frame, x, y, width, height, depth);
}
