// Room objects: construction by the value rule, one tick of flight and burning (arrows,
// fireballs, and bombs through fuse, lit and blast), and drawing with the rupee animation.
#include "world/room_object.h"


#include <cassert>
#include <cstdlib>

#include "actors/direction.h"
#include "core/game.h"
#include "presentation/frame_tables.h"
#include "presentation/quad.h"
#include "world/room.h"

namespace {

// Arrows and fireballs: they fly 3 units a tick until they meet something or an edge.
constexpr bool isProjectile(unsigned code) { return isArrowCode(code) || isFireballCode(code); }
// Moving objects: arrows, fireballs, and bombs from the lit stage on. A thrown bomb (code 46)
// never travels.
constexpr bool isMovingCode(unsigned code) {
    return isProjectile(code) || (code > ObjectCode::bomb && code <= ObjectCode::blast_last);
}
// Everything blocks except floor switches, hazards, rupees, keys, thrown bombs and levers.
constexpr bool isSolidCode(unsigned code) {
    return !(code == ObjectCode::floor_switch || code == ObjectCode::hazard || isRupeeCode(code) ||
             code == ObjectCode::key || code == ObjectCode::bomb ||
             code == ObjectCode::switch_off || code == ObjectCode::switch_on);
}

constexpr float projectile_speed = 3.0f;  // arrows and fireballs, units a tick
constexpr float lit_speed = 1.5f;         // a lit bomb, less 1 for every full 100 of its counter
constexpr int lit_slowdown_ticks = 100;

// The bomb's timetable, counted in its updates: the fuse frame turns lit at a multiple of 120,
// the lit frame turns into the blast at a multiple of 40, and the blast steps every 10.
constexpr int fuse_ticks = 120;
constexpr int lit_ticks = 40;
constexpr int blast_ticks = 10;
constexpr float blast_growth = 15.0f;  // added to width and height at every blast step
constexpr float blast_shift = 7.5f;    // half the growth off x and y: the centre stays put

// A bomb thrown sideways hops while its fuse burns: 0.2 × (6 − counter / 10) a tick, rising
// for 59 updates, holding for 10, then sinking.
constexpr double hop_step = 0.2;
constexpr int hop_rising_steps = 6;
constexpr int hop_ticks = 10;

constexpr uint16_t block_frame = 15;       // the picture of blocks that the table has no frame for

// Rupees: three frames from their code on (code, code + 1, code + 2), a random starting
// phase, and a counter that runs 0 to 61 over 62 draws, stepping the frame whenever it is 3
// modulo 18.
constexpr int rupee_phases = 3;
constexpr int rupee_step_period = 18;
constexpr int rupee_step_at = 3;
constexpr int rupee_count_last = 60;  // the counter restarts at 0 once it is above this

bool isSideways(uint8_t dir) { return dir == Direction::right || dir == Direction::left; }

// One tick of a bomb's timetable: the counter advances, then the stage the bomb is in as the
// tick begins (its frame) acts. Returns the bomb's speed this tick.
float burnBomb(RoomObject& bomb) {
    ++bomb.anim_count;
    const uint16_t stage = bomb.frame;
    if (stage == ObjectCode::bomb) {
        // The fuse: lit at a multiple of fuse_ticks; a bomb thrown sideways hops meanwhile.
        if (bomb.anim_count % fuse_ticks == 0) ++bomb.frame;
        if (isSideways(bomb.dir)) {
            const int steps = hop_rising_steps - bomb.anim_count / hop_ticks;
            bomb.y = static_cast<float>(bomb.y + hop_step * steps);
        }
        return 0;
    }
    if (stage == ObjectCode::bomb_lit) {
        // Lit: it goes off with a bang at a multiple of lit_ticks, slowing as it burns.
        if (bomb.anim_count % lit_ticks == 0) {
            game->playSound(snd_splosion, full_volume, true);
            ++bomb.frame;
        }
        return lit_speed - static_cast<float>(bomb.anim_count / lit_slowdown_ticks);
    }
    // The blast: it grows about its centre and steps its frame every blast_ticks.
    if (bomb.anim_count % blast_ticks == 0) {
        bomb.width += blast_growth;
        bomb.height += blast_growth;
        bomb.x -= blast_shift;
        bomb.y -= blast_shift;
        ++bomb.frame;
    }
    return 0;
}

}  // namespace

RoomObject::RoomObject(uint8_t object_code, float start_x, float start_y, int16_t value)
    : alive(aliveForValue(value)),
      moving(isMovingCode(object_code) ? 1 : 0),
      code(object_code),
      dir(Direction::up),
      solid(isSolidCode(object_code) ? 1 : 0),
      frame(object_code),
      depth(room_object_depth),
      texture(TextureId::basic_room),
      width(room_object_size),
      height(room_object_size),
      x(start_x),
      y(start_y),
      anim_count(0),
      trigger(triggerForValue(value)) {
    if (isRupeeCode(code)) frame = static_cast<uint16_t>(code + std::rand() % rupee_phases);
}

RoomObject::RoomObject(uint8_t object_code, float start_x, float start_y)
    : RoomObject(object_code, start_x, start_y, 0) {}

void RoomObject::setDirection(uint8_t new_dir) { dir = new_dir; }

void RoomObject::update() {
    if (!alive || code < ObjectCode::arrow || code > ObjectCode::blast_last) return;

    // The last blast frame has been shown for its one tick.
    if (frame >= ObjectCode::blast_last && anim_count % blast_ticks == 0) alive = 0;

    // Arrows and fireballs fly at one speed; a bomb burns on and sets its own.
    float speed = isProjectile(code) ? projectile_speed : burnBomb(*this);

    const bool at_edge = (y <= limit_bottom && dir == Direction::down) ||
                         (y >= limit_top && dir == Direction::up) ||
                         (x >= limit_right && dir == Direction::right) ||
                         (x <= limit_left && dir == Direction::left);
    if (at_edge) {
        // A bomb lying against an edge stops there and burns on.
        if (isBombCode(frame)) {
            speed = 0;
        } else {
            alive = 0;
        }
        if (isArrowCode(code)) game->playSound(snd_link_arrow, full_volume, true);
    }

    if (!moving) return;
    assert(dir < Direction::count && "a room object's dir must be a Direction");
    const Step step = direction_steps[dir];
    x += speed * step.dx;
    y += speed * step.dy;
}

void RoomObject::draw() {
    if (!alive) return;

    const uint16_t shown = frame < room_frame_count ? frame : block_frame;
    drawSprite(texture, shown, x, y, width, height, depth);

    if (!isRupeeCode(code)) return;
    if (anim_count % rupee_step_period == rupee_step_at) {
        ++frame;
        if (frame > code + rupee_phases - 1) frame = code;
    }
    anim_count = anim_count > rupee_count_last ? 0 : static_cast<uint8_t>(anim_count + 1);
}
