// The link command interpreter: one script step of one link. The condition of a command is
// tested as the command starts; then one tick of the command runs, and pc moves on, wrapping
// to the first command after the last, when the command is done.
#include <cassert>
#include <cstdio>

#include "actors/team_tick.h"
#include "actors/turn_contacts.h"
#include "core/game.h"
#include "scripts/label_index.h"
#include "scripts/vocabulary.h"
#include "world/map.h"
#include "world/room.h"

namespace {

constexpr bool forced = true;

constexpr int turn_length = 61;    // left, right and wait
constexpr int action_length = 60;  // activate, shoot and throw
constexpr int round_length = 60;   // one round of a move

// A sword attack or a warhammer swing: its action, the tick at which it strikes the foe, and
// its length in steps.
struct Swing {
    uint8_t action;
    int damage_tick;
    int length;
};
constexpr Swing sword = {cmd_attack, 30, 60};
constexpr Swing hammer = {cmd_warhammer, 59, 120};
constexpr int swing_score_period = 10;  // a downed but still standing foe scores at these ticks

constexpr uint16_t chest_score = 10;

// Each link steps audibly once per round, at tick 11 * team + 4 * its number.
constexpr int footstep_team_ticks = 11;
constexpr int footstep_id_ticks = 4;

void playAtLinksRoom(Game& g, uint16_t sound, const Link& link, bool force = forced) {
    g.playSoundAt(sound, full_volume, force, link.room_col, link.room_row);
}

// Whether team t's score is above (sign 1) or below (sign -1) that of each other team; a tie
// with any of them answers false.
bool outscoresAll(const Game& g, int t, int sign) {
    const int own = g.teams[t].score;
    for (int other = 0; other < team_count; ++other) {
        if (other == t) continue;
        const int theirs = g.teams[other].score;
        if (sign > 0 ? own <= theirs : own >= theirs) return false;
    }
    return true;
}

// The value of a condition for the link that runs the command.
bool conditionHolds(const Game& g, uint8_t pred, int t, const Link& link,
                    const TurnContacts& contacts) {
    const Team& team = g.teams[t];
    switch (pred) {
    case Condition::always: return true;
    case Condition::never: return false;
    case Condition::ready: return link.alive == 1;
    case Condition::alive: return link.health > 0;
    case Condition::dead: return link.health <= 0;
    case Condition::damage: return link.was_hit == 0;
    case Condition::hit: return contacts.foe != nullptr;
    case Condition::score: return team.score > team.prev_score && outscoresAll(g, t, 1);
    case Condition::winning: return outscoresAll(g, t, 1);
    case Condition::losing: return outscoresAll(g, t, -1);
    case Condition::blocked:
        return link.can_move == 0 || contacts.contact_code == ObjectCode::hazard;
    case Condition::collectible:
        return isRupeeCode(contacts.contact_code) || contacts.contact_code == ObjectCode::key;
    case Condition::interactive:
        return contacts.chest != nullptr || contacts.contact_code == ObjectCode::switch_off;
    case Condition::pushable: return false;
    default: return true;
    }
}

// Counts one step of a command that lasts length steps, and ends the command after its last.
void countStep(Link& link, int length) {
    ++link.tick;
    if (link.tick > length - 1) {
        link.tick = 0;
        ++link.pc;
    }
}

// What a walking link takes from the contact it faces.
void takeContact(Game& g, Team& team, Link& link, const TurnContacts& contacts) {
    const uint8_t code = contacts.contact_code;
    if (isRupeeCode(code)) {
        // Facing switched the rupee off. Erased by the object pass, it is gone; kept in its
        // room for its trigger group, it is switched off again, since a floor switch of its
        // group later in the same pass may have switched it back on.
        playAtLinksRoom(g, snd_get_rupee, link);
        team.score += 1;
        if (contacts.contact != nullptr) contacts.contact->alive = 0;
    } else if (code == ObjectCode::hazard) {
        link.health = hazard_health;
    } else if (code == ObjectCode::key && contacts.contact != nullptr) {
        playAtLinksRoom(g, snd_get_item, link);
        contacts.contact->alive = 0;
        link.keys += 1;
    }
}

// One step of a move of the given rounds. A blocked link stands, but its ticks and rounds
// still count. The rounds are counted per team: a move ends when its team's counter reaches
// them, and every link of the team adds its own rounds to that one counter.
void moveStep(Game& g, int t, Link& link, uint16_t rounds, const TurnContacts& contacts) {
    Team& team = g.teams[t];
    if (link.can_move != 0) {
        link.act(cmd_move);
        takeContact(g, team, link, contacts);
    } else {
        link.act(cmd_wait);
    }
    ++link.tick;
    if (g.view.zoom > 0 && link.tick == footstep_team_ticks * t + footstep_id_ticks * link.id) {
        playAtLinksRoom(g, snd_stone_step, link, false);
    }
    if (link.tick > round_length - 1) {
        link.tick = 0;
        ++team.steps;
        if (team.steps >= rounds) {
            ++link.pc;
            team.steps = 0;
        }
    }
}

// One step of a sword attack or a warhammer swing. The foe is marked hit at every step and
// takes the damage once, at the swing's damage tick; while it has no health left but still
// stands, every tenth tick scores.
void swingStep(Game& g, int t, Link& link, const TurnContacts& contacts, const Swing& swing) {
    link.act(swing.action);
    if (contacts.foe != nullptr) {
        Enemy& foe = *contacts.foe;
        foe.was_hit = 1;
        if (link.tick == swing.damage_tick) foe.takeDamage(link.damage);
        if (link.tick % swing_score_period == 0 && foe.health <= 0 && foe.alive == 1) {
            g.teams[t].score += 1;
        }
    }
    countStep(link, swing.length);
}

// Opens the faced chest with a key, or else throws the faced lever. Neither qualifies again
// afterwards, so each opens or throws once.
void activateContact(Game& g, int t, Link& link, const TurnContacts& contacts) {
    if (contacts.chest != nullptr && link.keys > 0) {
        RoomObject& chest = *contacts.chest;
        chest.code = ObjectCode::chest_open;
        chest.frame = ObjectCode::chest_open;
        g.teams[t].score += chest_score;
        link.keys -= 1;
        return;
    }
    if (contacts.contact == nullptr || contacts.contact->code != ObjectCode::switch_off) return;
    RoomObject& lever = *contacts.contact;
    lever.code = ObjectCode::switch_on;
    lever.frame = ObjectCode::switch_on;
    playAtLinksRoom(g, snd_switch, link);
    Room* const room = linkRoom(g.map, link);
    if (room != nullptr) toggleTriggerGroup(g.strike_scans, *room, lever);
}

// An arrow flying the way the link faces, made at the link's position in its room.
void shootArrow(Game& g, const Link& link) {
    Room* const room = linkRoom(g.map, link);
    if (room == nullptr) return;
    RoomObject arrow(static_cast<uint8_t>(ObjectCode::arrow + link.dir), link.x, link.y);
    arrow.setDirection(link.dir);
    room->objects.push_back(arrow);
}

// A bomb at the link's position in its room, thrown the way the link faces.
void throwBomb(Game& g, const Link& link) {
    Room* const room = linkRoom(g.map, link);
    if (room == nullptr) return;
    RoomObject bomb(ObjectCode::bomb, link.x, link.y);
    playAtLinksRoom(g, snd_throw, link);
    bomb.setDirection(link.dir);
    room->objects.push_back(bomb);
}

// Jumps to the first command of the link's own list that carries the goto's label, the place
// kept beside the list for the goto at pc; without one the goto waits, and runs again at the
// next step. Every label of a team file reaches every link's list, so only a list made by
// hand can lack the label; such a list gets its places here when it has none in step.
void jumpToLabel(Link& link, const Command& jump) {
    if (link.goto_places.size() != link.commands.size()) {
        link.goto_places = gotoPlaces(link.commands);
    }
    const int index = gotoPlace(link.commands.data(), link.commands.size(), jump,
                                link.goto_places[link.pc]);
    if (index >= 0) link.pc = static_cast<uint16_t>(index);
}

// A command the interpreter does not run is named on standard output and passed over.
void reportUnrecognised(int t, Link& link, uint8_t cmd) {
    std::printf("Unrecognized Team: %d cmd: %s %d\n", t, command_names[cmd][0], link.pc);
    ++link.pc;
}

// One tick of the command.
void runCommand(Game& g, int t, Link& link, const Command& command, const TurnContacts& contacts) {
    switch (command.cmd) {
    case cmd_move:
        moveStep(g, t, link, command.opts[0], contacts);
        break;
    case cmd_left:
    case cmd_right:
    case cmd_wait:
        if (link.tick == 0) link.act(command.cmd);
        countStep(link, turn_length);
        break;
    case cmd_attack:
        swingStep(g, t, link, contacts, sword);
        break;
    case cmd_warhammer:
        swingStep(g, t, link, contacts, hammer);
        break;
    case cmd_activate:
        activateContact(g, t, link, contacts);
        if (link.tick == 0) link.act(cmd_activate);
        countStep(link, action_length);
        break;
    case cmd_shoot:
        if (link.tick == 0) shootArrow(g, link);
        link.act(cmd_shoot);
        countStep(link, action_length);
        break;
    case cmd_throw:
        link.act(cmd_throw);
        if (link.tick == 0) throwBomb(g, link);
        countStep(link, action_length);
        break;
    case cmd_goto:
        jumpToLabel(link, command);
        break;
    case cmd_skip:
        ++link.pc;
        link.tick = 0;
        break;
    case cmd_death:
    case cmd_select:
        reportUnrecognised(t, link, command.cmd);
        break;
    default:
        // No compiler makes another code; such a command is passed over in one step.
        ++link.pc;
        break;
    }
}

}  // namespace

void Game::runLinkStep(int t, Link& link, TurnContacts& contacts) {
    // A link given no commands meets what its room holds but does nothing itself.
    if (link.commands.empty()) return;
    assert(link.pc < link.commands.size() && "pc must designate a command of the link's list");
    const Command& command = link.commands[link.pc];
    Team& team = teams[t];
    bool holds = true;
    if (command.has_pred == 1 && link.tick == 0) {
        holds = conditionHolds(*this, command.pred, t, link, contacts);
        if (command.negate == 1) holds = !holds;
    }
    team.prev_score = team.score;
    link.was_hit = 0;
    if (holds) {
        runCommand(*this, t, link, command, contacts);
    } else {
        ++link.pc;  // a false condition costs the step, and the command is passed over
    }
    if (link.pc >= link.commands.size()) link.pc = 0;
}
