// The team tick built in-process: the order of the turns, the object pass with its per-code
// effects and the hits of arrows, fireballs and bombs, blocking by links and enemies, the room
// edges and doors, trigger groups, the removal of dead links, and the game clock.
#include <gtest/gtest.h>

#include <vector>

#include "actors/team_tick.h"
#include "support/case_name.h"
#include "support/tick_scene.h"

namespace {

// A link at the origin facing right touches a 59-unit object whose left edge is at 59.
constexpr float ahead_x = 59;

// ---- The clock ----

struct ClockCase {
    // Milliseconds left on the clock; each team tick takes 1000/60 of them away.
    float time_left;
    int ticks;  // team ticks until the match is over
};

// Each case sets the clock and counts the ticks until the match ends.
class Clock : public testing::TestWithParam<ClockCase> {};

// The first ticks - 1 ticks must leave the match playing, and the last one must end it with the
// clock at exactly zero. With 300000 that is 300000 / (1000/60) = 18000 ticks, and with 1000 it is
// 60. With 17 the first tick leaves about 0.33, so a second tick is needed. With 16 a single tick
// already goes below zero, and the clock is clamped to 0.
TEST_P(Clock, RunsOutAfterItsTicksCountedInSixtiethsOfASecond) {
    TickScene scene;
    scene.g().status.time_left = GetParam().time_left;
    for (int i = 1; i < GetParam().ticks; ++i) {
        scene.tick();
        ASSERT_EQ(scene.g().status.state, GameState::playing) << "over early, at tick " << i;
    }
    scene.tick();
    EXPECT_EQ(scene.g().status.state, GameState::time_over);
    EXPECT_EQ(scene.g().status.time_left, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(TeamTick, Clock,
                         testing::Values(ClockCase{300000, 18000}, ClockCase{1000, 60},
                                         ClockCase{17, 2}, ClockCase{16, 1}));

TEST(TeamTick, ClockSubtractsInDoublePrecisionAndKeepsSinglePrecision) {
    TickScene scene;
    scene.g().status.time_left = 300000;
    scene.tick();
    // The expected value is computed in double and then narrowed. The clock must match that result
    // bit for bit, not a float-only subtraction.
    EXPECT_EQ(scene.g().status.time_left, static_cast<float>(300000.0 - 1000.0 / 60.0));
}

// The longest map time that the map compiler accepts runs down to zero; one more millisecond
// becomes a float that a tick gives back unchanged.
TEST(TeamTick, TheLongestMapTimeRunsOutAndTheNextOneWouldStandStill) {
    TickScene scene;
    Status& status = scene.g().status;
    // At this size a float step is wider than 1000/60, so the subtraction rounds back to the same
    // float and the clock stands still.
    status.time_left = static_cast<float>(max_time_left + 1);
    const float standing = status.time_left;
    // updateTeams is called directly, so only the team tick touches the clock.
    scene.g().updateTeams();
    EXPECT_EQ(status.time_left, standing);

    status.time_left = static_cast<float>(max_time_left);
    // The limit keeps the loop finite, so a clock that stops short fails the test instead of
    // hanging it.
    constexpr int tick_limit = 30000000;  // about 25.1 million ticks are needed
    int ticks = 0;
    while (status.state == GameState::playing && ticks < tick_limit) {
        const float before = status.time_left;
        scene.g().updateTeams();
        ++ticks;
        // Every tick must lower the float. A single tick that rounds back to the old value would
        // mean the clock never reaches zero.
        ASSERT_LT(status.time_left, before) << "stood still at tick " << ticks;
    }
    EXPECT_EQ(status.state, GameState::time_over);
    EXPECT_EQ(status.time_left, 0.0f);
}

TEST(TeamTick, EveryTeamStillTakesItsTurnInTheTickThatEndsTheMatch) {
    TickScene scene;
    scene.g().status.time_left = 16;
    // A link of team 3 that waits; its tick counter shows whether it got a turn.
    scene.addLink(3, LinkType::regular, 1, 0, 0, Direction::up, {makeCommand(cmd_wait)});
    scene.tick();
    EXPECT_EQ(scene.g().status.state, GameState::time_over);
    // The counter is 1 even though time ran out in this same tick, so the clock is checked only
    // after the teams have moved.
    EXPECT_EQ(scene.link(3).tick, 1);
}

// ---- Objects met in the object pass ----

struct WallAndRupeeCase {
    // Whether the rupee is added before the code-15 object at the same spot.
    bool rupee_first;
    // The can_move value expected of the link after the tick.
    uint8_t can_move;
};

class WallAndRupee : public testing::TestWithParam<WallAndRupeeCase> {};

// Both objects lie ahead of the link. The one met later in the object pass sets can_move. With
// code 15 last the link is blocked (0); with the rupee last it is free (1). In either order the
// rupee scores once and is removed, leaving only code 15.
TEST_P(WallAndRupee, TheLaterOfTheTwoInTheListDecidesWhetherTheLinkCanMove) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    if (GetParam().rupee_first) scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.addObject(15, ahead_x, 0);
    if (!GetParam().rupee_first) scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, GetParam().can_move);
    EXPECT_EQ(scene.team(0).score, 1);
    ASSERT_EQ(scene.room().objects.size(), 1u);
    EXPECT_EQ(scene.room().objects[0].code, 15);
}

INSTANTIATE_TEST_SUITE_P(TeamTick, WallAndRupee,
                         testing::Values(WallAndRupeeCase{false, 1}, WallAndRupeeCase{true, 0}));

TEST(TeamTick, AFacedRupeeScoresForTheLinksTeamAndLeavesTheRoomAtOnce) {
    TickScene scene;
    scene.addLink(2, LinkType::regular, 1, 0, 0, Direction::right);
    // Code 30 is met and scores like a rupee; the far-off code 15 is there to show that only the
    // faced object is removed.
    scene.addObject(30, ahead_x, 0);
    scene.addObject(15, -200, -200);
    scene.tick();
    // The point goes to team 2, the team of the link, not to team 0.
    EXPECT_EQ(scene.team(2).score, 1);
    EXPECT_EQ(scene.team(0).score, 0);
    ASSERT_EQ(scene.room().objects.size(), 1u);
    EXPECT_EQ(scene.room().objects[0].code, 15);
    // The silence holds here because the link has no commands and stays where it is.
    EXPECT_TRUE(scene.sounds().empty()) << "finding it while standing is silent";
}

TEST(TeamTick, ARupeeWithATriggerIsOnlySwitchedOffAndComesBackWithItsGroup) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // A second link, behind the first in the list, stands on a floor switch of the same group.
    scene.addLink(0, LinkType::regular, 2, -200, 0, Direction::right);
    // The rupee carries trigger group 3.
    scene.addValuedObject(ObjectCode::rupee_first, ahead_x, 0, 3);
    scene.addValuedObject(ObjectCode::floor_switch, -200 + ahead_x, 0, 3);
    // First tick: link 1 takes the rupee, which only goes dormant because it has a group. Link 2
    // then presses the switch of group 3, and that turns the rupee back on with its group cleared.
    scene.tick();
    EXPECT_EQ(scene.team(0).score, 1);
    ASSERT_EQ(scene.room().objects.size(), 2u);
    EXPECT_EQ(scene.room().objects[0].alive, 1) << "the switch brought it back";
    EXPECT_EQ(scene.room().objects[0].trigger, 0);
    scene.tick();
    // Second tick: the rupee, now without a group, scores again and is removed. The pressed switch
    // moves down to index 0.
    EXPECT_EQ(scene.team(0).score, 2);
    ASSERT_EQ(scene.room().objects.size(), 1u) << "without a group it is gone for good";
    EXPECT_EQ(scene.room().objects[0].code, ObjectCode::floor_switch_on);
}

TEST(TeamTick, AFacedFireballCosts25AndPlaysTheHurtSoundTwice) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // The fireball faces left, back toward the link, but it is met all the same.
    scene.addObject(ObjectCode::fireball + Direction::left, ahead_x, 0);
    scene.tick();
    // Health drops from 50 to 25, and the link is blocked like it is by a solid object.
    EXPECT_EQ(scene.link(0).health, 25);
    EXPECT_EQ(scene.link(0).can_move, 0);
    EXPECT_TRUE(scene.room().objects.empty()) << "the fireball dies and is removed";
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_link_hurt1, snd_link_hurt1}));
}

TEST(TeamTick, TheSecondHurtSoundOfAFireballIsHeardOnlyWhenTheLinksRoomIsInView) {
    // A map two rooms wide and one high; the link and the fireball are in room (1, 0).
    TickScene scene(2, 1);
    scene.g().view.zoom = 2;  // only room (0, 0) is heard
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right, {}, At{1, 0});
    scene.addObject(ObjectCode::fireball, ahead_x, 0, At{1, 0});
    scene.tick();
    EXPECT_EQ(scene.link(0).health, 25);
    // Only one hurt sound is played: the first is independent of the view, and the second needs
    // the link's room to be heard.
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_link_hurt1}));
}

struct BlastCase {
    // Animation frame given to the bomb before the tick.
    uint16_t frame;
    int16_t health;
    int hurt_sounds;
};

class Blast : public testing::TestWithParam<BlastCase> {};

// Frames 46 and 53 leave health at 50 with no sound. Frame 54 takes 15 (50 to 35) and plays the
// hurt sound twice. In every frame can_move stays 1 and the bomb stays in the room.
TEST_P(Blast, AThrownBombHurtsOnlyInItsLastFrameAndNeverBlocks) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    const int bomb = scene.addObject(ObjectCode::bomb, ahead_x, 0);
    scene.room().objects[bomb].frame = GetParam().frame;
    scene.tick();
    EXPECT_EQ(scene.link(0).health, GetParam().health);
    EXPECT_EQ(scene.link(0).can_move, 1);
    EXPECT_EQ(scene.countOf(snd_link_hurt1), GetParam().hurt_sounds);
    EXPECT_EQ(scene.room().objects.size(), 1u) << "the blast stays";
}

INSTANTIATE_TEST_SUITE_P(TeamTick, Blast,
                         testing::Values(BlastCase{46, 50, 0}, BlastCase{53, 50, 0},
                                         BlastCase{54, 35, 2}));

TEST(TeamTick, AFacedChestBlocksAndAFacedNonSolidObjectLiftsTheBlock) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addObject(ObjectCode::chest, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, 0);
    // The second object at the same spot comes later in the list, so its non-solid verdict
    // replaces the chest's block, as in WallAndRupee.
    scene.addObject(ObjectCode::switch_on, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, 1);
}

TEST(TeamTick, ObjectsAreMetOnlyInTheLinksOwnRoom) {
    TickScene scene(2, 1);
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // Both objects sit right ahead of the link, but in room (1, 0), while the link is in room (0,
    // 0).
    scene.addObject(ObjectCode::rupee_first, ahead_x, 0, At{1, 0});
    scene.addObject(ObjectCode::fireball, ahead_x, 0, At{1, 0});
    scene.tick();
    EXPECT_EQ(scene.team(0).score, 0);
    EXPECT_EQ(scene.link(0).health, 50);
    // Neither object was touched, so both stay in their room.
    EXPECT_EQ(scene.room(1, 0).objects.size(), 2u);
}

// ---- Floor switches and trigger groups ----

TEST(TeamTick, AFloorSwitchTogglesEveryObjectAndEnemyOfItsGroupOnce) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // A positive value adds the object live in that group; a negative one adds it dormant. This
    // block comes before the switch in the list.
    const int live_block = scene.addValuedObject(15, -300, 200, 3);   // before the switch
    const int dormant_block = scene.addValuedObject(15, -300, 100, -3);
    const int other_group = scene.addValuedObject(15, -300, 0, 4);
    scene.addValuedObject(ObjectCode::floor_switch, ahead_x, 0, 3);
    const int dormant_enemy = scene.addValuedEnemy(EnemyType::red_skel, 200, 200, -3);
    const int live_enemy = scene.addValuedEnemy(EnemyType::blue_skel, 200, 100, 3);
    // The pass turns live members of group 3 off and dormant ones on, and clears their group so
    // they cannot toggle again. Group 4 is not touched. Enemies follow the same rule as objects.
    scene.tick();

    std::vector<RoomObject>& objects = scene.room().objects;
    ASSERT_EQ(objects.size(), 4u) << "a switched-off object stays until a pass reaches it";
    EXPECT_EQ(objects[live_block].alive, 0);
    EXPECT_EQ(objects[live_block].trigger, 0);
    EXPECT_EQ(objects[dormant_block].alive, 1);
    EXPECT_EQ(objects[dormant_block].trigger, 0);
    EXPECT_EQ(objects[other_group].alive, 1);
    EXPECT_EQ(objects[other_group].trigger, 4);
    // Pressing changes both the code and the frame to floor_switch_on and clears the switch's own
    // group.
    EXPECT_EQ(objects[3].code, ObjectCode::floor_switch_on);
    EXPECT_EQ(objects[3].frame, ObjectCode::floor_switch_on);
    EXPECT_EQ(objects[3].trigger, 0);
    std::vector<Enemy>& enemies = scene.room().enemies;
    EXPECT_EQ(enemies[dormant_enemy].alive, 1);
    EXPECT_EQ(enemies[dormant_enemy].trigger, 0);
    EXPECT_EQ(enemies[live_enemy].alive, 0);
    EXPECT_EQ(enemies[live_enemy].trigger, 0);
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_switch}));

    scene.tick();
    // The second pass meets the dormant block without a group and drops it. Enemies are never
    // removed this way.
    EXPECT_EQ(objects.size(), 3u) << "the switched-off block is gone in the next pass";
    EXPECT_EQ(enemies.size(), 2u) << "a switched-off enemy stays in its room";
    EXPECT_EQ(scene.countOf(snd_switch), 1) << "the pressed switch does nothing more";
}

TEST(TeamTick, AFloorSwitchWithoutATriggerIsPressedButTogglesNothing) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // A dormant block in group 3; the switch has no group to match it.
    scene.addValuedObject(15, -300, 100, -3);
    scene.addObject(ObjectCode::floor_switch, ahead_x, 0);
    scene.tick();
    // The block stays dormant with its group kept, yet the switch still changes code and sounds
    // once.
    EXPECT_EQ(scene.room().objects[0].alive, 0);
    EXPECT_EQ(scene.room().objects[0].trigger, 3);
    EXPECT_EQ(scene.room().objects[1].code, ObjectCode::floor_switch_on);
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_switch}));
}

TEST(TeamTick, ToggleTriggerGroupLeavesTheSourceOutAndEmptiesItsGroup) {
    TickScene scene;
    // The source, a switch in group 5, followed by a key in the same group and a key in group 6.
    scene.addValuedObject(ObjectCode::switch_off, 0, 0, 5);
    scene.addValuedObject(ObjectCode::key, 100, 0, 5);
    scene.addValuedObject(ObjectCode::key, 200, 0, 6);
    Room& room = scene.room();
    StrikeScans& scans = scene.g().strike_scans;
    // Called directly, without a tick, with the first object as its source.
    toggleTriggerGroup(scans, room, room.objects[0]);
    // The source is never toggled, but its group is cleared.
    EXPECT_EQ(room.objects[0].alive, 1);
    EXPECT_EQ(room.objects[0].trigger, 0);
    EXPECT_EQ(room.objects[1].alive, 0);
    EXPECT_EQ(room.objects[1].trigger, 0);
    EXPECT_EQ(room.objects[2].alive, 1);
    EXPECT_EQ(room.objects[2].trigger, 6);
    toggleTriggerGroup(scans, room, room.objects[0]);
    // Because the source's group is now 0, the second call matches nothing; otherwise it would
    // have turned the key back on.
    EXPECT_EQ(room.objects[1].alive, 0) << "a spent source fires no more";
}

// ---- What the room's arrows, fireballs and bombs hit ----

struct ProjectileCase {
    // Projectile code, built as a base code plus a direction.
    uint8_t code;
    // The sound its hit is expected to play.
    uint16_t sound;
};

class Projectile : public testing::TestWithParam<ProjectileCase> {};

TEST_P(Projectile, DiesOnTheFirstSolidObjectItHitsWhileALinkIsInTheRoom) {
    TickScene scene;
    // The only link is far away facing up; it is there only so the room holds a live link.
    scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up);
    const int mover = scene.addObject(GetParam().code, 0, 0);
    // The direction is set on the object itself, apart from its code.
    scene.room().objects[mover].setDirection(Direction::right);
    // A code-15 object placed where the moving projectile meets it.
    scene.addObject(15, 60, 59);
    scene.tick();
    ASSERT_EQ(scene.room().objects.size(), 1u);
    EXPECT_EQ(scene.room().objects[0].code, 15);
    EXPECT_EQ(scene.room().objects[0].alive, 1) << "a projectile never destroys";
    // The projectile is removed, the target stays alive, and exactly one hit sound is played.
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{GetParam().sound}));
}

INSTANTIATE_TEST_SUITE_P(
    TeamTick, Projectile,
    testing::Values(ProjectileCase{ObjectCode::arrow + Direction::right, snd_arrow_hit},
                    ProjectileCase{ObjectCode::fireball + Direction::right, snd_shoot_fire_2}));

TEST(TeamTick, ProjectilesHitNothingInARoomWithoutALiveLink) {
    TickScene scene(2, 1);
    scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up);
    // The arrow and its target are in room (1, 0); the only link is in room (0, 0).
    const int arrow = scene.addObject(ObjectCode::arrow + Direction::right, 0, 0, At{1, 0});
    scene.room(1, 0).objects[arrow].setDirection(Direction::right);
    scene.addObject(15, 60, 59, At{1, 0});
    scene.tick();
    // Both objects survive: no room without a live link runs the hit check.
    EXPECT_EQ(scene.room(1, 0).objects.size(), 2u);
    EXPECT_EQ(scene.room(1, 0).objects[0].alive, 1);
}

TEST(TeamTick, AProjectileIgnoresObjectsThatAreNotSolid) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up);
    const int arrow = scene.addObject(ObjectCode::arrow + Direction::right, 0, 0);
    scene.room().objects[arrow].setDirection(Direction::right);
    // A key lies in the arrow's path, but the arrow passes it.
    scene.addObject(ObjectCode::key, 60, 59);
    scene.tick();
    EXPECT_EQ(scene.room().objects.size(), 2u);
    EXPECT_EQ(scene.room().objects[0].alive, 1);
}

struct BombHitCase {
    // Frame given to the bomb before the tick.
    uint16_t frame;
    // Number of far-away links in the room, each of which adds a pass.
    int links;
    // Code-15 objects expected to survive.
    int blocks_left;
};

class BombHit : public testing::TestWithParam<BombHitCase> {};

// Two targets flank the bomb. In frame 46 nothing is destroyed. In frame 53 each link's pass
// destroys one target, so one link leaves one and two links leave none. The bomb itself always
// stays alive and is not moving.
TEST_P(BombHit, AStoppedBombDestroysOneObjectPerLinkPassInItsBlastFrame) {
    TickScene scene;
    for (int id = 1; id <= GetParam().links; ++id) {
        scene.addLink(0, LinkType::regular, static_cast<uint16_t>(id), -300, -300, Direction::up);
    }
    scene.addObject(15, -59, 0);  // on the bomb's left
    const int bomb = scene.addObject(ObjectCode::bomb, 0, 0);
    scene.room().objects[bomb].frame = GetParam().frame;
    scene.addObject(15, 59, 0);   // on its right
    scene.tick();
    int blocks = 0;
    for (const RoomObject& object : scene.room().objects) {
        if (object.code == 15 && object.alive == 1) ++blocks;
        if (object.code == ObjectCode::bomb) {
            EXPECT_EQ(object.alive, 1) << "the bomb stays alive";
            EXPECT_EQ(object.moving, 0);
        }
    }
    EXPECT_EQ(blocks, GetParam().blocks_left);
}

INSTANTIATE_TEST_SUITE_P(TeamTick, BombHit,
                         testing::Values(BombHitCase{46, 2, 2}, BombHitCase{53, 1, 1},
                                         BombHitCase{53, 2, 0}));

TEST(TeamTick, ALitBombThatHitsSomethingStopsMoving) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, -300, -300, Direction::up);
    // The lit bomb starts out moving, as the assert below checks.
    scene.addObject(ObjectCode::bomb_lit, 0, 0);
    scene.addObject(15, 0, 59);
    ASSERT_EQ(scene.room().objects[0].moving, 1);
    scene.tick();
    EXPECT_EQ(scene.room().objects[0].moving, 0);
    // The hit stops the bomb but leaves the object it hit alive.
    EXPECT_EQ(scene.room().objects[1].alive, 1);
}

// ---- Links and enemies ----

struct BlockingLinkCase {
    // Team of the second link.
    int team;
    uint16_t id;
    // Room column of the second link; the first link is in column 0.
    int col;
    uint8_t can_move;
};

class BlockingLink : public testing::TestWithParam<BlockingLinkCase> {};

// A second link right ahead blocks the first, whether it is a teammate or the same number on
// another team. In room (1, 0) it does not block.
TEST_P(BlockingLink, LinksOfAnyTeamBlockOnlyWithinTheirOwnRoom) {
    TickScene scene(2, 1);
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addLink(GetParam().team, LinkType::regular, GetParam().id, ahead_x, 0, Direction::up, {},
                  At{GetParam().col, 0});
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, GetParam().can_move);
}

INSTANTIATE_TEST_SUITE_P(TeamTick, BlockingLink,
                         testing::Values(BlockingLinkCase{0, 2, 0, 0},  // teammate
                                         BlockingLinkCase{1, 1, 0, 0},  // same number, other team
                                         BlockingLinkCase{1, 1, 1, 1},  // other room
                                         BlockingLinkCase{0, 2, 1, 1}));

struct MovedLinkCase {
    const char* name;
    // Team 0's link takes one move command before team 1's link looks, so its position at that
    // turn is what counts.
    float x;     // of team 0's link, which walks before team 1's link at the origin takes its turn
    uint8_t dir;
    uint8_t can_move;  // of team 1's link, which faces right
};

class MovedLink : public testing::TestWithParam<MovedLinkCase> {};

// A link is blocked by the other links where they stand at the moment of its turn: team 0's
// link has taken its step of this tick before team 1's link looks.
TEST_P(MovedLink, BlocksWhereItStandsWhenTheLaterLinkTakesItsTurn) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, GetParam().x, 0, GetParam().dir,
                  {makeCommand(cmd_move, 1)});
    scene.addLink(1, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_wait)});
    scene.tick();
    EXPECT_EQ(scene.link(1).can_move, GetParam().can_move);
}

INSTANTIATE_TEST_SUITE_P(
    TeamTick, MovedLink,
    testing::Values(MovedLinkCase{"walked_out_of_reach", 58.5f, Direction::right, 1},
                    MovedLinkCase{"walked_into_reach", 60.0f, Direction::left, 0}),
    CaseName());

TEST(TeamTick, ACrowdOnOneSpotDoesNotBlockItselfButBlocksALinkThatFacesIt) {
    TickScene scene;
    // Two thousand team 0 links on the faced spot, all facing right as well.
    constexpr int crowd = 2000;
    for (int id = 1; id <= crowd; ++id) {
        scene.addLink(0, LinkType::regular, static_cast<uint16_t>(id), ahead_x, 0,
                      Direction::right, {makeCommand(cmd_wait)});
    }
    scene.addLink(1, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_wait)});
    scene.tick();
    // No link of the crowd is blocked by the others on its own spot.
    for (int i = 0; i < crowd; ++i) ASSERT_EQ(scene.link(0, i).can_move, 1) << "link " << i;
    // Team 1's link faces the spot from the origin and is blocked.
    EXPECT_EQ(scene.link(1).can_move, 0);
}

// Swinging a sword facing right, a link's quad reaches past the point its box touches; two
// swinging on one spot face each other, and one alone does not face itself.
TEST(TeamTick, TwoSwordsSwungOnOneSpotFaceEachOtherAndOneAloneDoesNot) {
    // Runs the same scene with one link swinging and with two.
    for (const int swinging : {1, 2}) {
        TickScene scene;
        for (int id = 1; id <= swinging; ++id) {
            scene.addLink(0, LinkType::regular, static_cast<uint16_t>(id), 0, 0,
                          Direction::right, {makeCommand(cmd_attack)});
        }
        scene.tick();
        // The second link's turn sees the first one already swinging.
        EXPECT_EQ(scene.link(0, swinging - 1).can_move, swinging == 2 ? 0 : 1);
        // By the second tick every link is swinging, so with two each is blocked and alone none
        // is.
        scene.tick();
        for (int i = 0; i < swinging; ++i) {
            EXPECT_EQ(scene.link(0, i).can_move, swinging == 2 ? 0 : 1)
                << swinging << " swinging, link " << i;
        }
    }
}

TEST(TeamTick, ADeadLinkNeitherBlocksNorTakesATurn) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addLink(1, LinkType::regular, 1, ahead_x, 0, Direction::up, {makeCommand(cmd_wait)});
    // Killed before the tick, so it never gets a turn.
    scene.link(1).alive = 0;
    scene.tick();
    // The dead link right ahead does not block.
    EXPECT_EQ(scene.link(0).can_move, 1);
    ASSERT_EQ(scene.team(1).links.size(), 1u) << "a link dead before its turn stays listed";
    // Its tick counter stays 0, and it is not removed.
    EXPECT_EQ(scene.link(1).tick, 0);
}

TEST(TeamTick, ALiveEnemyFacedBlocksTheLink) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addEnemy(EnemyType::green_eyegore, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, 0);
}

TEST(TeamTick, ADormantEnemyDoesNotBlock) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // The value -2 adds the enemy dormant.
    scene.addValuedEnemy(EnemyType::blue_skel, ahead_x, 0, -2);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, 1);
}

TEST(TeamTick, ANaviMeetsNoObjectsLinksOrEnemies) {
    TickScene scene;
    // The navi faces a block, a rupee, a fireball, a switch of group 2, a link facing away and an
    // enemy, all at the faced spot.
    scene.addLink(0, LinkType::navi, 1, 0, 0, Direction::right);
    scene.addObject(15, ahead_x, 0);
    scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.addObject(ObjectCode::fireball, ahead_x, 0);
    scene.addValuedObject(ObjectCode::floor_switch, ahead_x, 0, 2);
    scene.addLink(1, LinkType::regular, 1, ahead_x, 0, Direction::down);  // faces nothing
    scene.addEnemy(EnemyType::blue_skel, ahead_x, 0);
    scene.tick();
    const Link& navi = scene.link(0);
    EXPECT_EQ(navi.can_move, 1);
    EXPECT_EQ(navi.health, 50);
    EXPECT_EQ(scene.team(0).score, 0);
    // All four objects remain, and the switch is still unpressed.
    EXPECT_EQ(scene.room().objects.size(), 4u);
    EXPECT_EQ(scene.room().objects[3].code, ObjectCode::floor_switch);
    EXPECT_TRUE(scene.sounds().empty());
}

TEST(TeamTick, OthersStillFaceANavi) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // A navi right ahead still blocks a regular link that faces it.
    scene.addLink(1, LinkType::navi, 1, ahead_x, 0, Direction::up);
    scene.tick();
    EXPECT_EQ(scene.link(0).can_move, 0);
}

// ---- Edges and doors ----

struct PassageCase {
    const char* name;
    // Which side of room (1, 1) has the open door.
    Side side;      // the open door of the middle room of a 3 by 3 map
    uint8_t dir;
    float x, y;     // where the link stands in the middle room
    int col, row;   // the room it stands in afterwards
    // Position expected in the new room.
    float arrival_x, arrival_y;
};

class Passage : public testing::TestWithParam<PassageCase> {};

// Each passage also leaves the link free to move and plays the greeting sound once.
TEST_P(Passage, AnOpenDoorTakesTheLinkIntoTheNextRoomAtItsArrivalPosition) {
    const PassageCase& c = GetParam();
    TickScene scene(3, 3);
    scene.openDoor(1, 1, c.side);
    scene.addLink(0, LinkType::regular, 1, c.x, c.y, c.dir, {}, At{1, 1});
    scene.tick();
    const Link& link = scene.link(0);
    EXPECT_EQ(link.room_col, c.col);
    EXPECT_EQ(link.room_row, c.row);
    EXPECT_EQ(link.x, c.arrival_x);
    EXPECT_EQ(link.y, c.arrival_y);
    EXPECT_EQ(link.can_move, 1);
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_link_hey}));
}

// In these cases the limits are y 266 at the top, y -328 at the bottom, x 270 on the right and x
// -321 on the left. Going up lands at y -328 and going down lands at y 266, with x kept. Going
// right lands at x -379, going left lands at x 328, and sideways y goes from -20 to -33. At y 300,
// beyond the top limit, the link still passes.
INSTANTIATE_TEST_SUITE_P(
    TeamTick, Passage,
    testing::Values(PassageCase{"up", Side::top, Direction::up, -25, 266, 1, 0, -25, -328},
                    PassageCase{"beyond_top", Side::top, Direction::up, -49, 300, 1, 0, -49, -328},
                    PassageCase{"down", Side::bottom, Direction::down, -1, -328, 1, 2, -1, 266},
                    PassageCase{"right", Side::right, Direction::right, 270, -20, 2, 1, -379, -33},
                    PassageCase{"left", Side::left, Direction::left, -321, -20, 0, 1, 328, -33}),
    CaseName());

TEST(TeamTick, PassingTheLeftDoorFreesALinkThatWasBlockedInTheOldRoom) {
    TickScene scene(2, 1);
    scene.openDoor(1, 0, Side::left);
    // The link stands at the left limit of room (1, 0) and faces a block in that same room.
    scene.addLink(0, LinkType::regular, 1, -321, -20, Direction::left, {}, At{1, 0});
    scene.addObject(15, -380, -20, At{1, 0});  // a block just to its left
    scene.tick();
    EXPECT_EQ(scene.link(0).room_col, 0);
    // Once the link is in room 0, the old room's block no longer counts.
    EXPECT_EQ(scene.link(0).can_move, 1);
}

TEST(TeamTick, APassageUpOrDownKeepsABlockFromTheOldRoom) {
    TickScene scene(1, 2);
    scene.openDoor(0, 1, Side::top);
    scene.addLink(0, LinkType::regular, 1, -25, 266, Direction::up, {}, At{0, 1});
    // The block is faced at the top edge in the old room.
    scene.addObject(15, -25, 300, At{0, 1});  // faced at the top edge
    scene.tick();
    EXPECT_EQ(scene.link(0).room_row, 0);
    // Unlike the left door, going through the top door keeps the block found in the old room.
    EXPECT_EQ(scene.link(0).can_move, 0);
}

TEST(TeamTick, TheDoorGreetingIsHeardOnlyWhenTheRoomEnteredIsInView) {
    TickScene scene(2, 2);
    scene.g().view.zoom = 2;  // only room (0, 0) is heard
    scene.openDoor(0, 1, Side::top);
    scene.openDoor(1, 1, Side::top);
    // Both links go up; only the first one arrives in room (0, 0), the one room in view.
    scene.addLink(0, LinkType::regular, 1, -25, 266, Direction::up, {}, At{0, 1});
    scene.addLink(0, LinkType::regular, 2, -25, 266, Direction::up, {}, At{1, 1});
    scene.tick();
    EXPECT_EQ(scene.link(0, 0).room_row, 0);
    EXPECT_EQ(scene.link(0, 1).room_row, 0);
    // Only the arrival in the heard room plays the greeting, so the sound is played once.
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_link_hey}));
}

struct StopCase {
    const char* name;
    Side door;      // the open door of the middle room of a 3 by 3 map
    uint8_t dir;
    float x, y;
    float stopped_x, stopped_y;
};

class Stop : public testing::TestWithParam<StopCase> {};

// A link facing a limit with no door for its position is clamped to that limit and blocked, stays
// in room (1, 1), and plays no sound.
TEST_P(Stop, ALinkFacingAnEdgeBeyondItsLimitIsClampedAndBlocked) {
    const StopCase& c = GetParam();
    TickScene scene(3, 3);
    scene.openDoor(1, 1, c.door);
    scene.addLink(0, LinkType::regular, 1, c.x, c.y, c.dir, {}, At{1, 1});
    scene.tick();
    const Link& link = scene.link(0);
    EXPECT_EQ(link.room_col, 1);
    EXPECT_EQ(link.room_row, 1);
    EXPECT_EQ(link.x, c.stopped_x);
    EXPECT_EQ(link.y, c.stopped_y);
    EXPECT_EQ(link.can_move, 0);
    EXPECT_TRUE(scene.sounds().empty());
}

// The top door lets x -49 and -25 through but stops 0 and -50. Beyond the limit a link is pulled
// back: from 280 to 266, from -330 to -328, from 275 to 270, and from -400 to -321. The right door
// stops a link at y 0 but takes one at y -20.
INSTANTIATE_TEST_SUITE_P(
    TeamTick, Stop,
    testing::Values(StopCase{"span_right_end", Side::top, Direction::up, 0, 266, 0, 266},
                    StopCase{"span_left_end", Side::top, Direction::up, -50, 266, -50, 266},
                    StopCase{"no_top_door", Side::bottom, Direction::up, -25, 280, -25, 266},
                    StopCase{"no_bottom_door", Side::top, Direction::down, -25, -330, -25, -328},
                    StopCase{"no_right_door", Side::left, Direction::right, 275, -20, 270, -20},
                    StopCase{"no_left_door", Side::right, Direction::left, -400, -20, -321, -20},
                    StopCase{"side_span_end", Side::right, Direction::right, 270, 0, 270, 0}),
    CaseName());

TEST(TeamTick, AnOpenDoorOnTheOuterEdgeOfTheMapActsAsAShutDoor) {
    TickScene scene(1, 1);
    // Both doors open off the map, so there is no room to enter.
    scene.openDoor(0, 0, Side::top);
    scene.openDoor(0, 0, Side::left);
    // At y 270, beyond the top limit, the link is clamped to 266.
    scene.addLink(0, LinkType::regular, 1, -25, 270, Direction::up);
    scene.addLink(1, LinkType::regular, 1, -330, -20, Direction::left);
    scene.tick();
    EXPECT_EQ(scene.link(0).room_row, 0);
    EXPECT_EQ(scene.link(0).y, 266.0f);
    EXPECT_EQ(scene.link(0).can_move, 0);
    EXPECT_EQ(scene.link(1).room_col, 0);
    EXPECT_EQ(scene.link(1).x, -321.0f);
    EXPECT_EQ(scene.link(1).can_move, 0);
}

// A 5 by 5 room filled with door tiles still gets no doors, so the link at y 270 is clamped and
// blocked as at a wall.
TEST(TeamTick, ARoomTooSmallForItsDoorCellsHasNoDoors) {
    TickScene scene(1, 2);
    Room& small = scene.room(0, 1);
    small.width = 5;
    small.height = 5;
    small.tiles.assign(5, std::vector<uint16_t>(5, TileCode::door));
    scene.addLink(0, LinkType::regular, 1, -25, 270, Direction::up, {}, At{0, 1});
    scene.tick();
    EXPECT_EQ(scene.link(0).room_row, 1);
    EXPECT_EQ(scene.link(0).y, 266.0f);
    EXPECT_EQ(scene.link(0).can_move, 0);
}

TEST(TeamTick, ALinkBeyondALimitThatItDoesNotFaceIsNeitherStoppedNorMoved) {
    TickScene scene;
    // The link stands beyond the top limit but faces right, so its y is kept.
    scene.addLink(0, LinkType::regular, 1, -25, 300, Direction::right);
    scene.tick();
    EXPECT_EQ(scene.link(0).y, 300.0f);
    EXPECT_EQ(scene.link(0).can_move, 1);
}

TEST(TeamTick, ANaviPassesOpenDoors) {
    TickScene scene(1, 2);
    scene.openDoor(0, 1, Side::top);
    // Like a regular link, the navi lands at y -328 in the room above.
    scene.addLink(0, LinkType::navi, 1, -25, 266, Direction::up, {}, At{0, 1});
    scene.tick();
    EXPECT_EQ(scene.link(0).room_row, 0);
    EXPECT_EQ(scene.link(0).y, -328.0f);
}

// ---- Turns and removal ----

TEST(TeamTick, ALinkThatDiesInItsTurnIsRemovedAndTheNextStillActsInThatTick) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up, {makeCommand(cmd_wait)});
    scene.addLink(0, LinkType::regular, 2, 200, 0, Direction::up, {makeCommand(cmd_wait)});
    // Its removal moves the link with id 2 to index 0, and that link still gets its turn, with
    // tick 1, in the same tick.
    scene.link(0, 0).health = 0;  // dies at its next act
    scene.tick();
    ASSERT_EQ(scene.team(0).links.size(), 1u);
    EXPECT_EQ(scene.team(0).link_count, 1);
    EXPECT_EQ(scene.link(0).id, 2);
    EXPECT_EQ(scene.link(0).tick, 1) << "the link that moved up took its turn";
}

TEST(TeamTick, AnInactiveTeamTakesNoTurns) {
    TickScene scene;
    scene.addLink(1, LinkType::regular, 1, 0, 0, Direction::up, {makeCommand(cmd_wait)});
    // Marking team 1 inactive keeps its link from taking a turn.
    scene.team(1).inactive = 1;
    scene.tick();
    EXPECT_EQ(scene.link(1).tick, 0);
}

TEST(TeamTick, ALinkWhoseRoomLiesOutsideTheMapTakesNoTurn) {
    // A map with no rooms, so room (0, 0) of the link lies outside it.
    TickScene scene(0, 0);
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up, {makeCommand(cmd_wait)});
    scene.tick();
    EXPECT_EQ(scene.link(0).tick, 0);
    // The link is neither moved nor removed.
    EXPECT_EQ(scene.team(0).links.size(), 1u);
}

TEST(TeamTick, ALinkWithoutCommandsIsStillHurtButDoesNothing) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    // Three fireballs at the faced spot, over two ticks, take 3 × 25 = 75 from 50, leaving -25.
    scene.addObject(ObjectCode::fireball, ahead_x, 0);
    scene.addObject(ObjectCode::fireball, ahead_x, 0);
    scene.addObject(ObjectCode::fireball, ahead_x, 0);
    scene.tick(2);
    const Link& link = scene.link(0);
    EXPECT_EQ(link.health, -25);
    // x and pc both stay 0, so the link neither walked nor ran a command.
    EXPECT_EQ(link.alive, 1) << "it never acts, so it never dies";
    EXPECT_EQ(link.x, 0.0f);
    EXPECT_EQ(link.pc, 0);
}

TEST(TeamTick, TeamsTakeTheirTurnsInOrder) {
    // Team 0 takes the rupee that team 1's link faces too, since team 0 goes first.
    TickScene scene;
    scene.addLink(1, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right);
    scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.team(0).score, 1);
    // By team 1's turn the rupee is gone.
    EXPECT_EQ(scene.team(1).score, 0);
}

}  // namespace
