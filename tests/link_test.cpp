// Links: the team-link constructor with its start rooms, and one tick of every action: the
// frame rule, the walk, the turns, the sword with its shift and "made it", the warhammer, the
// navi's own frames, and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/direction.h"
#include "actors/link.h"
#include "scripts/vocabulary.h"
#include "support/actor_game.h"

namespace {

// Every field that an action may change, compared at once.
testing::AssertionResult sameState(const Link& a, const Link& b) {
    // The failure text shows only alive, dir, frame, size and position, so a failure where all of
    // those match comes from health, the room, keys or was_hit.
    const bool same = a.alive == b.alive && a.dir == b.dir && a.health == b.health &&
                      a.frame == b.frame && a.width == b.width && a.height == b.height &&
                      a.x == b.x && a.y == b.y && a.room_col == b.room_col &&
                      a.room_row == b.room_row && a.keys == b.keys && a.was_hit == b.was_hit;
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "alive " << int(a.alive) << "/" << int(b.alive) << " dir " << int(a.dir) << "/"
           << int(b.dir) << " frame " << a.frame << "/" << b.frame << " size " << a.width << "x"
           << a.height << "/" << b.width << "x" << b.height << " at " << a.x << "," << a.y << "/"
           << b.x << "," << b.y;
}

// Builds link id 1 of team 0 on a 3x3 map, so it starts in room 0,0 at (-25, -83) on team 0's
// start frame. Only the facing is overridden, and the frame is left as the constructor set it.
Link facing(uint8_t dir, LinkType::Value type = LinkType::regular) {
    Link link(type, 1, 0, 3, 3);
    link.dir = dir;
    return link;
}

// ---- construction ----

struct StartCase {
    uint8_t team;
    uint8_t col;
    uint8_t row;
    uint8_t dir;
    // The frame a regular link starts on: 72 when it faces down and 60 when it faces up, the same
    // as the standing frames of those facings in WalkFrames.
    uint16_t frame;
    // The navi's start frame differs by team in steps of six: 0, 6, 12, 18.
    uint16_t navi_frame;
    uint8_t texture;
};

class TeamStart : public testing::TestWithParam<StartCase> {};

TEST_P(TeamStart, EveryLinkOfATeamStartsOnOneSpotOfItsCornerRoom) {
    const StartCase& c = GetParam();
    // The last two constructor arguments are the map's columns and rows. With 5 and 4 the far
    // corner is column 4, row 3, as the team 2 and 3 cases show.
    const Link link(LinkType::archer, 7, c.team, 5, 4);
    EXPECT_EQ(link.team, c.team);
    EXPECT_EQ(link.room_col, c.col);
    EXPECT_EQ(link.room_row, c.row);
    EXPECT_EQ(link.dir, c.dir);
    EXPECT_EQ(link.frame, c.frame);
    EXPECT_EQ(link.texture, c.texture);
    // The spot inside the room does not depend on the team; only the room does.
    EXPECT_EQ(link.x, -25.0f);
    EXPECT_EQ(link.y, -83.0f);

    const Link navi(LinkType::navi, 2, c.team, 5, 4);
    EXPECT_EQ(navi.room_col, c.col);
    EXPECT_EQ(navi.room_row, c.row);
    EXPECT_EQ(navi.dir, c.dir);
    EXPECT_EQ(navi.frame, c.navi_frame);
    EXPECT_EQ(navi.texture, TextureId::navi);
}

// Team 0 takes room 0,0 and team 3 the opposite corner. Teams 0 and 2 face down while 1 and 3 face
// up.
INSTANTIATE_TEST_SUITE_P(
    Teams, TeamStart,
    testing::Values(StartCase{0, 0, 0, Direction::down, 72, 0, TextureId::green_link},
                    StartCase{1, 0, 3, Direction::up, 60, 6, TextureId::purple_link},
                    StartCase{2, 4, 0, Direction::down, 72, 12, TextureId::blue_link},
                    StartCase{3, 4, 3, Direction::up, 60, 18, TextureId::red_link},
                    // any other team number starts as team 0
                    StartCase{9, 0, 0, Direction::down, 72, 0, TextureId::green_link}));

TEST(TeamLink, StartsWithFullHealthAndNothingCarried) {
    // A heavy link of team 1 on a 2x2 map. None of the checked values depend on the type.
    const Link link(LinkType::heavy, 12, 1, 2, 2);
    EXPECT_EQ(link.alive, 1);
    EXPECT_EQ(link.type, LinkType::heavy);
    EXPECT_EQ(link.id, 12);
    EXPECT_EQ(link.health, 50);
    EXPECT_EQ(link.damage, 30);
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.height, 64.0f);
    EXPECT_EQ(link.depth, 60002u);
    EXPECT_EQ(link.keys, 0);
    EXPECT_EQ(link.was_hit, 0);
    EXPECT_TRUE(link.commands.empty());
    EXPECT_EQ(link.pc, 0);
    EXPECT_EQ(link.tick, 0);
}

TEST(TeamLink, WalkingSpeedsAreTheNearestSinglePrecisionValues) {
    // Comparing as double pins the exact float bits, not just equality to a rounded literal. The
    // navi value is exactly twice the link value.
    EXPECT_EQ(double(Link(LinkType::regular, 1, 0, 1, 1).speed), 0.98333299160003662109375);
    EXPECT_EQ(double(Link(LinkType::bomb, 1, 0, 1, 1).speed), 0.98333299160003662109375);
    EXPECT_EQ(double(Link(LinkType::navi, 1, 0, 1, 1).speed), 1.9666659832000732421875);
}

TEST(TeamLink, OnAMapOfOneRoomEveryTeamStartsInIt) {
    // On a 1x1 map the last column and row are both 0, so the four corners coincide.
    for (uint8_t team = 0; team < 4; ++team) {
        const Link link(LinkType::regular, 1, team, 1, 1);
        EXPECT_EQ(link.room_col, 0);
        EXPECT_EQ(link.room_row, 0);
    }
}

// ---- walking and turning ----

TEST(LinkMove, WalkingRightSixtyTicksFromTheStartCoversAboutOneTile) {
    // Sixty single-precision additions of link_speed starting from -25 would give exactly 34.
    // Float rounding leaves the sum at 33.99999237..., and the exact double comparison fixes that
    // accumulation.
    Link link = facing(Direction::right);
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_move);
    }
    EXPECT_EQ(double(link.x), 33.99999237060547);
    EXPECT_EQ(link.y, -83.0f);
}

struct WalkCase {
    uint8_t dir;
    uint16_t base;
    float dx;
    float dy;
};

class WalkFrames : public testing::TestWithParam<WalkCase> {};

// The frame is worked out from the tick alone, as base plus tick/10, not by counting. For right at
// tick 37 it is 66 + 3 = 69, and the stale frame 3 never shows.
TEST_P(WalkFrames, EachOfTheSixFramesShowsForTenTicksAndTickZeroReturnsToTheFirst) {
    const WalkCase& c = GetParam();
    Link link = facing(c.dir);
    link.frame = 3;  // whatever the link showed before
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_move);
        ASSERT_EQ(link.frame, c.base + t / 10) << "tick " << t;
    }
    // Tick 0 after tick 59 sets the base frame again, so the six-frame cycle repeats every 60
    // ticks.
    link.tick = 0;
    link.act(cmd_move);
    EXPECT_EQ(link.frame, c.base);
}

// Up adds to y and down subtracts from it, so y grows upward on screen.
TEST_P(WalkFrames, EveryStepGoesAlongTheFacing) {
    const WalkCase& c = GetParam();
    Link link = facing(c.dir);
    link.act(cmd_move);
    EXPECT_EQ(link.x, -25.0f + link_speed * c.dx);
    EXPECT_EQ(link.y, -83.0f + link_speed * c.dy);
}

// Left and right share the walking frames 66 to 71. Up uses 60 to 65 and down uses 72 to 77.
INSTANTIATE_TEST_SUITE_P(Facings, WalkFrames,
                         testing::Values(WalkCase{Direction::up, 60, 0, 1},
                                         WalkCase{Direction::right, 66, 1, 0},
                                         WalkCase{Direction::down, 72, 0, -1},
                                         WalkCase{Direction::left, 66, -1, 0}));

struct TurnCase {
    uint8_t from;
    uint8_t action;
    uint8_t to;
    // The standing frame of the new facing, which is that facing's walking base.
    uint16_t standing;
};

class Turns : public testing::TestWithParam<TurnCase> {};

TEST_P(Turns, ATurnFacesTheNewWayOnItsStandingFrame) {
    const TurnCase& c = GetParam();
    Link link = facing(c.from);
    // 103x109 is the size the sword leaves behind. A turn must bring it back to 58x64 without
    // moving the link.
    link.width = 103;
    link.height = 109;
    link.act(c.action);
    EXPECT_EQ(link.dir, c.to);
    EXPECT_EQ(link.frame, c.standing);
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.height, 64.0f);
    EXPECT_EQ(link.x, -25.0f);
    EXPECT_EQ(link.y, -83.0f);
}

// cmd_left goes up, left, down, right, up, and cmd_right goes the other way round.
INSTANTIATE_TEST_SUITE_P(
    LeftAndRight, Turns,
    testing::Values(TurnCase{Direction::up, cmd_left, Direction::left, 66},
                    TurnCase{Direction::left, cmd_left, Direction::down, 72},
                    TurnCase{Direction::down, cmd_left, Direction::right, 66},
                    TurnCase{Direction::right, cmd_left, Direction::up, 60},
                    TurnCase{Direction::up, cmd_right, Direction::right, 66},
                    TurnCase{Direction::right, cmd_right, Direction::down, 72},
                    TurnCase{Direction::down, cmd_right, Direction::left, 66},
                    TurnCase{Direction::left, cmd_right, Direction::up, 60}));

TEST(LinkTurn, FourLeftTurnsComeBackToTheFirstFacingStanding) {
    Link link = facing(Direction::right);
    // 68 is a mid-walk frame facing right. After a full turn the link stands on 66 rather than
    // resuming the walk.
    link.frame = 68;
    for (int i = 0; i < 4; ++i) link.act(cmd_left);
    EXPECT_EQ(link.dir, Direction::right);
    EXPECT_EQ(link.frame, 66);
}

TEST(LinkWait, StandsOnTheFirstWalkingFrameAtTheNormalSize) {
    Link link = facing(Direction::down);
    // 75 is a mid-walk down frame. 98x84 is the warhammer's size when facing left or right, which
    // a wait also undoes.
    link.frame = 75;
    link.width = 98;
    link.height = 84;
    link.act(cmd_wait);
    EXPECT_EQ(link.frame, 72);
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.height, 64.0f);
}

// ---- the sword ----

struct SwordCase {
    uint8_t dir;
    uint16_t base;
    // The sword frame is 45 wider and 45 taller than 58x64, and these shifts place the larger box
    // around the link.
    float dx;  // the shift of tick 0
    float dy;
};

class SwordAttack : public testing::TestWithParam<SwordCase> {};

// Starting off the spawn spot shows that the shift is relative and is fully undone by tick 59.
// "made it" appears once across the 60 ticks. The 103x109 size holds on every tick and stays after
// the swing.
TEST_P(SwordAttack, SixtyTicksPrintMadeItOnceAndComeBackToTheSameSpot) {
    const SwordCase& c = GetParam();
    Link link = facing(c.dir);
    link.x = 10.5f;
    link.y = -20.25f;
    testing::internal::CaptureStdout();
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_attack);
        if (t == 0) {
            EXPECT_EQ(link.x, 10.5f + c.dx);
            EXPECT_EQ(link.y, -20.25f + c.dy);
        }
        EXPECT_EQ(link.width, 103.0f);
        EXPECT_EQ(link.height, 109.0f);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "made it\n");
    EXPECT_EQ(link.x, 10.5f);
    EXPECT_EQ(link.y, -20.25f);
    EXPECT_EQ(link.width, 103.0f);
    EXPECT_EQ(link.height, 109.0f);
}

// Frames change every 8 ticks instead of 10. For example, tick 55 gives base + 6 and tick 56 drops
// back to base for ticks 56 to 59. Stdout is captured only to swallow "made it".
TEST_P(SwordAttack, SevenFramesOfEightTicksThenTheFirstAgainForTheLastFour) {
    const SwordCase& c = GetParam();
    Link link = facing(c.dir);
    testing::internal::CaptureStdout();
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_attack);
        const int expected = t < 56 ? c.base + t / 8 : c.base;
        EXPECT_EQ(link.frame, expected) << "tick " << t;
    }
    testing::internal::GetCapturedStdout();
}

// Up uses frames 5 to 11, left and right 25 to 31, and down 45 to 51.
INSTANTIATE_TEST_SUITE_P(Facings, SwordAttack,
                         testing::Values(SwordCase{Direction::up, 5, -22, 0},
                                         SwordCase{Direction::right, 25, 0, -22},
                                         SwordCase{Direction::down, 45, -22, -45},
                                         SwordCase{Direction::left, 25, -45, -22}));

TEST(LinkAttack, TheSwordSizeLastsUntilAWaitAndShowsThroughAShot) {
    Link link = facing(Direction::up);
    testing::internal::CaptureStdout();
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_attack);
    }
    testing::internal::GetCapturedStdout();
    link.tick = 0;
    // The shot sets its own frame (84, the shot-up base) but keeps the sword size. Only the wait
    // restores 58x64.
    link.act(cmd_shoot);
    EXPECT_EQ(link.width, 103.0f);
    EXPECT_EQ(link.height, 109.0f);
    EXPECT_EQ(link.frame, 84);
    link.act(cmd_wait);
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.height, 64.0f);
}

// ---- shooting, throwing ----

struct ShotCase {
    uint8_t action;
    uint8_t dir;
    uint16_t base;
};

class ShotFrames : public testing::TestWithParam<ShotCase> {};

// Shooting and throwing never resize or move the link. They only step the frame from base by
// tick/10, the same as walking.
TEST_P(ShotFrames, SixFramesOfTenTicksWithTheSizeLeftAsItWas) {
    const ShotCase& c = GetParam();
    Link link = facing(c.dir);
    for (int t = 0; t < 60; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(c.action);
        ASSERT_EQ(link.frame, c.base + t / 10) << "tick " << t;
    }
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.x, -25.0f);
    EXPECT_EQ(link.y, -83.0f);
}

// The bases sit six frames apart: shots at 84, 90, 96 and throws at 102, 108, 114.
INSTANTIATE_TEST_SUITE_P(ShootAndThrow, ShotFrames,
                         testing::Values(ShotCase{cmd_shoot, Direction::up, 84},
                                         ShotCase{cmd_shoot, Direction::left, 90},
                                         ShotCase{cmd_shoot, Direction::down, 96},
                                         ShotCase{cmd_throw, Direction::up, 102},
                                         ShotCase{cmd_throw, Direction::right, 108},
                                         ShotCase{cmd_throw, Direction::down, 114}));

// ---- the warhammer ----

struct HammerCase {
    uint8_t dir;
    uint16_t base;
    float width;
    float height;
    float dx;
    float dy;
};

// The ActorGameTest fixture gives soundsPlayed(), the list of sound ids played so far in this
// test.
class Warhammer : public ActorGameTest, public testing::WithParamInterface<HammerCase> {};

// Tick 0 sets the hammer size and shift, for example 68x104 moved by (-5, -10) when facing up.
// Ticks 1 to 58 keep that size while stepping the frame. Tick 59 leaves the frame on base + 5 but
// restores 58x64 and the position.
TEST_P(Warhammer, SwingsAtItsOwnSizeAndComesBackAfterTick59) {
    const HammerCase& c = GetParam();
    Link link = facing(c.dir, LinkType::heavy);
    link.x = 40;
    link.y = 7.5f;
    link.tick = 0;
    link.act(cmd_warhammer);
    EXPECT_EQ(link.width, c.width);
    EXPECT_EQ(link.height, c.height);
    EXPECT_EQ(link.x, 40.0f + c.dx);
    EXPECT_EQ(link.y, 7.5f + c.dy);
    EXPECT_EQ(link.frame, c.base);
    for (int t = 1; t < 59; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_warhammer);
        ASSERT_EQ(link.frame, c.base + t / 10) << "tick " << t;
        ASSERT_EQ(link.width, c.width);
    }
    // By tick 58 both the swing from tick 0 and the strike from tick 50 have sounded, in that
    // order.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{snd_hammer_swing, snd_hammer_hit}));
    link.tick = 59;
    link.act(cmd_warhammer);
    EXPECT_EQ(link.frame, c.base + 5);  // no frame change at the last tick of the pose
    EXPECT_EQ(link.width, 58.0f);
    EXPECT_EQ(link.height, 64.0f);
    EXPECT_EQ(link.x, 40.0f);
    EXPECT_EQ(link.y, 7.5f);
}

TEST_P(Warhammer, TheSwingSoundsAtTickZeroAndTheStrikeAtTickFifty) {
    Link link = facing(GetParam().dir, LinkType::heavy);
    for (int t = 0; t < 120; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_warhammer);
        // Ticks 60 to 119 are never exactly 0 or 50, so no sound follows the first strike.
        const size_t expected = t < 50 ? 1 : 2;
        ASSERT_EQ(soundsPlayed().size(), expected) << "tick " << t;
    }
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{snd_hammer_swing, snd_hammer_hit}));
}

// In ticks 60 to 119 the frame follows base + (tick - 60)/10, with no resize or shift, because
// those effects happen only at ticks 0 and 59.
TEST_P(Warhammer, TheSecondMinutePlaysTheSixFramesAgainUnshifted) {
    const HammerCase& c = GetParam();
    Link link = facing(c.dir, LinkType::heavy);
    for (int t = 0; t < 120; ++t) {
        link.tick = static_cast<uint8_t>(t);
        link.act(cmd_warhammer);
        if (t >= 60) {
            ASSERT_EQ(link.frame, c.base + (t - 60) / 10) << "tick " << t;
            ASSERT_EQ(link.width, 58.0f);
            ASSERT_EQ(link.x, -25.0f);
            ASSERT_EQ(link.y, -83.0f);
        }
    }
}

// Up and down share a size and shift, and so do left and right except for the x shift: left moves
// 25 further left.
INSTANTIATE_TEST_SUITE_P(Facings, Warhammer,
                         testing::Values(HammerCase{Direction::up, 120, 68, 104, -5, -10},
                                         HammerCase{Direction::right, 126, 98, 84, 0, 5},
                                         HammerCase{Direction::down, 132, 68, 104, -5, -10},
                                         HammerCase{Direction::left, 126, 98, 84, -25, 5}));

// ---- navis ----

TEST(Navi, WalksThroughItsTeamsFiveFramesWithoutReturningAtTickZero) {
    // A team 2 navi cycles through frames 12 to 16. It steps one frame at every tick divisible by
    // 10, tick 0 included, wrapping from 16 to 12. So pass two continues at 13 where a link would
    // reset.
    Link navi(LinkType::navi, 1, 2, 3, 3);
    ASSERT_EQ(navi.frame, 12);
    const uint16_t expected[12] = {13, 14, 15, 16, 12, 13, 14, 15, 16, 12, 13, 14};
    int step = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int t = 0; t < 60; ++t) {
            navi.tick = static_cast<uint8_t>(t);
            navi.act(cmd_move);
            ASSERT_EQ(navi.frame, expected[step + t / 10]) << "pass " << pass << " tick " << t;
        }
        step += 6;
    }
}

TEST(Navi, WalksAtItsOwnSpeed) {
    // Team 0 faces down, so one move lowers y by exactly navi_speed.
    Link navi(LinkType::navi, 1, 0, 3, 3);  // team 0 faces down
    navi.act(cmd_move);
    EXPECT_EQ(navi.y, -83.0f - navi_speed);
}

TEST(Navi, TurnsKeepTheWalkingFrame) {
    // Team 3 faces up. One left turn faces left, and two right turns then face right. The
    // arbitrary frame 20 survives each turn.
    Link navi(LinkType::navi, 1, 3, 3, 3);
    navi.frame = 20;
    navi.act(cmd_left);
    EXPECT_EQ(navi.dir, Direction::left);
    EXPECT_EQ(navi.frame, 20);
    navi.act(cmd_right);
    navi.act(cmd_right);
    EXPECT_EQ(navi.dir, Direction::right);
    EXPECT_EQ(navi.frame, 20);
}

TEST(Navi, WaitShowsItsTeamsFirstFrame) {
    Link navi(LinkType::navi, 1, 1, 3, 3);
    navi.frame = 9;
    // A team 1 navi waits on 6, its team's first navi frame, whatever frame it showed.
    navi.act(cmd_wait);
    EXPECT_EQ(navi.frame, 6);
}

// ---- doing nothing, damage and death ----

class ActionsWithoutPicture : public testing::TestWithParam<int> {};

TEST_P(ActionsWithoutPicture, ChangeNothingOnALiveLink) {
    Link link = facing(Direction::left);
    // Tick 20 and a mid-walk frame would expose any tick-driven frame rule if one of these codes
    // applied it.
    link.frame = 70;
    link.tick = 20;
    const Link before = link;
    link.act(static_cast<uint8_t>(GetParam()));
    EXPECT_TRUE(sameState(link, before));
}

INSTANTIATE_TEST_SUITE_P(Codes, ActionsWithoutPicture,
                         testing::Values(cmd_select, cmd_goto, cmd_activate, cmd_death, cmd_skip,
                                         13, 99, 255));

TEST(LinkDeath, AMoveWithNoHealthLeftStillStepsOnceAndTheNextCallDoesNothing) {
    Link link = facing(Direction::right);
    // Health of exactly 0 already counts as dead.
    link.health = 0;
    // The move is done before the death takes effect, so x still advances by one step.
    link.act(cmd_move);
    EXPECT_EQ(link.alive, 0);
    EXPECT_EQ(link.x, -25.0f + link_speed);
    const Link dead = link;
    // Tick 10 would otherwise step a walking frame, so an unchanged state shows the dead link
    // ignores the call.
    link.tick = 10;
    link.act(cmd_move);
    EXPECT_TRUE(sameState(link, dead));
}

TEST(LinkDeath, AGotoWithHealthBelowZeroOnlyKills) {
    Link link = facing(Direction::up);
    // Goto changes nothing else, so setting alive to 0 is the only difference expected.
    link.health = -1;
    Link expected = link;
    expected.alive = 0;
    link.act(cmd_goto);
    EXPECT_TRUE(sameState(link, expected));
}

using LinkDamage = ActorGameTest;

TEST_F(LinkDamage, TakesTheAmountOffHealthAndDiesAtTheNextAction) {
    Link link = facing(Direction::up);
    // Health drops from 50 to 20 and the hurt cry plays once per hit.
    link.takeDamage(30);
    EXPECT_EQ(link.health, 20);
    EXPECT_EQ(link.alive, 1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_link_hurt1});
    // 20 - 30 leaves health at -10. takeDamage alone does not kill.
    link.takeDamage(30);
    EXPECT_EQ(link.health, -10);
    EXPECT_EQ(link.alive, 1);  // it keeps standing until it next acts
    link.act(cmd_wait);
    EXPECT_EQ(link.alive, 0);
    EXPECT_EQ(soundsPlayed(), std::vector<int>(2, snd_link_hurt1));  // dying itself is silent
}

// ---- the link's sounds: forced, at full volume, whatever is in view ----

using LinkSounds = BusyVoicesTest;

TEST_F(LinkSounds, TheHurtCryCutsOffABusyVoice) {
    Link link = facing(Direction::up);
    // Damage of 5 leaves health at 45 and still has to put the cry on voice zero.
    link.takeDamage(5);
    expectOnVoiceZero(snd_link_hurt1);
}

struct HammerSoundCase {
    uint8_t tick;
    int sound;
};

// Combines the busy-voices fixture with a tick and sound parameter.
class HammerSounds : public LinkSounds, public testing::WithParamInterface<HammerSoundCase> {};

TEST_P(HammerSounds, TheSwingAndTheStrikeCutOffABusyVoice) {
    Link link = facing(Direction::left, LinkType::heavy);
    // The tick is set directly, with no earlier ticks, so one call at tick 0 or tick 50 is enough
    // to play its sound.
    link.tick = GetParam().tick;
    link.act(cmd_warhammer);
    expectOnVoiceZero(GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(Ticks, HammerSounds,
                         testing::Values(HammerSoundCase{0, snd_hammer_swing},
                                         HammerSoundCase{50, snd_hammer_hit}));

}  // namespace
