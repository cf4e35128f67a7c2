// Enemies: construction from room-file tokens, the walk, attack and turn frames of each kind,
// damage and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/direction.h"
#include "actors/enemy.h"
#include "scripts/vocabulary.h"
#include "support/actor_game.h"
#include "support/case_name.h"

namespace {

// Builds a live enemy of no group at the origin and sets its facing directly, without a turn. Its
// frame therefore still shows the kind's down-facing frame until an action runs, which is why the
// run tests call cmd_wait first.
Enemy facing(uint16_t code, uint8_t dir) {
    Enemy enemy(code, 0, 0);
    enemy.dir = dir;
    return enemy;
}

// Runs one action at script ticks 0, 10, 20, ... and gives the frames shown after each.
std::vector<uint16_t> framesOf(Enemy& enemy, uint8_t action, int calls) {
    std::vector<uint16_t> frames;
    for (int i = 0; i < calls; ++i) {
        // Ticks cycle 0, 10, 20, 30, 40, 50 and then wrap, so every call lands on a multiple of
        // ten, the only ticks on which the frame changes. Six calls therefore see one tick each.
        enemy.script_tick = static_cast<uint16_t>(10 * (i % 6));
        enemy.act(action);
        frames.push_back(enemy.frame);
    }
    return frames;
}

// ---- construction ----

TEST(EnemyConstruction, ARedSkeletonOfGroupFourWaitsSwitchedOff) {
    // A negative fourth value is expected to switch the enemy off and store its magnitude as the
    // group: -4 gives alive 0 and trigger 4. The fractional x of -144.5 is kept exactly.
    const Enemy enemy(101, -144.5f, 85, -4);
    EXPECT_EQ(enemy.type, EnemyType::red_skel);
    EXPECT_EQ(enemy.alive, 0);
    EXPECT_EQ(enemy.trigger, 4);
    EXPECT_EQ(enemy.health, 20);
    EXPECT_EQ(enemy.damage, 10);
    // The red skeleton's down-facing run starts at 36, 24 frames past the blue skeleton's 12.
    EXPECT_EQ(enemy.frame, 36);
    EXPECT_EQ(enemy.dir, Direction::down);
    EXPECT_EQ(enemy.x, -144.5f);
    EXPECT_EQ(enemy.y, 85.0f);
}

TEST(EnemyConstruction, AnEyegoreWithoutValueIsLiveAndOfNoGroup) {
    const Enemy enemy(102, 10, 20);
    EXPECT_EQ(enemy.type, EnemyType::green_eyegore);
    EXPECT_EQ(enemy.alive, 1);
    EXPECT_EQ(enemy.trigger, 0);
    EXPECT_EQ(enemy.health, 100);
    EXPECT_EQ(enemy.damage, 30);
    EXPECT_EQ(enemy.frame, 54);
    EXPECT_EQ(enemy.dir, Direction::down);
}

TEST(EnemyConstruction, SetsTheLinkPartOfAnEnemy) {
    // A positive value of 6 keeps the enemy live and stores 6 as the group. Every other field is
    // expected at its value straight after construction.
    const Enemy enemy(100, 1, 2, 6);
    EXPECT_EQ(enemy.type, EnemyType::blue_skel);
    EXPECT_EQ(enemy.alive, 1);
    EXPECT_EQ(enemy.trigger, 6);
    EXPECT_EQ(enemy.health, 20);
    EXPECT_EQ(enemy.damage, 10);
    EXPECT_EQ(enemy.frame, 12);
    EXPECT_EQ(enemy.id, 1);
    EXPECT_EQ(enemy.team, 255);
    EXPECT_EQ(enemy.room_col, 0);
    EXPECT_EQ(enemy.room_row, 0);
    EXPECT_EQ(enemy.width, 58.0f);
    EXPECT_EQ(enemy.height, 64.0f);
    EXPECT_EQ(enemy.depth, 60002u);
    EXPECT_EQ(enemy.texture, TextureId::enemies);
    // Converting to double makes the comparison exact, so any change in how the speed float is
    // computed fails here.
    EXPECT_EQ(double(enemy.speed), 0.98333299160003662109375);
    EXPECT_TRUE(enemy.commands.empty());
    EXPECT_EQ(enemy.script_pc, 0);
    EXPECT_EQ(enemy.script_tick, 0);
    EXPECT_EQ(enemy.steps, 0);
    EXPECT_EQ(enemy.was_hit, 0);
}

TEST(EnemyConstruction, TheLowestValueGivesGroup32768) {
    // Negating -32768 gives 32768, one past the largest int16. The test expects the group to hold
    // that value exactly.
    const Enemy enemy(100, 0, 0, -32768);
    EXPECT_EQ(enemy.alive, 0);
    EXPECT_EQ(enemy.trigger, 32768);
}

TEST(EnemyConstruction, DamageComesFromTheTableOfKinds) {
    EXPECT_EQ(enemy_damage[EnemyType::blue_skel], 10);
    EXPECT_EQ(enemy_damage[EnemyType::red_skel], 10);
    EXPECT_EQ(enemy_damage[EnemyType::green_eyegore], 30);
}

// ---- walking ----

TEST(EnemyWalk, ABlueSkeletonFacingDownWalksThroughThirteenFourteenTwelve) {
    Enemy enemy(100, 0, 0);
    // The enemy starts on frame 12, so the first step already advances to 13. The run then wraps
    // from 14 back to 12.
    EXPECT_EQ(framesOf(enemy, cmd_move, 6), (std::vector<uint16_t>{13, 14, 12, 13, 14, 12}));
}

TEST(EnemyWalk, EveryCallStepsAlongTheFacing) {
    Enemy enemy(100, 0, 0);
    // Tick 3 is not a multiple of ten, so the move shifts the position but keeps frame 12. Facing
    // down is expected to lower y by link_speed.
    enemy.script_tick = 3;
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.y, -link_speed);
    EXPECT_EQ(enemy.frame, 12);  // only every tenth tick changes the frame
    // Only dir is changed here, with no turn action, to show that the step direction follows dir
    // alone: facing right raises x.
    enemy.dir = Direction::right;
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.x, link_speed);
}

// Used by both the walk and the attack tables; first is the start of the walking run there and of
// the attacking run here.
struct RunCase {
    uint16_t code;
    uint8_t dir;
    uint16_t first;  // the run's first frame; walking from it gives first + 1, first + 2, first
};

class WalkRuns : public testing::TestWithParam<RunCase> {};

TEST_P(WalkRuns, EachKindAndFacingWalksItsOwnThreeFrames) {
    const RunCase& c = GetParam();
    Enemy enemy = facing(c.code, c.dir);
    // cmd_wait puts the facing's standing frame on screen, since facing() left the constructor's
    // down frame.
    enemy.act(cmd_wait);
    EXPECT_EQ(enemy.frame, c.first);
    EXPECT_EQ(framesOf(enemy, cmd_move, 3),
              (std::vector<uint16_t>{uint16_t(c.first + 1), uint16_t(c.first + 2), c.first}));
}

// Skeletons keep six frames per facing, in the order up, right, down, left: a three-frame walk,
// then a three-frame attack. Blue starts at 0 and red at 24, so red right is 24 + 6 = 30. The
// eyegore's walks are three apart, from 48 to 57.
INSTANTIATE_TEST_SUITE_P(
    KindsAndFacings, WalkRuns,
    testing::Values(RunCase{100, Direction::up, 0}, RunCase{100, Direction::right, 6},
                    RunCase{100, Direction::down, 12}, RunCase{100, Direction::left, 18},
                    RunCase{101, Direction::up, 24}, RunCase{101, Direction::right, 30},
                    RunCase{101, Direction::down, 36}, RunCase{101, Direction::left, 42},
                    RunCase{102, Direction::up, 48}, RunCase{102, Direction::right, 51},
                    RunCase{102, Direction::down, 54}, RunCase{102, Direction::left, 57}));

// ---- attacking and shooting ----

class AttackRuns : public testing::TestWithParam<RunCase> {};

TEST_P(AttackRuns, AttackAndShootCycleTheAttackingFramesFromTheFirst) {
    const RunCase& c = GetParam();
    // Unlike walking, the first attack call at tick 0 shows the run's first frame rather than the
    // next one. Both actions are expected to give the same frames and never move the enemy.
    for (const uint8_t action : {cmd_attack, cmd_shoot}) {
        Enemy enemy = facing(c.code, c.dir);
        enemy.act(cmd_wait);
        const float x = enemy.x;
        const float y = enemy.y;
        EXPECT_EQ(framesOf(enemy, action, 4),
                  (std::vector<uint16_t>{c.first, uint16_t(c.first + 1), uint16_t(c.first + 2),
                                         c.first}));
        EXPECT_EQ(enemy.x, x);
        EXPECT_EQ(enemy.y, y);
    }
}

// The skeleton attack runs sit three after their walks (blue up 0, then 3). The eyegore's attack
// runs are 60 + 3 per facing: up 60, down 66, left 69.
INSTANTIATE_TEST_SUITE_P(
    KindsAndFacings, AttackRuns,
    testing::Values(RunCase{100, Direction::up, 3}, RunCase{100, Direction::down, 15},
                    RunCase{101, Direction::right, 33}, RunCase{101, Direction::left, 45},
                    RunCase{102, Direction::up, 60}, RunCase{102, Direction::down, 66},
                    // frames for which the enemy sheet holds no picture
                    RunCase{102, Direction::left, 69}));

// ---- turning ----

struct TurnCase {
    uint16_t code;
    uint8_t to;
    uint16_t frame;
};

class EnemyTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(EnemyTurns, ATurnShowsTheTurnFrameOfTheNewFacing) {
    const TurnCase& c = GetParam();
    // Starting from (to + 3) % 4 and turning right is expected to land on to, so a right turn adds
    // one modulo 4. The left case starts from (to + 1) % 4, so a left turn subtracts one.
    Enemy by_right = facing(c.code, static_cast<uint8_t>((c.to + 3) % 4));
    by_right.act(cmd_right);
    EXPECT_EQ(by_right.dir, c.to);
    EXPECT_EQ(by_right.frame, c.frame);

    Enemy by_left = facing(c.code, static_cast<uint8_t>((c.to + 1) % 4));
    by_left.act(cmd_left);
    EXPECT_EQ(by_left.dir, c.to);
    EXPECT_EQ(by_left.frame, c.frame);
}

// For both skeletons a turn to right or to left shows the left-facing standing frame: 18 for blue
// and 42 for red. The eyegore shows its own right frame, 51.
INSTANTIATE_TEST_SUITE_P(
    KindsAndFacings, EnemyTurns,
    testing::Values(TurnCase{100, Direction::up, 0}, TurnCase{100, Direction::right, 18},
                    TurnCase{100, Direction::down, 12}, TurnCase{100, Direction::left, 18},
                    TurnCase{101, Direction::up, 24}, TurnCase{101, Direction::right, 42},
                    TurnCase{101, Direction::down, 36}, TurnCase{101, Direction::left, 42},
                    TurnCase{102, Direction::up, 48}, TurnCase{102, Direction::right, 51},
                    TurnCase{102, Direction::down, 54}, TurnCase{102, Direction::left, 57}));

// Frame 42 lies above the right run 30–32, so the first step at tick 0 returns to 30 instead of
// counting on to 43.
TEST(EnemyTurn, ARedSkeletonTurnedRightStandsLeftThenWalksOnItsOwnFrames) {
    Enemy enemy = facing(101, Direction::up);
    enemy.act(cmd_right);
    EXPECT_EQ(enemy.frame, 42);
    enemy.script_tick = 0;
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.frame, 30);
}

TEST(EnemyTurn, TheSizeNeverChanges) {
    Enemy enemy(102, 0, 0);
    // The loop runs every action on the same enemy in turn, so the size is checked after each one.
    for (const uint8_t action : {cmd_left, cmd_attack, cmd_move, cmd_right, cmd_shoot, cmd_wait}) {
        enemy.act(action);
        EXPECT_EQ(enemy.width, 58.0f);
        EXPECT_EQ(enemy.height, 64.0f);
    }
}

// ---- doing nothing, damage and death ----

class EnemyActionsWithoutPicture : public testing::TestWithParam<int> {};

TEST_P(EnemyActionsWithoutPicture, ChangeNothing) {
    // Frame 38 ends the red skeleton's down run. Each listed code, including 200, must leave the
    // frame, position, facing and life untouched.
    Enemy enemy(101, 5, 6);
    enemy.frame = 38;
    enemy.act(static_cast<uint8_t>(GetParam()));
    EXPECT_EQ(enemy.frame, 38);
    EXPECT_EQ(enemy.x, 5.0f);
    EXPECT_EQ(enemy.y, 6.0f);
    EXPECT_EQ(enemy.dir, Direction::down);
    EXPECT_EQ(enemy.alive, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, EnemyActionsWithoutPicture,
                         testing::Values(cmd_select, cmd_goto, cmd_activate, cmd_death, cmd_skip,
                                         cmd_throw, cmd_warhammer, 200));

TEST(EnemyAct, ASwitchedOffEnemyDoesNothing) {
    // A value of -1 switches the enemy off. The move then neither steps nor changes the frame.
    Enemy enemy(100, 0, 0, -1);
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.y, 0.0f);
    EXPECT_EQ(enemy.frame, 12);
    EXPECT_EQ(enemy.alive, 0);
}

using EnemyDamage = ActorGameTest;

TEST_F(EnemyDamage, AStruckEnemyStandsUntilItsNextActionWhichOnlyKillsIt) {
    Enemy enemy(100, 0, 0);
    // 20 damage equals the blue skeleton's health of 20. Health drops to 0 and the hit sound
    // plays, but the enemy stays alive until it next acts.
    enemy.takeDamage(20);
    EXPECT_EQ(enemy.health, 0);
    EXPECT_EQ(enemy.alive, 1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_enemy_hit});
    // This action only switches the enemy off and plays the kill sound: y and the frame stay put.
    // A further action does nothing and plays no second kill sound.
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.alive, 0);
    EXPECT_EQ(enemy.y, 0.0f);
    EXPECT_EQ(enemy.frame, 12);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{snd_enemy_hit, snd_enemy_kill}));
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.alive, 0);
    EXPECT_EQ(enemy.y, 0.0f);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{snd_enemy_hit, snd_enemy_kill}));
}

TEST_F(EnemyDamage, AnEnemyWithNoHealthThatIsAlreadySwitchedOffDiesSilently) {
    // The enemy starts switched off, so zero health leaves it off without a kill sound.
    Enemy enemy(101, 0, 0, -4);
    enemy.health = 0;
    enemy.act(cmd_wait);
    EXPECT_EQ(enemy.alive, 0);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(EnemyDamage, DamageBelowTheHealthLeavesItFighting) {
    Enemy enemy(102, 0, 0);
    // The eyegore's health goes from 100 to 70, and the next move still steps.
    enemy.takeDamage(30);
    EXPECT_EQ(enemy.health, 70);
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.alive, 1);
    EXPECT_EQ(enemy.y, -link_speed);
}

// ---- walking on from whatever frame it shows ----

struct WalkOnCase {
    const char* name;
    uint16_t code;
    uint8_t dir;
    uint16_t frame;  // shown before the walk
    uint16_t next;   // shown after the first step
};

class WalkOn : public testing::TestWithParam<WalkOnCase> {};

// Here the frame is set directly, not through cmd_wait. A frame above the facing's run returns to
// the run's first frame. A frame below it counts on by one.
TEST_P(WalkOn, OnlyAFrameAboveTheRunReturnsToItsFirst) {
    const WalkOnCase& c = GetParam();
    Enemy enemy = facing(c.code, c.dir);
    enemy.frame = c.frame;
    enemy.script_tick = 0;
    enemy.act(cmd_move);
    EXPECT_EQ(enemy.frame, c.next);
}

// Blue facing up has the run 0–2, so frame 12 is above it and returns to 0. Eyegore facing right
// has the run 51–53, so frame 48 is below it and goes to 49, not 51.
INSTANTIATE_TEST_SUITE_P(
    Frames, WalkOn,
    testing::Values(
        // a room flipped top to bottom turns its enemies up on their down-facing frames
        WalkOnCase{"FlippedBlueSkeleton", 100, Direction::up, 12, 0},
        WalkOnCase{"FlippedRedSkeleton", 101, Direction::up, 36, 24},
        WalkOnCase{"FlippedEyegore", 102, Direction::up, 54, 48},
        // below the run the walk counts on; no return at tick 0
        WalkOnCase{"EyegoreBelowItsRightRun", 102, Direction::right, 48, 49},
        WalkOnCase{"BlueSkeletonBelowItsLeftRun", 100, Direction::left, 12, 13}),
    CaseName());

// ---- the enemy's sounds: forced, at full volume, whatever is in view ----

using EnemySounds = BusyVoicesTest;

TEST_F(EnemySounds, BeingHitCutsOffABusyVoice) {
    Enemy enemy(102, 0, 0);
    // takeDamage alone, with no act, plays the hit sound.
    enemy.takeDamage(10);
    expectOnVoiceZero(snd_enemy_hit);
}

TEST_F(EnemySounds, DyingCutsOffABusyVoice) {
    Enemy enemy(100, 0, 0);
    enemy.health = 0;
    // Zero health on a live enemy means the next action kills it, and the kill sound plays.
    enemy.act(cmd_wait);
    expectOnVoiceZero(snd_enemy_kill);
}

}  // namespace
