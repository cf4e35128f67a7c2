// The strike searches of the team tick, which take up where each arrow, fireball and bomb last
// stopped in the tick, against the plain search from the top of the list on every pass: rooms
// crowded with archers, bombers, blocks, chests, floor switches, levers, trigger groups and
// enemies are played tick by tick both ways and must come to the same state and sounds at
// every tick; a search passes over objects of the mover's own quad, which it never hits; and
// it sees the changes that happen where it has already passed: an arrow shot behind it,
// objects switched on in front of it, and a list that moves up as objects are erased.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "actors/contacts.h"
#include "actors/team_tick.h"
#include "support/case_name.h"
#include "support/tick_scene.h"

namespace {

// ---- Playing one scene both ways ----

// Plays a tick of the scene as the main loop's fast state does when update_map is set (map
// update, then team tick), else the team tick alone, and returns the sounds it started. The
// ring is emptied first, so that a tick that starts as many sounds as it holds shows.
std::vector<uint16_t> playTick(TickScene& scene, bool update_map) {
    game = &scene.g();  // whose voices the sounds take and whose scripts the enemies run
    Game& g = scene.g();
    for (sf::Sound& voice : g.voices) voice.resetBuffer();
    const uint16_t first = g.status.next_voice;
    if (update_map) g.map.update();
    g.updateTeams();
    int started = 0;
    for (const sf::Sound& voice : g.voices) started += voice.getBuffer() != nullptr ? 1 : 0;
    EXPECT_LT(started, voice_count) << "the tick started too many sounds to be recorded";
    return soundsStarted(g, first);
}

// Everything a tick can change, thing by thing and field by field, handed to out: the teams and
// their links, every room's objects and enemies in list order, and the clock. out.thing
// starts the record of one thing, out(name, value) adds a field to it and returns out.
template <class Out>
void writeActor(Out& out, const Link& a) {
    out("alive", a.alive)("can_move", a.can_move)("type", a.type)("dir", a.dir);
    out("team", a.team)("health", a.health)("damage", a.damage);
    out("frame", a.frame)("width", a.width)("height", a.height)("id", a.id);
    out("col", a.room_col)("row", a.room_row)("x", a.x)("y", a.y);
    out("speed", a.speed)("keys", a.keys)("was_hit", a.was_hit)("pc", a.pc);
    out("tick", a.tick);
}

template <class Out>
void writeObject(Out& out, const RoomObject& o) {
    out("alive", o.alive)("moving", o.moving)("code", o.code)("dir", o.dir);
    out("solid", o.solid)("frame", o.frame)("width", o.width)("height", o.height);
    out("x", o.x)("y", o.y)("count", o.anim_count)("trigger", o.trigger);
}

template <class Out>
void writeState(Out& out, const Game& g) {
    for (int t = 0; t < team_count; ++t) {
        const Team& team = g.teams[t];
        out.thing("team", t);
        out("score", team.score)("prev", team.prev_score)("steps", team.steps);
        out("links", team.link_count);
        for (std::size_t i = 0; i < team.links.size(); ++i) {
            out.thing("  link", i);
            writeActor(out, team.links[i]);
        }
    }
    for (std::size_t row = 0; row < g.map.rooms.size(); ++row) {
        for (std::size_t col = 0; col < g.map.rooms[row].size(); ++col) {
            const Room& room = g.map.rooms[row][col];
            out.thing("room", row * g.map.rooms[row].size() + col);
            for (std::size_t k = 0; k < room.objects.size(); ++k) {
                out.thing("  object", k);
                writeObject(out, room.objects[k]);
            }
            for (std::size_t k = 0; k < room.enemies.size(); ++k) {
                const Enemy& enemy = room.enemies[k];
                out.thing("  enemy", k);
                writeActor(out, enemy);
                out("script_pc", enemy.script_pc)("script_tick", enemy.script_tick);
                out("steps", enemy.steps)("trigger", enemy.trigger);
            }
        }
    }
    out.thing("status", 0);
    out("clock", g.status.time_left)("state", g.status.state);
    out("voice", g.status.next_voice);
}

// The state as numbers, for a quick comparison; floats by their bits.
struct Numbers {
    std::vector<uint64_t> values;
    void thing(const char*, std::size_t index) { values.push_back(index); }
    Numbers& operator()(const char*, float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        values.push_back(bits);
        return *this;
    }
    template <class Value>
    Numbers& operator()(const char*, Value value) {
        values.push_back(static_cast<uint64_t>(value));
        return *this;
    }
};

// The state as text, one line per thing, to show where two states part.
struct Lines {
    std::vector<std::string> lines;
    void thing(const char* name, std::size_t index) {
        lines.push_back(std::string(name) + " " + std::to_string(index) + ":");
    }
    Lines& operator()(const char* name, float value) {
        char text[64];
        std::snprintf(text, sizeof text, " %s %a", name, static_cast<double>(value));
        lines.back() += text;
        return *this;
    }
    template <class Value>
    Lines& operator()(const char* name, Value value) {
        lines.back() += std::string(" ") + name + " " + std::to_string(value);
        return *this;
    }
};

testing::AssertionResult sameState(const Game& kept, const Game& plain) {
    Numbers kept_numbers;
    Numbers plain_numbers;
    writeState(kept_numbers, kept);
    writeState(plain_numbers, plain);
    if (kept_numbers.values == plain_numbers.values) return testing::AssertionSuccess();
    Lines a;
    Lines b;
    writeState(a, kept);
    writeState(b, plain);
    for (std::size_t i = 0; i < a.lines.size() && i < b.lines.size(); ++i) {
        if (a.lines[i] != b.lines[i]) {
            return testing::AssertionFailure()
                   << "line " << i << "\n  kept:  " << a.lines[i] << "\n  plain: " << b.lines[i];
        }
    }
    return testing::AssertionFailure()
           << "kept has " << a.lines.size() << " lines, plain has " << b.lines.size();
}

// One scene made twice: played with the searches as the game keeps them, and with every search
// from the top of the list (the reference).
class Twins {
public:
    Twins(int columns, int rows, const std::function<void(TickScene&)>& build)
        : kept_(columns, rows), plain_(columns, rows) {
        std::srand(1);  // the rupees' starting frames
        build(kept_);
        std::srand(1);
        build(plain_);
        plain_.g().strike_scans.plain = true;
    }

    testing::AssertionResult alike() const { return sameState(kept_.g(), plain_.g()); }

    // One tick both ways; false, with the difference reported, when they part.
    bool tick(bool update_map, int tick_number) {
        const std::vector<uint16_t> kept_sounds = playTick(kept_, update_map);
        const std::vector<uint16_t> plain_sounds = playTick(plain_, update_map);
        sounds_.insert(sounds_.end(), plain_sounds.begin(), plain_sounds.end());
        const testing::AssertionResult same = sameState(kept_.g(), plain_.g());
        EXPECT_TRUE(same) << "after tick " << tick_number;
        EXPECT_EQ(kept_sounds, plain_sounds) << "sounds of tick " << tick_number;
        return same && kept_sounds == plain_sounds;
    }

    TickScene& kept() { return kept_; }
    // The sounds of the reference's ticks so far, in order.
    const std::vector<uint16_t>& sounds() const { return sounds_; }
    int countOf(uint16_t sound) const {
        int count = 0;
        for (const uint16_t played : sounds_) count += played == sound ? 1 : 0;
        return count;
    }

private:
    TickScene kept_;
    TickScene plain_;
    std::vector<uint16_t> sounds_;
};

// ---- Crowded rooms made at random ----

constexpr int map_columns = 2;
constexpr int map_rows = 2;

// Rooms crowded with every kind of object, links with short random scripts that shoot and
// throw often, and enemies, on a map of 2 by 2 rooms whose inner doors are open.
class CrowdMaker {
public:
    explicit CrowdMaker(unsigned seed) : random_(seed) {}

    void fill(TickScene& scene) {
        openInnerDoors(scene);
        giveEnemyScripts(scene.g());
        for (int row = 0; row < map_rows; ++row) {
            for (int col = 0; col < map_columns; ++col) {
                const At at{col, row};
                const int objects = 20 + pick(40);
                for (int k = 0; k < objects; ++k) addObject(scene, at);
                const int enemies = pick(4);
                for (int k = 0; k < enemies; ++k) addEnemy(scene, at);
            }
        }
        for (int t = 0; t < team_count; ++t) {
            for (int id = 1; id <= links_per_team; ++id) addLink(scene, t, id);
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    static constexpr int links_per_team = 12;
    static constexpr int trigger_groups = 12;

    static void openInnerDoors(TickScene& scene) {
        scene.openDoor(0, 0, Side::right);
        scene.openDoor(0, 0, Side::bottom);
        scene.openDoor(1, 0, Side::left);
        scene.openDoor(1, 0, Side::bottom);
        scene.openDoor(0, 1, Side::right);
        scene.openDoor(0, 1, Side::top);
        scene.openDoor(1, 1, Side::left);
        scene.openDoor(1, 1, Side::top);
    }

    // Skeletons walk and turn, eyegores shoot fireballs and turn.
    static void giveEnemyScripts(Game& g) {
        g.enemy_scripts.assign(EnemyType::count, {});
        g.enemy_scripts[EnemyType::blue_skel] = {makeCommand(cmd_move, 1), makeCommand(cmd_left)};
        g.enemy_scripts[EnemyType::red_skel] = {makeCommand(cmd_attack), makeCommand(cmd_right)};
        g.enemy_scripts[EnemyType::green_eyegore] = {makeCommand(cmd_shoot), makeCommand(cmd_left)};
    }

    // A coordinate of a room: on the tile grid, anywhere, or on a half-unit lattice.
    float coordinate() {
        switch (pick(3)) {
        case 0: return cellX(pick(room_tiles));
        case 1: return std::uniform_real_distribution<float>(-380, 330)(random_);
        default: return static_cast<float>(pick(1400) - 760) / 2;
        }
    }

    uint8_t objectCode() {
        static const uint8_t blocks[] = {15, 18, 19, 20, 55, 60, 99};
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3: return blocks[pick(7)];
        case 4: return ObjectCode::chest;
        case 5:
        case 6: return ObjectCode::floor_switch;
        case 7: return ObjectCode::switch_off;
        case 8: return pick(4) == 0 ? ObjectCode::hazard : ObjectCode::key;
        case 9: return static_cast<uint8_t>(ObjectCode::rupee_first + pick(15));
        case 10:
        case 11:
        case 12: return static_cast<uint8_t>(ObjectCode::arrow + pick(Direction::count));
        case 13:
        case 14: return static_cast<uint8_t>(ObjectCode::fireball + pick(Direction::count));
        case 15:
        case 16:
        case 17: return ObjectCode::bomb;
        case 18: return static_cast<uint8_t>(ObjectCode::bomb_lit + pick(8));  // a room's blast
        default: return blocks[pick(7)];
        }
    }

    // No trigger group, or one of many groups, switched on or off.
    int16_t value() {
        const int group = 1 + pick(trigger_groups);
        switch (pick(5)) {
        case 0:
        case 1: return static_cast<int16_t>(-group);
        case 2: return static_cast<int16_t>(group);
        default: return 0;
        }
    }

    // Where a new object goes: anywhere, on the spot of an object already listed, or touching
    // one on some side, or nearly.
    void placeNear(const std::vector<RoomObject>& objects, float& x, float& y) {
        x = coordinate();
        y = coordinate();
        if (objects.empty() || pick(2) == 0) return;
        const RoomObject& other = objects[pick(static_cast<int>(objects.size()))];
        x = other.x;
        y = other.y;
        if (pick(3) == 0) return;
        static const float offsets[] = {room_object_size, room_object_size - 2, 30, 3};
        const Step step = direction_steps[pick(Direction::count)];
        const float offset = offsets[pick(4)];
        x += offset * step.dx;
        y += offset * step.dy;
    }

    void addObject(TickScene& scene, const At& at) {
        std::vector<RoomObject>& objects = scene.room(at.col, at.row).objects;
        float x = 0;
        float y = 0;
        placeNear(objects, x, y);
        const int index = scene.addValuedObject(objectCode(), x, y, value(), at);
        RoomObject& object = objects[index];
        if (object.code >= ObjectCode::arrow && object.code <= ObjectCode::blast_last) {
            object.setDirection(static_cast<uint8_t>(pick(Direction::count)));
        }
        if (object.code == ObjectCode::bomb) burnBomb(object);
    }

    // A thrown bomb somewhere in its fuse, lit or blast stages, a blast in frame 53 often.
    void burnBomb(RoomObject& bomb) {
        static const uint16_t frames[] = {46, 46, 47, 48, 50, 52, 53, 53, 53, 54};
        bomb.frame = frames[pick(10)];
        bomb.anim_count = static_cast<uint8_t>(pick(256));
        if (bomb.frame > ObjectCode::bomb_lit) {
            const float growth = 15.0f * static_cast<float>(bomb.frame - ObjectCode::bomb_lit);
            bomb.width += growth;
            bomb.height += growth;
            bomb.x -= growth / 2;
            bomb.y -= growth / 2;
        }
    }

    void addEnemy(TickScene& scene, const At& at) {
        const uint8_t type = static_cast<uint8_t>(pick(EnemyType::count));
        const float x = coordinate();
        const float y = coordinate();
        scene.addValuedEnemy(type, x, y, value(), at);
    }

    Command randomCommand() {
        switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3: return makeCommand(cmd_shoot);
        case 4:
        case 5:
        case 6: return makeCommand(cmd_throw);
        case 7:
        case 8:
        case 9: return makeCommand(cmd_move, static_cast<uint16_t>(1 + pick(2)));
        case 10: return makeCommand(cmd_left);
        case 11: return makeCommand(cmd_right);
        case 12:
        case 13: return makeCommand(cmd_activate);
        case 14: return makeCommand(cmd_attack);
        default: return makeCommand(cmd_warhammer);
        }
    }

    std::vector<Command> randomScript() {
        static const uint8_t conditions[] = {
            Condition::blocked, Condition::hit,   Condition::interactive, Condition::collectible,
            Condition::damage,  Condition::never, Condition::winning,     Condition::losing};
        std::vector<Command> script;
        const int length = 2 + pick(4);
        for (int k = 0; k < length; ++k) {
            Command command = randomCommand();
            if (pick(3) == 0) command = guarded(command, conditions[pick(8)], pick(2) == 0);
            script.push_back(command);
        }
        if (pick(2) == 0) {
            script.front() = labelled(script.front(), "again");
            script.push_back(jumpTo("again"));
        }
        return script;
    }

    // Links of every kind, a third of them on the spot of the link made before them, so that
    // crowds shoot and throw from one spot.
    void addLink(TickScene& scene, int t, int id) {
        static const uint8_t kinds[] = {LinkType::regular, LinkType::archer, LinkType::archer,
                                        LinkType::heavy,   LinkType::bomb,   LinkType::navi};
        const uint8_t kind = kinds[pick(6)];
        const uint8_t dir = static_cast<uint8_t>(pick(Direction::count));
        std::vector<Link>& links = scene.team(t).links;
        if (!links.empty() && pick(3) == 0) {
            const Link& twin = links.back();
            scene.addLink(t, kind, static_cast<uint16_t>(id), twin.x, twin.y, dir, randomScript(),
                          At{twin.room_col, twin.room_row});
            return;
        }
        const float x = std::uniform_real_distribution<float>(limit_left, limit_right)(random_);
        const float y = std::uniform_real_distribution<float>(limit_bottom, limit_top)(random_);
        const At at{pick(map_columns), pick(map_rows)};
        scene.addLink(t, kind, static_cast<uint16_t>(id), x, y, dir, randomScript(), at);
        if (pick(3) == 0) addSourceFacing(scene, x, y, dir, at);
    }

    // A floor switch or a lever of some group where a link at (x, y) facing dir touches it, or
    // a little farther on its way, so that groups are toggled while the strikers of the room
    // search, at the first tick and later.
    void addSourceFacing(TickScene& scene, float x, float y, uint8_t dir, const At& at) {
        static const Step touching[] = {{0, 53}, {59, 0}, {0, -59}, {-59, 0}};
        const uint8_t code = pick(2) == 0 ? ObjectCode::floor_switch : ObjectCode::switch_off;
        const int16_t group = static_cast<int16_t>(1 + pick(trigger_groups));
        const float farther = pick(2) == 0 ? 0.0f : static_cast<float>(pick(120));
        const Step& way = direction_steps[dir];
        scene.addValuedObject(code, x + touching[dir].dx + farther * way.dx,
                              y + touching[dir].dy + farther * way.dy, group, at);
    }

    std::mt19937 random_;
};

constexpr unsigned crowd_seeds = 30;
constexpr int crowd_ticks = 300;

TEST(StrikeScans, CrowdedRoomsPlayAsWithEverySearchFromTheTopOfTheList) {
    int arrow_hits = 0;
    int fireball_hits = 0;
    int switches = 0;
    int throws = 0;
    for (unsigned seed = 1; seed <= crowd_seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Twins twins(map_columns, map_rows,
                    [seed](TickScene& scene) { CrowdMaker(seed).fill(scene); });
        ASSERT_TRUE(twins.alike()) << "before the first tick";
        for (int tick = 1; tick <= crowd_ticks; ++tick) {
            if (!twins.tick(true, tick)) return;
        }
        arrow_hits += twins.countOf(snd_arrow_hit);
        fireball_hits += twins.countOf(snd_shoot_fire_2);
        switches += twins.countOf(snd_switch);
        throws += twins.countOf(snd_throw);
    }
    // The scenes must have shown what the searches are for.
    EXPECT_GT(arrow_hits, 100);
    EXPECT_GT(fireball_hits, 10);
    EXPECT_GT(switches, 10);
    EXPECT_GT(throws, 100);
}

// ---- What a search may pass over ----

// The searches pass over a target of the mover's own quad untested: every arrow, fireball and
// bomb, facing every way, misses an equal quad, wherever it lies and however large it is.
TEST(StrikeScans, NoArrowFireballOrBombHitsAnObjectOfItsOwnQuad) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float places[] = {0,     -0.0f,    0.5f,    -321,      270,     1e-40f,
                            1e30f, -3.4e38f, 3.4e38f, -infinity, infinity};
    const float sizes[] = {59, 164, 0, 1e30f, infinity};
    const uint8_t codes[] = {ObjectCode::arrow, ObjectCode::fireball, ObjectCode::bomb,
                             ObjectCode::blast_first};
    for (const uint8_t code : codes) {
        for (uint8_t dir = 0; dir < Direction::count; ++dir) {
            for (const float x : places) {
                for (const float y : places) {
                    for (const float size : sizes) {
                        const uint8_t mover_code =
                            code < ObjectCode::bomb ? static_cast<uint8_t>(code + dir) : code;
                        RoomObject mover(mover_code, x, y);
                        mover.alive = 1;
                        mover.setDirection(dir);
                        mover.width = size;
                        mover.height = size;
                        RoomObject target(15, x, y);
                        target.width = size;
                        target.height = size;
                        ASSERT_FALSE(objectHitsObject(mover, target))
                            << "code " << int(mover_code) << " dir " << int(dir) << " at " << x
                            << ", " << y << " size " << size;
                    }
                }
            }
        }
    }
}

// ---- What a search sees though it has passed the place ----

constexpr float beside = 59;  // an object 59 to the right of another's corner touches it

// An arrow at the origin flying right, with no live solid object in its way.
void addArrowFlyingRight(TickScene& scene) {
    const int arrow = scene.addObject(ObjectCode::arrow + Direction::right, 0, 0);
    scene.room().objects[arrow].setDirection(Direction::right);
}

TEST(StrikeScans, AnArrowHitsAnArrowShotAfterItsSearchInTheSameTick) {
    Twins twins(1, 1, [](TickScene& scene) {
        addArrowFlyingRight(scene);
        // The first link's pass finds nothing in the arrow's way; then it shoots an arrow
        // right in front of it, which the arrow hits in the second link's pass.
        scene.addLink(0, LinkType::archer, 1, beside, 0, Direction::right,
                      {makeCommand(cmd_shoot)});
        scene.addLink(0, LinkType::regular, 2, beside, 0, Direction::right);
    });
    ASSERT_TRUE(twins.tick(false, 1));
    const std::vector<RoomObject>& objects = twins.kept().room().objects;
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].x, beside) << "the arrow shot is left";
    EXPECT_EQ(twins.sounds(), (std::vector<uint16_t>{snd_arrow_hit}));
}

struct SwitchedOnCase {
    const char* name;
    uint8_t source;     // a floor switch pressed in the pass, or a lever thrown by activate
    uint8_t first_cmd;  // what the first link runs
};

class SwitchedOn : public testing::TestWithParam<SwitchedOnCase> {};

// The arrow's search in the first link's pass finds the block switched off; the first link's
// turn then switches it on, and the arrow hits it in the second link's pass.
TEST_P(SwitchedOn, ABlockInFrontOfASearchThatPassedItIsHitOnceSwitchedOn) {
    Twins twins(1, 1, [](TickScene& scene) {
        addArrowFlyingRight(scene);
        scene.addValuedObject(15, beside, 0, -3);                 // a block of group 3, off
        scene.addValuedObject(GetParam().source, -300, -247, 3);  // what the first link faces
        scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up,
                      {makeCommand(GetParam().first_cmd)});
        scene.addLink(0, LinkType::regular, 2, -300, -300, Direction::up);
    });
    ASSERT_TRUE(twins.tick(false, 1));
    const std::vector<RoomObject>& objects = twins.kept().room().objects;
    ASSERT_EQ(objects.size(), 2u) << "the arrow is gone";
    EXPECT_EQ(objects[0].code, 15);
    EXPECT_EQ(objects[0].alive, 1);
    EXPECT_EQ(twins.sounds(), (std::vector<uint16_t>{snd_switch, snd_arrow_hit}));
}

INSTANTIATE_TEST_SUITE_P(StrikeScans, SwitchedOn,
                         testing::Values(SwitchedOnCase{"FloorSwitchPressedInThePass",
                                                        ObjectCode::floor_switch, cmd_wait},
                                         SwitchedOnCase{"LeverThrownInTheScriptStep",
                                                        ObjectCode::switch_off, cmd_activate}),
                         CaseName());

// A toggle forgets the searches it is handed, which need not be the global game's: each game
// ticked forgets its own.
TEST(StrikeScans, ATriggerToggleSendsTheSearchesItIsHandedBackToTheTop) {
    TickScene scene;
    addArrowFlyingRight(scene);
    scene.addValuedObject(15, beside, 0, -3);  // a block of group 3, off, in the arrow's way
    scene.addValuedObject(ObjectCode::floor_switch, -300, -247, 3);
    Room& room = scene.room();
    StrikeScans scans;  // of no game
    scans.begin(scene.g().map);
    ASSERT_EQ(scans.firstHit(0, 0, room.objects, 0), room.objects.size()) << "the block is off";
    toggleTriggerGroup(scans, room, room.objects[2]);
    ASSERT_EQ(room.objects[1].alive, 1);
    EXPECT_EQ(scans.firstHit(0, 0, room.objects, 0), 1u);
}

// A blast in its killing frame destroys one object in each link's pass, the first of the list
// each time, while the objects that died in front of it are erased and the list moves up.
TEST(StrikeScans, ABlastDestroysTheFirstObjectOfTheListInEachPassAsTheListMovesUp) {
    Twins twins(1, 1, [](TickScene& scene) {
        scene.addObject(ObjectCode::key, -300, -247);  // the first link takes it in its step
        scene.addValuedObject(15, 300, 300, -1);       // switched off, listed for good
        const int bomb = scene.addObject(ObjectCode::bomb, 0, 0);
        scene.room().objects[bomb].frame = 53;
        scene.addObject(15, -beside, 0);  // on its left
        scene.addObject(15, beside, 0);   // on its right
        scene.addObject(15, 200, 0);      // out of its reach
        scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up,
                      {makeCommand(cmd_move, 1)});
        for (uint16_t id = 2; id <= 3; ++id) {
            scene.addLink(0, LinkType::regular, id, -300, 200, Direction::up);
        }
    });
    ASSERT_TRUE(twins.tick(false, 1));
    std::vector<float> left;  // where the blocks still listed stand
    for (const RoomObject& object : twins.kept().room().objects) {
        if (object.code == 15) left.push_back(object.x);
    }
    EXPECT_EQ(left, (std::vector<float>{300, 200}))
        << "the switched-off one and the one out of reach";
    EXPECT_EQ(twins.kept().link(0).keys, 1);
}

}  // namespace
