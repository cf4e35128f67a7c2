// The enemy command interpreter of one room: every tick each live enemy looks at what it
// touches (room objects, links, other enemies, the room edges), tests the condition of its
// current script command and carries out one tick of that command.
#include <cassert>
#include <cstddef>
#include <vector>

#include "actors/contacts.h"
#include "actors/direction.h"
#include "actors/team_tick.h"
#include "core/game.h"
#include "scripts/vocabulary.h"
#include "world/room.h"

namespace {

constexpr uint16_t command_ticks = 60;     // every timed command, and every pass of a move
constexpr uint16_t attack_hit_tick = 30;   // the tick at which an attack strikes its contact
constexpr int16_t arrow_damage = 10;       // an arrow that an enemy faces

// The commands an enemy of one kind runs. A kind with no commands, or without a script at
// all, stands waiting, as if its script were a single wait.
struct Script {
    const Command* commands = nullptr;
    size_t size = 0;
};

const Command standing_wait = [] {
    Command wait;
    wait.cmd = cmd_wait;
    return wait;
}();

Script scriptOf(uint8_t type) {
    if (type < game->enemy_scripts.size() && !game->enemy_scripts[type].empty()) {
        const std::vector<Command>& commands = game->enemy_scripts[type];
        return {commands.data(), commands.size()};
    }
    return {&standing_wait, 1};
}

// Moves on to the next command; after the last, the script starts again from its first.
void advance(Enemy& enemy, const Script& script) {
    ++enemy.script_pc;
    if (enemy.script_pc == script.size) enemy.script_pc = 0;
}

// One tick of a timed command: after the last of its ticks the next command follows.
void countTick(Enemy& enemy, const Script& script) {
    ++enemy.script_tick;
    if (enemy.script_tick < command_ticks) return;
    enemy.script_tick = 0;
    advance(enemy, script);
}

// Erases objects[index] when it is dead and has no trigger group to switch it on again.
bool eraseIfSpent(std::vector<RoomObject>& objects, size_t index) {
    const RoomObject& object = objects[index];
    if (object.alive || object.trigger != 0) return false;
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// What an enemy does to a live object it faces, and the object to it.
void meetObject(Enemy& enemy, RoomObject& object) {
    if (!facesObject(enemy, object)) return;
    if (isArrowCode(object.code) || isArrowCode(object.frame)) {
        object.alive = 0;
        enemy.takeDamage(arrow_damage);
    } else if (object.frame == ObjectCode::blast_last) {
        enemy.takeDamage(blast_damage);
    } else if (object.solid == 1) {
        enemy.can_move = 0;
    } else if (object.code == ObjectCode::hazard) {
        enemy.health = hazard_health;
    }
}

// A flying arrow breaks on the first other live solid object of the room it hits.
void breakOnSolid(std::vector<RoomObject>& objects, size_t arrow_index) {
    if (firstSolidHit(objects, arrow_index, 0, OwnQuad::tested) == objects.size()) return;
    objects[arrow_index].alive = 0;
    game->playSound(snd_link_arrow, full_volume, true);
}

// The room's objects against one enemy, in list order, erasing the spent ones on the way.
void meetObjects(Room& room, Enemy& enemy) {
    std::vector<RoomObject>& objects = room.objects;
    size_t index = 0;
    while (index < objects.size()) {
        if (eraseIfSpent(objects, index)) continue;
        if (!objects[index].alive) {
            ++index;
            continue;
        }
        meetObject(enemy, objects[index]);
        if (eraseIfSpent(objects, index)) continue;
        if (objects[index].alive && isArrowCode(objects[index].frame)) {
            breakOnSolid(objects, index);
            if (eraseIfSpent(objects, index)) continue;
        }
        ++index;
    }
}

// Whether the link's room row and column designate this very room of the map.
bool standsIn(const Link& link, const Room& room) { return linkRoom(game->map, link) == &room; }

// Links of the room that the enemy faces block it; the last one found, in team order and
// list order, is the contact that an attack strikes.
Link* findContact(const Room& room, Enemy& enemy) {
    Link* contact = nullptr;
    for (Team& team : game->teams) {
        for (Link& link : team.links) {
            if (!link.alive || !standsIn(link, room) || !checkFacesLink(enemy, link)) continue;
            enemy.can_move = 0;
            contact = &link;
        }
    }
    return contact;
}

// Other enemies that the enemy faces block it, but are never its contact.
void meetEnemies(const Room& room, Enemy& enemy) {
    for (const Enemy& other : room.enemies) {
        if (&other != &enemy && checkFacesLink(enemy, other)) enemy.can_move = 0;
    }
}

// The movement limits. Beyond the left limit an enemy is pulled back only when it faces
// left; the other three limits hold it whatever it faces.
void holdAtEdges(Enemy& enemy) {
    if (enemy.y <= limit_bottom) {
        enemy.y = limit_bottom;
        if (enemy.dir == Direction::down) enemy.can_move = 0;
    } else if (enemy.y >= limit_top) {
        enemy.y = limit_top;
        if (enemy.dir == Direction::up) enemy.can_move = 0;
    }
    if (enemy.x >= limit_right) {
        enemy.x = limit_right;
        if (enemy.dir == Direction::right) enemy.can_move = 0;
    } else if (enemy.x <= limit_left && enemy.dir == Direction::left) {
        enemy.x = limit_left;
        enemy.can_move = 0;
    }
}

// A condition word read for an enemy. A link number in the condition plays no part: the
// enemy always tests itself. Words about teams and objects always hold.
bool conditionValue(const Enemy& enemy, uint8_t pred, bool has_contact) {
    switch (pred) {
    case Condition::never:
        return false;
    case Condition::ready:
        return enemy.alive != 0;
    case Condition::alive:
        return enemy.health > 0;
    case Condition::dead:
        return enemy.health <= 0;
    case Condition::damage:
        return enemy.was_hit == 0;
    case Condition::hit:
        return has_contact;
    case Condition::blocked:
        return enemy.can_move == 0;
    default:
        return true;
    }
}

// A pass of a move lasts 60 ticks; the move ends after N passes, and after one when N is 0.
void runMove(Enemy& enemy, const Command& command, const Script& script) {
    enemy.act(enemy.can_move ? cmd_move : cmd_wait);
    ++enemy.script_tick;
    if (enemy.script_tick < command_ticks) return;
    enemy.script_tick = 0;
    ++enemy.steps;
    if (enemy.steps < command.opts[0]) return;
    advance(enemy, script);
    enemy.steps = 0;
}

// The attack strikes the contact once, as its tick count becomes 30.
void runAttack(Enemy& enemy, Link* contact, const Script& script) {
    enemy.act(cmd_attack);
    ++enemy.script_tick;
    if (enemy.script_tick == attack_hit_tick && contact != nullptr) {
        contact->takeDamage(enemy.damage);
        contact->was_hit = 1;
    }
    if (enemy.script_tick < command_ticks) return;
    enemy.script_tick = 0;
    advance(enemy, script);
}

// Jumps to the first labelled command of that label, the place the enemy compiler stored in
// the goto; the compiler makes sure there is one.
void runGoto(Enemy& enemy, const Command& command, const Script& script) {
    const int index = gotoPlace(script.commands, script.size, command, command.opts[0]);
    if (index >= 0) enemy.script_pc = static_cast<uint16_t>(index);
    enemy.script_tick = 0;
}

// Only an eyegore shoots: one fireball at its own place as the command starts, then its
// attacking frames. Any other kind stands.
void runShoot(Room& room, Enemy& enemy, const Script& script) {
    if (enemy.type == EnemyType::green_eyegore) {
        if (enemy.script_tick == 0) {
            RoomObject fireball(static_cast<uint8_t>(ObjectCode::fireball + enemy.dir), enemy.x,
                                enemy.y);
            fireball.setDirection(enemy.dir);
            room.objects.push_back(fireball);
        }
        enemy.act(cmd_shoot);
    } else {
        enemy.act(cmd_wait);
    }
    countTick(enemy, script);
}

// One tick of the command.
void runCommand(Room& room, Enemy& enemy, const Command& command, Link* contact,
                const Script& script) {
    switch (command.cmd) {
    case cmd_move:
        runMove(enemy, command, script);
        break;
    case cmd_left:
    case cmd_right:
    case cmd_wait:
    case cmd_activate:
        if (enemy.script_tick == 0) enemy.act(command.cmd);
        countTick(enemy, script);
        break;
    case cmd_attack:
        runAttack(enemy, contact, script);
        break;
    case cmd_goto:
        runGoto(enemy, command, script);
        break;
    case cmd_shoot:
        runShoot(room, enemy, script);
        break;
    default:
        countTick(enemy, script);
        break;
    }
}

// One tick of one live enemy.
void stepEnemy(Room& room, Enemy& enemy) {
    const Script script = scriptOf(enemy.type);
    assert(enemy.script_pc < script.size && "an enemy's script_pc must index its kind's script");
    const Command& command = script.commands[enemy.script_pc];
    enemy.can_move = 1;
    meetObjects(room, enemy);
    Link* const contact = findContact(room, enemy);
    meetEnemies(room, enemy);
    holdAtEdges(enemy);
    bool holds = true;
    if (command.has_pred) {
        const bool value = conditionValue(enemy, command.pred, contact != nullptr);
        holds = ((value ? 1 : 0) ^ command.negate) != 0;
    }
    enemy.was_hit = 0;
    if (!holds) {
        enemy.script_tick = 0;
        advance(enemy, script);
        return;
    }
    runCommand(room, enemy, command, contact, script);
}

}  // namespace

void Room::updateEnemies() {
    size_t index = 0;
    while (index < enemies.size()) {
        Enemy& enemy = enemies[index];
        if (!enemy.alive) {
            ++index;
            continue;
        }
        stepEnemy(*this, enemy);
        if (!enemy.alive && enemy.trigger == 0) {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
    }
}
