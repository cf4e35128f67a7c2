// The enemy command interpreter: script order, conditions at every tick, every command, what
// an enemy meets (objects, links, other enemies, the room edges) and the erasure of the dead.
// Scripts come from tests/fixtures/enemies/ through the enemy-file compiler, or are built by
// hand where a case is about one record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/world_scenario.h"
#include "world/room_object.h"

namespace {

// One enemy in the middle of room (0, 0) running the blue skeleton's script from a fixture.
class EnemyTest : public ::testing::Test {
protected:
    // Each test gets a fresh scenario, so scripts, teams and rooms set up by one test never reach
    // the next.
    WorldScenario scenario;
    // Members initialise in declaration order, so this reference is bound only after the scenario
    // above exists; moving it above the scenario would bind it to an unconstructed object.
    Room& room = scenario.room();

    // Loads the named script, then adds one blue skeleton at the room's middle facing dir. Every
    // kind's script comes from the same load, so a test that needs a hand-built script overwrites
    // enemy_scripts afterwards, as the condition tests do.
    Enemy& blueRunning(const std::string& script, uint8_t dir = Direction::down) {
        scenario.loadScripts(script);
        return scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, dir);
    }
    // Looks up the front enemy anew at every call. The tests read through it after running ticks
    // rather than keeping the reference that blueRunning returned.
    Enemy& first() { return room.enemies.front(); }
};

// ---- Script order -------------------------------------------------------------------------

TEST_F(EnemyTest, ThreeCommandsRunInTheOrderZeroOneTwoAndThenZeroAgain) {
    blueRunning("three_commands.qef");
    // Each pass of the loop lasts 60 ticks: 59 that keep the command, then 1 that moves on. With
    // three commands the fourth pass wraps to 0. For example, after 180 ticks the program counter
    // is 0 again.
    const std::vector<uint16_t> expected = {0, 1, 2, 0, 1};  // after 0, 60, 120, 180, 240 ticks
    for (size_t pass = 0; pass < expected.size(); ++pass) {
        EXPECT_EQ(first().script_pc, expected[pass]) << "after " << pass * 60 << " ticks";
        EXPECT_EQ(first().script_tick, 0);
        WorldScenario::runEnemies(room, 59);
        EXPECT_EQ(first().script_pc, expected[pass]) << "a command lasts 60 ticks";
        WorldScenario::runEnemies(room, 1);
    }
}

// The third command's condition is false at the tick it would start, so the counter wraps without
// spending a tick on it. The first command's turn lands only on the tick after that.
TEST_F(EnemyTest, AFalseConditionOnTheLastCommandTakesTheScriptBackToTheFirst) {
    blueRunning("false_last.qef");
    WorldScenario::runEnemies(room, 120);
    EXPECT_EQ(first().script_pc, 2);
    EXPECT_EQ(first().dir, Direction::down);  // turned left, then right again
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(first().script_pc, 0);
    EXPECT_EQ(first().script_tick, 0) << "no tick of the skipped command is spent";
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(first().dir, Direction::right) << "the first command turns left again";
    EXPECT_EQ(first().script_tick, 1);
}

// ---- Conditions ---------------------------------------------------------------------------

struct ConditionCase {
    // Index of the condition to test, as stored in Command::pred.
    const char* name;
    uint8_t pred;
    // 1 inverts the condition's result, as the not_never and not_always rows show.
    uint8_t negate;
    // Prepares the enemy or the world before the single update, so the condition has something to
    // find.
    void (*setup)(WorldScenario&, Enemy&);
    // Expected outcome. When true the guarded left turn runs and spends tick 0; when false the
    // counter moves to the wait with its tick still 0.
    bool holds;
};

void nothing(WorldScenario&, Enemy&) {}
void wasHit(WorldScenario&, Enemy& enemy) { enemy.was_hit = 1; }
void noHealth(WorldScenario&, Enemy& enemy) { enemy.health = 0; }
// EdgeTest shows that an enemy at the right limit facing right has can_move 0, which is what makes
// blocked hold here.
void atTheRightEdgeFacingRight(WorldScenario&, Enemy& enemy) {
    enemy.x = limit_right;
    enemy.dir = Direction::right;
}
void facingALink(WorldScenario& scenario, Enemy& enemy) {
    enemy.dir = Direction::right;
    // Puts a team-0 link 59 to the right, the distance every test here uses for a faced neighbour,
    // so the enemy facing right meets it.
    scenario.addLink(0, enemy.x + 59, enemy.y);
}

// Rows with the nothing setup and an expected true pin each of those conditions as holding for a
// fresh enemy in an empty room. The negate rows check that the inversion applies after the
// condition is tested.
const ConditionCase condition_cases[] = {
    {"always", Condition::always, 0, nothing, true},
    {"never", Condition::never, 0, nothing, false},
    {"not_never", Condition::never, 1, nothing, true},
    {"not_always", Condition::always, 1, nothing, false},
    {"ready", Condition::ready, 0, nothing, true},
    {"alive_with_health", Condition::alive, 0, nothing, true},
    {"alive_without_health", Condition::alive, 0, noHealth, false},
    {"dead_without_health", Condition::dead, 0, noHealth, true},
    {"dead_with_health", Condition::dead, 0, nothing, false},
    {"damage_when_not_hit", Condition::damage, 0, nothing, true},
    {"damage_when_hit", Condition::damage, 0, wasHit, false},
    {"hit_facing_a_link", Condition::hit, 0, facingALink, true},
    {"hit_facing_nothing", Condition::hit, 0, nothing, false},
    {"score", Condition::score, 0, nothing, true},
    {"winning", Condition::winning, 0, nothing, true},
    {"losing", Condition::losing, 0, nothing, true},
    {"blocked_at_an_edge", Condition::blocked, 0, atTheRightEdgeFacingRight, true},
    {"blocked_when_free", Condition::blocked, 0, nothing, false},
    {"not_blocked_when_free", Condition::blocked, 1, nothing, true},
    {"collectible", Condition::collectible, 0, nothing, true},
    {"interactive", Condition::interactive, 0, nothing, true},
    {"pushable", Condition::pushable, 0, nothing, true},
};

class ConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTest, AHoldingConditionRunsTheCommandAndAFalseOneSkipsIt) {
    const ConditionCase& c = GetParam();
    WorldScenario scenario;
    Room& room = scenario.room();
    // A two-command script built by hand, so the only variable is the guard on the first record;
    // the wait gives a false guard somewhere to land.
    Command guarded;
    guarded.has_pred = 1;
    guarded.pred = c.pred;
    guarded.negate = c.negate;
    guarded.cmd = cmd_left;
    Command wait;
    wait.cmd = cmd_wait;
    // Overwrites whatever the scenario held for blue skeletons, since no fixture is loaded in this
    // test.
    scenario.g().enemy_scripts[EnemyType::blue_skel] = {guarded, wait};
    // A trigger group keeps the enemy in the list even when the turn finds it without health.
    Enemy& enemy =
        scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::down, 1);
    c.setup(scenario, enemy);
    // One update is one tick. The holding case leaves pc 0 with tick 1; the skipping case leaves
    // pc 1 with tick 0.
    room.updateEnemies();
    const Enemy& after = room.enemies.front();
    EXPECT_EQ(after.script_pc, c.holds ? 0 : 1);
    EXPECT_EQ(after.script_tick, c.holds ? 1 : 0);
    // This holds even in the damage_when_hit row, whose setup sets was_hit before the update.
    EXPECT_EQ(after.was_hit, 0) << "cleared at every step";
}

// CaseName() is passed as gtest's name generator for each row.
INSTANTIATE_TEST_SUITE_P(EnemyConditions, ConditionTest, ::testing::ValuesIn(condition_cases),
                         CaseName());

TEST_F(EnemyTest, AConditionNamingALinkIsTestedOnTheEnemyItself) {
    scenario.loadScripts("empty.qef");
    Command guarded;
    guarded.has_pred = 1;
    guarded.pred_has_link = 1;
    // The guard names link 7, but no link 7 is added. The only link is team 0's first, so the
    // result shows the condition is checked against the enemy's own contact.
    guarded.pred_link = 7;
    guarded.pred = Condition::hit;
    guarded.cmd = cmd_left;
    scenario.g().enemy_scripts[EnemyType::blue_skel] = {guarded};
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::right);
    // The enemy faces right, so this link, 59 to its right, is its contact.
    scenario.addLink(0, mid_x + 59, mid_y);  // link 1 of team 0, faced
    room.updateEnemies();
    EXPECT_EQ(first().script_tick, 1) << "the enemy's own contact makes 'l7.hit' hold";
}

TEST_F(EnemyTest, BlockedMoveIsLeftTheMomentTheWayIsFreeAndKeepsItsPasses) {
    Enemy& enemy = blueRunning("blocked_move.qef");
    const float start_y = enemy.y;
    // A block in the cell below the enemy, which faces down, built with value 4.
    room.objects.emplace_back(uint8_t(15), mid_x, cellY(6), int16_t(4));  // a block below it
    // 70 ticks are one full pass of 60 plus 10 into the second, hence steps 1 and script_tick 10
    // with the enemy not moved.
    WorldScenario::runEnemies(room, 70);
    EXPECT_EQ(first().script_pc, 0);
    EXPECT_EQ(first().steps, 1);
    EXPECT_EQ(first().script_tick, 10);
    EXPECT_EQ(first().y, start_y) << "a blocked move stands";

    room.objects.front().alive = 0;  // switched off by its trigger group
    // One tick after the block goes, the guard fails and the counter moves on. Unlike a move that
    // runs all its passes, steps is not reset to 0 here.
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(first().script_pc, 1) << "the condition is tested at every tick";
    EXPECT_EQ(first().script_tick, 0);
    EXPECT_EQ(first().steps, 1) << "the passes done so far stay counted";
    EXPECT_EQ(first().y, start_y);
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(first().script_tick, 1) << "the next command starts at the next tick";
}

TEST_F(EnemyTest, WasHitIsClearedAtEveryStepWithoutACondition) {
    // The wait has no guard, so clearing was_hit cannot depend on a condition being tested.
    Enemy& enemy = blueRunning("wait.qef");
    enemy.was_hit = 1;
    room.updateEnemies();
    EXPECT_EQ(first().was_hit, 0);
}

// ---- Moves --------------------------------------------------------------------------------

struct MoveCase {
    const char* script;
    // Expected length of the move in 60-tick passes. move_zero is expected to last one pass, the
    // same as move_one.
    int passes;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, AMoveLastsItsPassesOfSixtyTicksAndAtLeastOne) {
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts(GetParam().script);
    // Starts 200 above the middle; facing down lowers y by about 59 a pass.
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y + 200, Direction::down);
    const int ticks = 60 * GetParam().passes;
    // One tick before the end the move is still running, with steps one short. For example,
    // move_three at tick 179 has steps 2; at tick 180 it has pc 1, steps 0, and y is mid_y + 200 -
    // 177.
    WorldScenario::runEnemies(room, ticks - 1);
    EXPECT_EQ(room.enemies[0].script_pc, 0);
    EXPECT_EQ(room.enemies[0].steps, GetParam().passes - 1);
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(room.enemies[0].script_pc, 1);
    EXPECT_EQ(room.enemies[0].steps, 0);
    EXPECT_EQ(room.enemies[0].script_tick, 0);
    EXPECT_NEAR(room.enemies[0].y, mid_y + 200 - 59.0 * GetParam().passes, 0.01)
        << "about one tile a pass";
}

INSTANTIATE_TEST_SUITE_P(EnemyMoves, MoveTest,
                         ::testing::Values(MoveCase{"move_zero.qef", 1},
                                           MoveCase{"move_one.qef", 1},
                                           MoveCase{"move_three.qef", 3}),
                         [](const auto& row) {
                             // Names each case after its script up to the first dot:
                             // "move_three.qef" becomes "move_three".
                             const std::string script = row.param.script;
                             return script.substr(0, script.find('.'));
                         });

// ---- Attacks and contacts -----------------------------------------------------------------

std::string kindName(uint8_t type) {
    // Indexed directly by the type value, so type must be below EnemyType::count; the array has
    // exactly three names.
    const char* const kinds[EnemyType::count] = {"blue_skel", "red_skel", "green_eyegore"};
    return kinds[type];
}

struct AttackCase {
    uint8_t type;
    // Health a single strike by this kind should take from the link.
    int16_t damage;
};

class AttackTest : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AttackTest, AnAttackHurtsTheFacedLinkOnceAsItsTickBecomesThirty) {
    WorldScenario scenario;
    Room& room = scenario.room();
    // Gives all three script slots the attack script, so whichever kind the row chooses runs it.
    scenario.loadScripts("attack.qef", "attack.qef", "attack.qef");
    scenario.addEnemy(room, GetParam().type, mid_x, mid_y, Direction::right);
    Link& link = scenario.addLink(0, mid_x + 59, mid_y);
    const int16_t health = link.health;
    // 29 ticks leave the link untouched; the 30th tick is the strike.
    WorldScenario::runEnemies(room, 29);
    EXPECT_EQ(link.health, health);
    EXPECT_EQ(link.was_hit, 0);
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(link.health, health - GetParam().damage);
    EXPECT_EQ(link.was_hit, 1);
    // At tick 60 there is still one strike. By tick 90, the next attack's tick 30, there is a
    // second, so the attack command lasts 60 ticks.
    WorldScenario::runEnemies(room, 30);
    EXPECT_EQ(link.health, health - GetParam().damage) << "one strike per attack";
    WorldScenario::runEnemies(room, 30);
    EXPECT_EQ(link.health, health - 2 * GetParam().damage) << "the next attack strikes again";
}

INSTANTIATE_TEST_SUITE_P(EnemyAttacks, AttackTest,
                         ::testing::Values(AttackCase{EnemyType::blue_skel, 10},
                                           AttackCase{EnemyType::red_skel, 10},
                                           AttackCase{EnemyType::green_eyegore, 30}),
                         [](const auto& row) { return kindName(row.param.type); });

TEST(EnemyAttack, ALinkAtTheSameSpotOfAnotherRoomIsNeverTheContact) {
    // A world of two rooms side by side. The link goes into room (1, 0) at the same coordinates as
    // the enemy's faced cell in room (0, 0).
    WorldScenario scenario(2, 1);
    Room& room = scenario.room(0, 0);
    scenario.loadScripts("attack.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::right);
    Link& link = scenario.addLink(0, mid_x + 59, mid_y, 1, 0);
    const int16_t health = link.health;
    // 31 ticks cover the striking tick 30 of the first attack.
    WorldScenario::runEnemies(room, 31);
    EXPECT_EQ(link.health, health);
    EXPECT_EQ(room.enemies[0].can_move, 1) << "nor does it block";

    link.room_col = 0;  // comes into the room after the striking tick
    WorldScenario::runEnemies(room, 29);
    EXPECT_EQ(link.health, health) << "faced only after tick 30 of this attack";
    // Once the link is in the room it is faced at once and blocks the enemy, even though its
    // strike waits for the next attack.
    EXPECT_EQ(room.enemies[0].can_move, 0);
    WorldScenario::runEnemies(room, 30);
    // 29 + 30 more ticks reach tick 90, the second attack's tick 30, so one strike of 10 lands.
    EXPECT_EQ(link.health, health - 10);
}

struct ContactCase {
    const char* name;
    int first_team;
    int second_team;
    // Whether the link added second, rather than the first, takes the single strike.
    bool second_is_hit;
};

class ContactTest : public ::testing::TestWithParam<ContactCase> {};

// Both links stand at the same faced spot, so only the interpreter's choice decides which is
// struck. The rows show the higher team number wins, and within one team the later link in the
// list wins.
TEST_P(ContactTest, OfTwoFacedLinksTheContactIsTheHigherTeamOrTheLaterInItsList) {
    const ContactCase& c = GetParam();
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("attack.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::right);
    scenario.addLink(c.first_team, mid_x + 59, mid_y);
    scenario.addLink(c.second_team, mid_x + 59, mid_y);
    // The second link of one team is the list's last; of two teams, each is its team's first.
    const Link& first_link = scenario.g().teams[c.first_team].links.front();
    const Link& second_link = scenario.g().teams[c.second_team].links.back();
    // Health is read from the first link only; both links are expected to start at the same value.
    const int16_t health = first_link.health;
    // Exactly 30 ticks reach the strike, and no later one.
    WorldScenario::runEnemies(room, 30);
    EXPECT_EQ(second_link.health, c.second_is_hit ? health - 10 : health);
    EXPECT_EQ(first_link.health, c.second_is_hit ? health : health - 10);
}

INSTANTIATE_TEST_SUITE_P(EnemyContacts, ContactTest,
                         ::testing::Values(ContactCase{"later_in_one_team", 1, 1, true},
                                           ContactCase{"higher_team_added_last", 0, 3, true},
                                           ContactCase{"higher_team_added_first", 2, 0, false}),
                         CaseName());

TEST_F(EnemyTest, AnotherEnemyFacedBlocksButIsNoContact) {
    // empty.qef gives no script; the hand-built one below replaces the blue skeleton's entry.
    blueRunning("empty.qef", Direction::right);
    Command guarded;
    guarded.has_pred = 1;
    guarded.pred = Condition::hit;
    guarded.cmd = cmd_left;
    Command wait;
    wait.cmd = cmd_wait;
    scenario.g().enemy_scripts[EnemyType::blue_skel] = {guarded, wait};
    // A red skeleton in the faced cell, not a link.
    scenario.addEnemy(room, EnemyType::red_skel, mid_x + 59, mid_y, Direction::down);
    room.updateEnemies();
    // The other enemy blocks movement but is not a contact, so the hit guard is false and the
    // counter moves to the wait.
    EXPECT_EQ(first().can_move, 0);
    EXPECT_EQ(first().script_pc, 1) << "'hit' is false: no link was faced";
}

// ---- Objects met --------------------------------------------------------------------------

struct ArrowCase {
    const char* name;
    uint8_t enemy_dir;
    // Whether the arrow is expected to be destroyed and to cost the enemy 10.
    bool stopped;
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

// An arrow flying down just over the enemy's head: only an enemy facing up faces it.
TEST_P(ArrowTest, OnlyAnEnemyFacingAnArrowStopsItAndTakesTen) {
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, GetParam().enemy_dir);
    const int16_t health = room.enemies[0].health;
    // The arrow's code is the arrow code offset by its direction, here down. It sits 53 above the
    // enemy's middle, in its way.
    RoomObject arrow(uint8_t(ObjectCode::arrow + Direction::down), mid_x, mid_y + 53);
    arrow.setDirection(Direction::down);
    room.objects.push_back(arrow);
    room.updateEnemies();
    if (GetParam().stopped) {
        // Removal happens inside the same updateEnemies call, with no later pass needed.
        EXPECT_TRUE(room.objects.empty()) << "destroyed and erased at once";
        EXPECT_EQ(room.enemies[0].health, health - 10);
    } else {
        ASSERT_EQ(room.objects.size(), 1u);
        EXPECT_EQ(room.objects[0].alive, 1);
        EXPECT_EQ(room.enemies[0].health, health);
    }
}

INSTANTIATE_TEST_SUITE_P(EnemyArrows, ArrowTest,
                         ::testing::Values(ArrowCase{"head_on", Direction::up, true},
                                           ArrowCase{"from_behind", Direction::down, false},
                                           ArrowCase{"from_the_right", Direction::left, false},
                                           ArrowCase{"from_the_left", Direction::right, false}),
                         CaseName());

struct FlightCase {
    const char* name;
    uint8_t code;
    uint16_t frame;
    // Expected outcome: the flying object is erased and only the block is left.
    bool breaks;
};

class FlightTest : public ::testing::TestWithParam<FlightCase> {};

// Away from the enemy, an object showing an arrow frame with a block right in its way.
TEST_P(FlightTest, AnythingShowingAnArrowFrameBreaksOnASolidObjectInItsWay) {
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    // The enemy stands far off at cell (9, 9), so none of the objects meets it.
    scenario.addEnemy(room, EnemyType::blue_skel, cellX(9), cellY(9), Direction::down);
    RoomObject flying(GetParam().code, cellX(2), cellY(3));
    flying.setDirection(Direction::up);
    // The frame is set apart from the code. The rows show that an arrow frame decides breaking,
    // whatever the object's code.
    flying.frame = GetParam().frame;
    room.objects.push_back(flying);
    room.objects.emplace_back(uint8_t(15), cellX(2), cellY(2));  // the block above it
    room.updateEnemies();
    ASSERT_FALSE(room.objects.empty());
    EXPECT_EQ(room.objects.back().code, 15) << "the block stays";
    EXPECT_EQ(room.objects.size(), GetParam().breaks ? 1u : 2u);
    // 20 is a blue skeleton's starting health, which the BlastFrame rows also keep for harmless
    // frames.
    EXPECT_EQ(room.enemies[0].health, 20);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyPass, FlightTest,
    ::testing::Values(FlightCase{"arrow", ObjectCode::arrow, ObjectCode::arrow, true},
                      FlightCase{"rupee_showing_an_arrow", ObjectCode::rupee_last,
                                 ObjectCode::arrow, true},
                      FlightCase{"rupee", ObjectCode::rupee_last, ObjectCode::rupee_last, false},
                      FlightCase{"fireball", uint8_t(ObjectCode::fireball),
                                 uint16_t(ObjectCode::fireball), false}),
    CaseName());

TEST_F(EnemyTest, ARupeeShowingAnArrowFrameCountsAsAnArrowWhenFaced) {
    blueRunning("wait.qef");
    // The skeleton faces down, so the rupee in the cell below is the faced object.
    RoomObject rupee(ObjectCode::rupee_last, mid_x, cellY(6));  // the cell below, faced
    rupee.frame = ObjectCode::arrow;
    room.objects.push_back(rupee);
    room.updateEnemies();
    EXPECT_TRUE(room.objects.empty());
    // Treated as an arrow, the rupee is erased and costs 10, so 20 becomes 10.
    EXPECT_EQ(first().health, 10);
}

struct BlastFrameCase {
    uint16_t frame;
    int16_t health_after;
};

class BlastFrameTest : public ::testing::TestWithParam<BlastFrameCase> {};

// The bomb lies in the cell below a skeleton facing down. Only blast_last costs 15 (20 becomes 5);
// every other frame listed leaves 20.
TEST_P(BlastFrameTest, OnlyTheLastBlastFrameHurts) {
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::down);
    RoomObject bomb(ObjectCode::bomb, mid_x, cellY(6));
    bomb.frame = GetParam().frame;
    room.objects.push_back(bomb);
    room.updateEnemies();
    EXPECT_EQ(room.enemies[0].health, GetParam().health_after);
}

INSTANTIATE_TEST_SUITE_P(EnemyBlasts, BlastFrameTest,
                         ::testing::Values(BlastFrameCase{ObjectCode::bomb, 20},
                                           BlastFrameCase{ObjectCode::bomb_lit, 20},
                                           BlastFrameCase{53, 20},
                                           BlastFrameCase{ObjectCode::blast_last, 5}));

struct BombCase {
    const char* name;
    uint8_t enemy_dir;
    // 5 means one cost of 15 from 20; 20 means untouched.
    int16_t health_after;
};

class BombTest : public ::testing::TestWithParam<BombCase> {};

// A thrown bomb in the cell below the enemy burns through its whole timetable.
TEST_P(BombTest, ABlastCostsFifteenOnceToAnEnemyFacingIt) {
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, GetParam().enemy_dir);
    RoomObject bomb(ObjectCode::bomb, mid_x, cellY(6));
    bomb.setDirection(Direction::down);
    room.objects.push_back(bomb);
    // The whole room is updated, not only its enemies, so the bomb's own timetable advances frame
    // by frame. Over 230 ticks the blast costs 15 only once, though the blast lasts several
    // frames.
    for (int t = 0; t < 230; ++t) room.update();
    EXPECT_EQ(room.enemies[0].health, GetParam().health_after);
    EXPECT_TRUE(room.objects.empty()) << "the burnt-out bomb is erased";
}

INSTANTIATE_TEST_SUITE_P(EnemyBlasts, BombTest,
                         ::testing::Values(BombCase{"facing_it", Direction::down, 5},
                                           BombCase{"facing_away", Direction::up, 20}),
                         CaseName());

TEST_F(EnemyTest, ASolidObjectFacedBlocks) {
    blueRunning("wait.qef");
    // A chest in the faced cell sets can_move to 0 in a single update.
    room.objects.emplace_back(uint8_t(ObjectCode::chest), mid_x, cellY(6));
    room.updateEnemies();
    EXPECT_EQ(first().can_move, 0);
}

TEST_F(EnemyTest, AHazardFacedKillsAtOnceWhenTheCommandActsAtEveryTick) {
    // move_one acts at every tick, so meeting the hazard kills in this same step.
    blueRunning("move_one.qef");
    room.objects.emplace_back(uint8_t(ObjectCode::hazard), mid_x, cellY(6));
    room.updateEnemies();
    // No trigger value was given, so the dead enemy is removed from the list during the same
    // update.
    EXPECT_TRUE(room.enemies.empty()) << "dead in its own step, no trigger: erased";
    EXPECT_EQ(room.objects.size(), 1u) << "the hazard stays";
}

TEST_F(EnemyTest, AHazardFacedDuringAWaitKillsAtTheNextCommandThatActs) {
    blueRunning("wait.qef");
    // Built with value -5, so the hazard starts switched off.
    room.objects.emplace_back(uint8_t(ObjectCode::hazard), mid_x, cellY(6), int16_t(-5));
    WorldScenario::runEnemies(room, 10);
    room.objects.front().alive = 1;  // switched on by its group in the middle of the wait
    WorldScenario::runEnemies(room, 1);
    // Health falls to -1 as soon as the live hazard is faced, but the enemy stays alive until a
    // command acts on it.
    EXPECT_EQ(first().health, -1);
    EXPECT_EQ(first().alive, 1);
    // These 49 ticks finish the first wait's 60; the next tick starts the next wait, which acts
    // and erases the enemy.
    WorldScenario::runEnemies(room, 49);
    ASSERT_EQ(room.enemies.size(), 1u);
    EXPECT_EQ(first().alive, 1) << "a wait acts only at its first tick";
    WorldScenario::runEnemies(room, 1);
    EXPECT_TRUE(room.enemies.empty());
}

// ---- Shooting -----------------------------------------------------------------------------

TEST(EnemyShoot, ASkeletonToldToShootStandsForSixtyTicks) {
    WorldScenario scenario;
    Room& room = scenario.room();
    // Shoot scripts for both skeleton kinds; the eyegore slot is left unloaded.
    scenario.loadScripts("shoot.qef", "shoot.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::down);
    scenario.addEnemy(room, EnemyType::red_skel, cellX(9), cellY(9), Direction::down);
    WorldScenario::runEnemies(room, 59);
    EXPECT_TRUE(room.objects.empty());
    // The standing frame depends on the kind: 12 for blue and 36 for red, both facing down.
    EXPECT_EQ(room.enemies[0].frame, 12) << "the standing frame facing down";
    EXPECT_EQ(room.enemies[1].frame, 36);
    EXPECT_EQ(room.enemies[0].x, mid_x);
    EXPECT_EQ(room.enemies[0].y, mid_y);
    // Shooting holds the skeleton in place for the full 60 ticks; tick 60 wraps script_tick to 0.
    EXPECT_EQ(room.enemies[0].script_tick, 59);
    WorldScenario::runEnemies(room, 1);
    EXPECT_EQ(room.enemies[0].script_tick, 0);
}

TEST(EnemyShoot, AnEyegoreMakesOneFireballAtItsPlaceAndPlaysItsAttackingFrames) {
    WorldScenario scenario;
    Room& room = scenario.room();
    // Only the third slot, the eyegore's, gets the shoot script; both skeleton kinds get empty
    // ones.
    scenario.loadScripts("empty.qef", "empty.qef", "shoot.qef");
    scenario.addEnemy(room, EnemyType::green_eyegore, mid_x, mid_y, Direction::left);
    room.updateEnemies();
    ASSERT_EQ(room.objects.size(), 1u);
    const RoomObject& fireball = room.objects[0];
    // Like arrows, the fireball's code is offset by its direction.
    EXPECT_EQ(fireball.code, ObjectCode::fireball + Direction::left);
    EXPECT_EQ(fireball.dir, Direction::left);
    EXPECT_EQ(fireball.x, mid_x);
    EXPECT_EQ(fireball.y, mid_y);
    EXPECT_EQ(fireball.alive, 1);
    // 58 more ticks, 59 in all, stay within the first shoot command, so no second fireball
    // appears.
    WorldScenario::runEnemies(room, 58);
    EXPECT_EQ(room.objects.size(), 1u) << "one fireball for the whole command";
    EXPECT_GE(room.enemies[0].frame, 3 * Direction::left + 60);
    EXPECT_LE(room.enemies[0].frame, 3 * Direction::left + 62);
    // Tick 60 starts the next shoot command, which makes a second fireball.
    WorldScenario::runEnemies(room, 2);
    EXPECT_EQ(room.objects.size(), 2u) << "the script's next shoot makes the next one";
}

// ---- Room edges ---------------------------------------------------------------------------

struct EdgeCase {
    const char* name;
    float x, y;
    uint8_t dir;
    float x_after, y_after;
    // Expected can_move after one update: 0 only when the enemy faces the edge it was pulled to.
    uint8_t can_move;
};

class EdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// Right, top and bottom pull an enemy back whatever its facing. The left limit pulls back only an
// enemy facing left: the down and right rows stay at -400.
TEST_P(EdgeTest, EnemiesArePulledBackToTheMovementLimits) {
    const EdgeCase& c = GetParam();
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, c.x, c.y, c.dir);
    room.updateEnemies();
    EXPECT_EQ(room.enemies[0].x, c.x_after);
    EXPECT_EQ(room.enemies[0].y, c.y_after);
    EXPECT_EQ(room.enemies[0].can_move, c.can_move);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyEdges, EdgeTest,
    ::testing::Values(
        EdgeCase{"beyond_right_facing_right", 300, 0, Direction::right, 270, 0, 0},
        EdgeCase{"beyond_right_facing_up", 300, 0, Direction::up, 270, 0, 1},
        EdgeCase{"beyond_right_facing_left", 300, 0, Direction::left, 270, 0, 1},
        EdgeCase{"at_right_facing_right", 270, 0, Direction::right, 270, 0, 0},
        EdgeCase{"beyond_left_facing_left", -400, 0, Direction::left, -321, 0, 0},
        EdgeCase{"beyond_left_facing_down", -400, 0, Direction::down, -400, 0, 1},
        EdgeCase{"beyond_left_facing_right", -400, 0, Direction::right, -400, 0, 1},
        EdgeCase{"at_left_facing_left", -321, 0, Direction::left, -321, 0, 0},
        EdgeCase{"beyond_bottom_facing_down", 0, -400, Direction::down, 0, -328, 0},
        EdgeCase{"beyond_bottom_facing_up", 0, -400, Direction::up, 0, -328, 1},
        EdgeCase{"beyond_top_facing_up", 0, 300, Direction::up, 0, 266, 0},
        EdgeCase{"beyond_top_facing_left", 0, 300, Direction::left, 0, 266, 1},
        EdgeCase{"beyond_a_corner", 300, -400, Direction::right, 270, -328, 0},
        EdgeCase{"inside", 0, 0, Direction::right, 0, 0, 1}),
    CaseName());

// ---- Goto and empty scripts ---------------------------------------------------------------

TEST_F(EnemyTest, AGotoToItsOwnLabelHoldsForEver) {
    Enemy& enemy = blueRunning("goto_self.qef");
    // A copy, so the comparisons below are not against the same live enemy.
    const Enemy before = enemy;
    // Ten full commands' worth of ticks. The goto jumps to itself each tick without ever advancing
    // script_tick or touching position, facing or frame.
    WorldScenario::runEnemies(room, 600);
    EXPECT_EQ(first().script_pc, 0);
    EXPECT_EQ(first().script_tick, 0);
    EXPECT_EQ(first().x, before.x);
    EXPECT_EQ(first().y, before.y);
    EXPECT_EQ(first().dir, before.dir);
    EXPECT_EQ(first().frame, before.frame);
}

TEST_F(EnemyTest, AGotoJumpsToItsLabelWhoseCommandStartsAtTheNextTick) {
    blueRunning("goto_label.qef");
    // 61 ticks reach the second command's first tick, whose turn takes down to left.
    WorldScenario::runEnemies(room, 61);
    EXPECT_EQ(first().dir, Direction::left) << "turned right from down";
    WorldScenario::runEnemies(room, 59);
    // The third command, the goto, spends its own tick.
    EXPECT_EQ(first().script_pc, 2);
    WorldScenario::runEnemies(room, 1);
    // The goto's tick only moves the counter, to label command 1, with script_tick 0.
    EXPECT_EQ(first().script_pc, 1);
    EXPECT_EQ(first().script_tick, 0);
    EXPECT_EQ(first().dir, Direction::left) << "the goto's tick does nothing else";
    WorldScenario::runEnemies(room, 1);
    // On the next tick command 1 runs again and turns left to up.
    EXPECT_EQ(first().dir, Direction::up);
    EXPECT_EQ(first().script_tick, 1);
}

TEST_F(EnemyTest, AKindWithAnEmptyScriptStandsWaiting) {
    Enemy& enemy = blueRunning("empty.qef");
    // A walking frame set by hand, so the test can check the reset to the standing frame.
    enemy.frame = 13;  // mid-walk
    ASSERT_TRUE(scenario.g().enemy_scripts[EnemyType::blue_skel].empty());
    // An empty script runs like a 60-tick wait: the tick counts to 60 and wraps, the frame becomes
    // the standing 12, and the position never changes.
    WorldScenario::runEnemies(room, 30);
    EXPECT_EQ(first().script_tick, 30);
    EXPECT_EQ(first().frame, 12) << "the standing frame";
    WorldScenario::runEnemies(room, 30);
    EXPECT_EQ(first().script_pc, 0);
    EXPECT_EQ(first().script_tick, 0);
    EXPECT_EQ(first().x, mid_x);
    EXPECT_EQ(first().y, mid_y);
}

// ---- Erasure ------------------------------------------------------------------------------

struct ErasureCase {
    const char* name;
    int16_t value;   // the room token's value: a trigger group, or switched off when negative
    int16_t health;
    // Whether the first enemy is still in the list after the update.
    bool stays;
    // Checked only when the enemy stays.
    uint8_t alive_after;
};

class ErasureTest : public ::testing::TestWithParam<ErasureCase> {};

// The first enemy gets the row's trigger value and health; a default second enemy follows it. The
// rows: value 0 with no health is erased; value 3 stays with alive 0; a negative, switched-off
// value stays with alive 0; health 20 stays alive.
TEST_P(ErasureTest, AnEnemyThatDiesInItsOwnStepIsErasedUnlessItHasATrigger) {
    const ErasureCase& c = GetParam();
    WorldScenario scenario;
    Room& room = scenario.room();
    scenario.loadScripts("wait.qef");
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::down, c.value);
    room.enemies[0].health = c.health;
    scenario.addEnemy(room, EnemyType::blue_skel, cellX(9), cellY(9));  // the next in the list
    room.updateEnemies();
    ASSERT_EQ(room.enemies.size(), c.stays ? 2u : 1u);
    // Erasing during the pass must not skip the enemy behind it, which still reaches tick 1.
    EXPECT_EQ(room.enemies.back().script_tick, 1) << "the next enemy still gets its step";
    if (c.stays) {
        EXPECT_EQ(room.enemies[0].alive, c.alive_after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EnemyErasure, ErasureTest,
    ::testing::Values(ErasureCase{"dies_without_trigger", 0, 0, false, 0},
                      ErasureCase{"dies_with_trigger", 3, 0, true, 0},
                      ErasureCase{"switched_off_is_passed_over", -3, 0, true, 0},
                      ErasureCase{"lives", 0, 20, true, 1}),
    CaseName());

TEST_F(EnemyTest, TheObjectPassErasesDeadObjectsWithoutATrigger) {
    blueRunning("wait.qef");
    // A taken key with value 0 has no trigger and is erased.
    room.objects.emplace_back(uint8_t(ObjectCode::key), cellX(1), cellY(1), int16_t(0));
    // A key with value -2 is switched off. It is kept, and the test expects its trigger to read 2.
    room.objects.emplace_back(uint8_t(ObjectCode::key), cellX(2), cellY(1), int16_t(-2));
    room.objects.emplace_back(uint8_t(15), cellX(3), cellY(1));
    room.objects[0].alive = 0;  // taken
    // The object pass runs inside updateEnemies; one live enemy is present.
    room.updateEnemies();
    ASSERT_EQ(room.objects.size(), 2u);
    EXPECT_EQ(room.objects[0].trigger, 2) << "switched off, kept for its group";
    EXPECT_EQ(room.objects[1].code, 15);
}

TEST_F(EnemyTest, WithoutALiveEnemyTheObjectPassDoesNotRun) {
    scenario.loadScripts("wait.qef");
    // Value -1 switches the only enemy off, so the room has no live enemy.
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::down, -1);
    room.objects.emplace_back(uint8_t(ObjectCode::key), cellX(1), cellY(1));
    room.objects[0].alive = 0;
    room.updateEnemies();
    // The dead key stays, since the object pass did not run.
    EXPECT_EQ(room.objects.size(), 1u);
}

}  // namespace
