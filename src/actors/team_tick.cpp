// The team tick: every live link of every team takes one turn, in which it meets the objects,
// links and enemies of its room, is stopped at the room edges or passes an open door, runs one
// script step and leaves its team when it died. The objects it meets settle what the room's
// arrows, fireballs and bombs hit. After the four teams the game clock runs down by one tick.
#include "actors/team_tick.h"

#include <cassert>
#include <cstddef>
#include <vector>

#include "actors/contacts.h"
#include "actors/direction.h"
#include "actors/link_grid.h"
#include "actors/turn_contacts.h"
#include "core/game.h"
#include "scripts/vocabulary.h"
#include "world/map.h"
#include "world/room.h"

namespace {

constexpr double tick_milliseconds = 1000.0 / 60.0;  // one tick of game time, 16.666666666666668
constexpr bool forced = true;

constexpr int16_t fireball_damage = 25;
constexpr uint16_t blast_hurt_frame = 54;   // the one frame of a blast that hurts links
constexpr uint16_t blast_kill_frame = 53;   // the frame in which a bomb destroys what it hits

// A door is passed only within this span along its edge, both ends excluded.
constexpr float door_span_low = -50;
constexpr float door_span_high = 0;
// Where a link arrives through a side door.
constexpr float side_arrival_y = -33;
constexpr float arrival_x_from_left = -379;  // through the right door of the room on the left
constexpr float arrival_x_from_right = 328;  // through the left door of the room on the right

// Arrows, fireballs and bombs: the objects whose hits the object pass settles.
bool strikesObjects(uint8_t code) {
    return isArrowCode(code) || isFireballCode(code) || isBombCode(code);
}

void playAtLinksRoom(Game& g, uint16_t sound, const Link& link) {
    g.playSoundAt(sound, full_volume, forced, link.room_col, link.room_row);
}

// A solid object faced: it blocks; a chest becomes the turn's chest, a fireball burns.
void meetSolid(Game& g, Link& link, RoomObject& object, TurnContacts& contacts) {
    link.can_move = 0;
    if (object.code == ObjectCode::chest) {
        contacts.chest = &object;
        return;
    }
    if (isFireballCode(object.code)) {
        link.takeDamage(fireball_damage);
        playAtLinksRoom(g, snd_link_hurt1, link);
        object.alive = 0;
    }
}

void pressFloorSwitch(Game& g, Link& link, Room& room, RoomObject& floor_switch) {
    floor_switch.code = ObjectCode::floor_switch_on;
    floor_switch.frame = ObjectCode::floor_switch_on;
    playAtLinksRoom(g, snd_switch, link);
    toggleTriggerGroup(g.strike_scans, room, floor_switch);
}

// A non-solid object faced: it lifts a block set by an earlier object of the list, and acts
// by its code.
void meetNonSolid(Game& g, Link& link, Room& room, RoomObject& object, TurnContacts& contacts) {
    link.can_move = 1;
    const uint8_t code = object.code;
    if (isRupeeCode(code)) {
        assert(link.team < team_count && "a team link's team must be 0 to 3");
        g.teams[link.team].score += 1;
        object.alive = 0;
        contacts.contact = &object;  // forgotten again when this very pass erases it
        contacts.contact_code = code;
        return;
    }
    switch (code) {
    case ObjectCode::hazard:
    case ObjectCode::key:
    case ObjectCode::switch_off:
        contacts.contact = &object;
        contacts.contact_code = code;
        break;
    case ObjectCode::bomb:
        if (object.frame == blast_hurt_frame) {
            link.takeDamage(blast_damage);
            playAtLinksRoom(g, snd_link_hurt1, link);
        }
        break;
    case ObjectCode::floor_switch:
        pressFloorSwitch(g, link, room, object);
        break;
    default:
        break;
    }
}

// What a hit does to the striking object, and to what it hit.
void strike(Game& g, const Link& link, RoomObject& mover, RoomObject& target) {
    if (isArrowCode(mover.code)) {
        mover.alive = 0;
        playAtLinksRoom(g, snd_arrow_hit, link);
    } else if (isFireballCode(mover.code)) {
        mover.alive = 0;
        playAtLinksRoom(g, snd_shoot_fire_2, link);
    } else {
        mover.moving = 0;
        if (mover.frame == blast_kill_frame) target.alive = 0;
    }
}

// An arrow, fireball or bomb against the room's other live solid objects, in list order: the
// first one it hits is struck. The search takes up where this object's last search in the
// tick stopped (StrikeScans tells why that finds the same object).
void strikeFirstSolid(Game& g, const Link& link, std::vector<RoomObject>& objects,
                      std::size_t index) {
    const std::size_t hit = g.strike_scans.firstHit(link.room_col, link.room_row, objects, index);
    if (hit < objects.size()) strike(g, link, objects[index], objects[hit]);
}

// The room's objects against the link, in list order. A dead object without a trigger group
// is erased when the pass reaches it, and the turn's contact and the strike searches forget
// it; one with a group stays, switched off, for the group to switch on again. Within the pass
// nothing moves and nothing is appended: objects only die or come alive, and the one at the
// cursor may be erased.
void meetObjects(Game& g, Link& link, Room& room, TurnContacts& contacts) {
    std::vector<RoomObject>& objects = room.objects;
    std::size_t j = 0;
    while (j < objects.size()) {
        RoomObject& object = objects[j];
        if (mayFaceObject(link, object) && facesObject(link, object)) {
            if (object.solid != 0) {
                meetSolid(g, link, object, contacts);
            } else {
                meetNonSolid(g, link, room, object, contacts);
            }
        }
        if (object.alive != 0 && strikesObjects(object.code)) {
            strikeFirstSolid(g, link, objects, j);
        }
        if (object.alive == 0 && object.trigger == 0) {
            if (contacts.contact == &object) contacts.contact = nullptr;
            g.strike_scans.erase(link.room_col, link.room_row, j);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(j));
            continue;
        }
        ++j;
    }
}

// Live links of every team, the link's own included, block it when it faces them in its own
// room; the first one faced settles it. A navi is blocked by nobody.
void meetLinks(const LinkGrid& grid, int t, std::size_t i, Link& link) {
    if (link.type == LinkType::navi) return;
    if (grid.facesOtherLink(t, i, link)) link.can_move = 0;
}

// Live enemies of the room that the link faces block it; the last of them is its foe.
void meetEnemies(Link& link, Room& room, TurnContacts& contacts) {
    if (link.type == LinkType::navi) return;
    for (Enemy& enemy : room.enemies) {
        if (enemy.alive != 1 || !facesLink(link, enemy)) continue;
        link.can_move = 0;
        contacts.foe = &enemy;
    }
}

// Whether the door cell of the link's room is open and leads into a room of the map at
// (d_col, d_row) from it. A cell that the room's grid lacks is wall, and so is an open door on
// the outer edge of the map, which leads nowhere.
bool doorLeadsOn(Map& map, const Link& link, int row, int col, int d_col, int d_row) {
    const Room* room = linkRoom(map, link);
    if (room == nullptr || !room->doorOpen(row, col)) return false;
    const int next_row = link.room_row + d_row;
    const int next_col = link.room_col + d_col;
    if (next_row < 0 || next_row >= static_cast<int>(map.rooms.size())) return false;
    return next_col >= 0 && next_col < static_cast<int>(map.rooms[next_row].size());
}

bool withinDoorSpan(float along) { return along > door_span_low && along < door_span_high; }

// The link steps into the neighbouring room; the greeting is heard when that room is in view.
void enterRoom(Game& g, Link& link, int d_col, int d_row) {
    link.room_col = static_cast<uint8_t>(link.room_col + d_col);
    link.room_row = static_cast<uint8_t>(link.room_row + d_row);
    g.playSoundAt(snd_link_hey, full_volume, forced, link.room_col, link.room_row);
}

void passBottom(Game& g, Link& link) {
    if (doorLeadsOn(g.map, link, bottom_door_row, bottom_door_col, 0, 1) &&
        withinDoorSpan(link.x)) {
        enterRoom(g, link, 0, 1);
        link.y = limit_top;
        return;
    }
    link.can_move = 0;
    link.y = limit_bottom;
}

void passTop(Game& g, Link& link) {
    if (doorLeadsOn(g.map, link, top_door_row, top_door_col, 0, -1) && withinDoorSpan(link.x)) {
        enterRoom(g, link, 0, -1);
        link.y = limit_bottom;
        return;
    }
    link.can_move = 0;
    link.y = limit_top;
}

void passRight(Game& g, Link& link) {
    if (doorLeadsOn(g.map, link, right_door_row, right_door_col, 1, 0) &&
        withinDoorSpan(link.y)) {
        enterRoom(g, link, 1, 0);
        link.x = arrival_x_from_left;
        link.y = side_arrival_y;
        return;
    }
    link.can_move = 0;
    link.x = limit_right;
}

void passLeft(Game& g, Link& link) {
    if (doorLeadsOn(g.map, link, left_door_row, left_door_col, -1, 0) && withinDoorSpan(link.y)) {
        enterRoom(g, link, -1, 0);
        link.x = arrival_x_from_right;
        link.y = side_arrival_y;
        link.can_move = 1;
        return;
    }
    link.can_move = 0;
    link.x = limit_left;
}

// A link at or beyond the limit of the edge it faces is stopped there, or passes the open door
// of that edge. Each edge needs its own facing, so at most one rule applies in a turn; a link
// beyond a limit that does not face that edge is neither stopped nor moved.
void passEdgesAndDoors(Game& g, Link& link) {
    switch (link.dir) {
    case Direction::down:
        if (link.y <= limit_bottom) passBottom(g, link);
        break;
    case Direction::up:
        if (link.y >= limit_top) passTop(g, link);
        break;
    case Direction::right:
        if (link.x >= limit_right) passRight(g, link);
        break;
    case Direction::left:
        if (link.x <= limit_left) passLeft(g, link);
        break;
    default:
        break;
    }
}

// The turn of the link at index i of team t; true when the link died in it and so leaves its
// team. A dead link, and a link whose room lies outside the map, take no turn.
bool takeTurn(Game& g, const LinkGrid& grid, int t, std::size_t i) {
    Link& link = g.teams[t].links[i];
    if (link.alive == 0) return false;
    Room* const room = linkRoom(g.map, link);
    if (room == nullptr) return false;
    link.can_move = 1;
    TurnContacts contacts;
    meetObjects(g, link, *room, contacts);
    meetLinks(grid, t, i, link);
    meetEnemies(link, *room, contacts);
    passEdgesAndDoors(g, link);
    g.runLinkStep(t, link, contacts);
    return link.alive == 0;
}

// The command that the link at index i of the team runs at its next step; null when there is
// no such link or command.
const Command* nextCommandOf(const Team& team, std::size_t i) {
    if (i >= team.links.size()) return nullptr;
    const Link& link = team.links[i];
    return link.pc < link.commands.size() ? &link.commands[link.pc] : nullptr;
}

// Every live link of the team in list order. The size is read anew before every turn, and a
// link that died in its turn is erased at once, so the one behind it, now at the same index,
// still takes its turn in this tick. The grid follows every link after its turn.
void runTeam(Game& g, LinkGrid& grid, int t) {
    Team& team = g.teams[t];
    if (team.inactive != 0 || team.links.empty()) return;
    std::size_t i = 0;
    while (i < team.links.size()) {
        // Every link's list lies in a block of its own, and with thousands of links the next
        // link's block is seldom in the cache when its script step reads it: ask for it now,
        // while this turn is taken. (A prefetch of null does nothing.)
        __builtin_prefetch(nextCommandOf(team, i + 1));
        if (takeTurn(g, grid, t, i)) {
            team.links.erase(team.links.begin() + static_cast<std::ptrdiff_t>(i));
            grid.erase(t, i);
            --team.link_count;
            continue;
        }
        grid.follow(t, i, team.links[i]);
        ++i;
    }
}

// One tick off the clock, subtracted in double precision and kept in single precision; the
// match is over when it reaches zero.
void runClock(Status& status) {
    status.time_left =
        static_cast<float>(static_cast<double>(status.time_left) - tick_milliseconds);
    if (status.time_left <= 0) {
        status.time_left = 0;
        status.state = GameState::time_over;
    }
}

}  // namespace

Room* linkRoom(Map& map, const Link& link) {
    if (link.room_row >= map.rooms.size()) return nullptr;
    std::vector<Room>& row = map.rooms[link.room_row];
    if (link.room_col >= row.size()) return nullptr;
    return &row[link.room_col];
}

void toggleTriggerGroup(StrikeScans& scans, Room& room, RoomObject& source) {
    const uint16_t group = source.trigger;
    if (group != 0) {
        // Objects that come alive may be hit by searches that have already passed them.
        scans.forget();
        for (RoomObject& object : room.objects) {
            if (&object == &source || object.trigger != group) continue;
            object.alive = object.alive == 0 ? 1 : 0;
            object.trigger = 0;
        }
        for (Enemy& enemy : room.enemies) {
            if (enemy.trigger != group) continue;
            enemy.alive = enemy.alive == 0 ? 1 : 0;
            enemy.trigger = 0;
        }
    }
    source.trigger = 0;
}

void Game::updateTeams() {
    link_grid.rebuild(map, teams);
    strike_scans.begin(map);
    for (int t = 0; t < team_count; ++t) runTeam(*this, link_grid, t);
    runClock(status);
}
