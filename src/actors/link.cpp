// Links: the team-link constructor with its start rooms, the per-tick action that gives every
// command its frames, size and movement, damage, and drawing.
#include "actors/link.h"


#include <cassert>
#include <cstdio>

#include "actors/direction.h"
#include "core/game.h"
#include "presentation/quad.h"
#include "scripts/assets.h"
#include "scripts/vocabulary.h"

namespace {

constexpr int16_t start_health = 50;
constexpr int16_t start_damage = 30;
constexpr float start_x = -25;
constexpr float start_y = -83;

constexpr float sword_width = 103;  // the quad of a sword attack
constexpr float sword_height = 109;

// Where each team's links start, and how they look there. A team number other than 1 to 3
// starts as team 0.
struct TeamStart {
    bool right_column;  // the last column of rooms, else the first
    bool bottom_row;    // the last row of rooms, else the first
    uint8_t dir;
    uint16_t frame;
    uint8_t texture;
};
constexpr TeamStart team_starts[] = {
    {false, false, Direction::down, 72, TextureId::green_link},
    {false, true, Direction::up, 60, TextureId::purple_link},
    {true, false, Direction::down, 72, TextureId::blue_link},
    {true, true, Direction::up, 60, TextureId::red_link},
};
static_assert(sizeof(team_starts) / sizeof(team_starts[0]) == team_count);

// The first frame of an action's run on the link sheets, by facing; right and left share the
// sideways run (a link facing right is drawn mirrored).
struct FrameRun {
    uint16_t up;
    uint16_t sideways;
    uint16_t down;
};
constexpr FrameRun walk_run{60, 66, 72};  // the first frame of each is also the standing frame
constexpr FrameRun sword_run{5, 25, 45};
constexpr FrameRun shoot_run{84, 90, 96};
constexpr FrameRun throw_run{102, 108, 114};
constexpr FrameRun hammer_run{120, 126, 132};

// The frame rule's cycles: frames in a run and ticks per frame.
constexpr int walk_frames = 6, walk_period = 10;
constexpr int sword_frames = 7, sword_period = 8;
constexpr int shot_frames = 6, shot_period = 10;  // shoot, throw and warhammer

// Navis: six frames per team on the navi sheet, of which the walk shows the first five.
constexpr int navi_frames_per_team = 6;
constexpr int navi_walk_frames = 5;

// The sword attack moves the quad so that the larger picture lies around the link at its
// first tick, and back at its last.
constexpr uint8_t attack_last_tick = 59;
struct Shift {
    float dx;
    float dy;
};
constexpr Shift sword_shifts[] = {{-22, 0}, {0, -22}, {-22, -45}, {-45, -22}};
static_assert(sizeof sword_shifts / sizeof sword_shifts[0] == Direction::count);

// The warhammer: its own size and shift for the first 60 ticks, and the strike at tick 50.
constexpr uint8_t hammer_last_tick = 59;
constexpr uint8_t hammer_hit_tick = 50;
struct HammerPose {
    float width;
    float height;
    Shift shift;
};
constexpr HammerPose hammer_poses[] = {
    {68, 104, {-5, -10}}, {98, 84, {0, 5}}, {68, 104, {-5, -10}}, {98, 84, {-25, 5}}};
static_assert(sizeof hammer_poses / sizeof hammer_poses[0] == Direction::count);

uint16_t runStart(const FrameRun& run, uint8_t dir) {
    if (dir == Direction::up) return run.up;
    if (dir == Direction::down) return run.down;
    return run.sideways;
}

// At every period-th tick the frame steps on, and returns to the run's first frame at tick 0
// or when it has left the run.
void frameRule(Link& link, uint16_t base, int frames, int period) {
    if (link.tick % period != 0) return;
    ++link.frame;
    if (link.tick == 0 || link.frame < base || link.frame > base + frames - 1) link.frame = base;
}

void standardSize(Link& link) {
    link.width = link_width;
    link.height = link_height;
}

void shift(Link& link, const Shift& by) {
    link.x += by.dx;
    link.y += by.dy;
}

void unshift(Link& link, const Shift& by) {
    link.x -= by.dx;
    link.y -= by.dy;
}

bool isNavi(const Link& link) { return link.type == LinkType::navi; }

uint16_t naviFirstFrame(const Link& link) {
    return static_cast<uint16_t>(navi_frames_per_team * link.team);
}

void walk(Link& link) {
    standardSize(link);
    if (isNavi(link)) {
        if (link.tick % walk_period == 0) {
            ++link.frame;
            if (link.frame > naviFirstFrame(link) + navi_walk_frames - 1) {
                link.frame = naviFirstFrame(link);
            }
        }
    } else {
        frameRule(link, runStart(walk_run, link.dir), walk_frames, walk_period);
    }
    const Step step = direction_steps[link.dir];
    link.x += link.speed * step.dx;
    link.y += link.speed * step.dy;
}

// quarter_turns 1 turns clockwise (right), 3 counter-clockwise (left).
void turn(Link& link, int quarter_turns) {
    standardSize(link);
    link.dir = static_cast<uint8_t>((link.dir + quarter_turns) % Direction::count);
    if (!isNavi(link)) link.frame = runStart(walk_run, link.dir);
}

void wait(Link& link) {
    standardSize(link);
    link.frame = isNavi(link) ? naviFirstFrame(link) : runStart(walk_run, link.dir);
}

void attack(Link& link) {
    link.width = sword_width;
    link.height = sword_height;
    const Shift& by = sword_shifts[link.dir];
    if (link.tick == 0) shift(link, by);
    frameRule(link, runStart(sword_run, link.dir), sword_frames, sword_period);
    if (link.tick == attack_last_tick) {
        std::printf("made it\n");
        unshift(link, by);
    }
}

void swingHammer(Link& link) {
    const HammerPose& pose = hammer_poses[link.dir];
    if (link.tick == hammer_last_tick) {
        standardSize(link);
        unshift(link, pose.shift);
        return;
    }
    if (link.tick == 0) {
        game->playSound(snd_hammer_swing, full_volume, true);
        link.width = pose.width;
        link.height = pose.height;
        shift(link, pose.shift);
    } else if (link.tick == hammer_hit_tick) {
        game->playSound(snd_hammer_hit, full_volume, true);
    }
    frameRule(link, runStart(hammer_run, link.dir), shot_frames, shot_period);
}

}  // namespace

Link::Link(uint8_t kind, uint16_t number, uint8_t team_number, uint8_t map_width,
           uint8_t map_height)
    : alive(1),
      type(kind),
      team(team_number),
      health(start_health),
      damage(start_damage),
      depth(link_depth),
      width(link_width),
      height(link_height),
      id(number),
      x(start_x),
      y(start_y),
      speed(kind == LinkType::navi ? navi_speed : link_speed) {
    const uint8_t start_team = team < team_count ? team : 0;
    const TeamStart& start = team_starts[start_team];
    room_col = start.right_column ? static_cast<uint8_t>(map_width - 1) : 0;
    room_row = start.bottom_row ? static_cast<uint8_t>(map_height - 1) : 0;
    dir = start.dir;
    texture = type == LinkType::navi ? uint8_t{TextureId::navi} : start.texture;
    frame = type == LinkType::navi ? static_cast<uint16_t>(navi_frames_per_team * start_team)
                                   : start.frame;
}

void Link::act(uint8_t action) {
    if (!alive) return;
    assert(dir < Direction::count && "a link's dir must be a Direction");
    // A link whose health has run out still carries out this last action.
    if (health <= 0) alive = 0;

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
        attack(*this);
        break;
    case cmd_wait:
        wait(*this);
        break;
    case cmd_shoot:
        frameRule(*this, runStart(shoot_run, dir), shot_frames, shot_period);
        break;
    case cmd_throw:
        frameRule(*this, runStart(throw_run, dir), shot_frames, shot_period);
        break;
    case cmd_warhammer:
        swingHammer(*this);
        break;
    default:  // select, goto, activate, death, skip: nothing to show
        break;
    }
}

void Link::takeDamage(int16_t amount) {
    health = static_cast<int16_t>(health - amount);
    game->playSound(snd_link_hurt1, full_volume, true);
}

void Link::draw() const {
    if (!alive) return;
    drawSprite(texture, frame, x, y, width, height, depth, dir == Direction::right);
}
