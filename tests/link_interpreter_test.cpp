// The link command interpreter, stepped through the team tick in-process: conditions tested as
// a command starts, every command with its length, the move with its pickups, hazards and
// footsteps, sword and warhammer with damage and scoring, chests, keys and levers, arrows,
// bombs, jumps by label and the report of commands that are not run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scripts/label_index.h"
#include "support/case_name.h"
#include "support/tick_scene.h"

namespace {

// With the standing width of 58 that the condition tests expect, 59 sets the object one unit past
// the link's width, so walls, rupees, keys, hazards, chests, levers and enemies placed at this x
// are what a link at the origin facing right meets.
constexpr float ahead_x = 59;  // an object here is faced by a link at the origin facing right

// Ticks until the link's pc leaves the first command; 0 when it never does within the limit.
int ticksUntilNextCommand(TickScene& scene, int t = 0, int limit = 1000) {
    // Counting starts at 1, so the result includes the tick in which pc changed: a wait that
    // leaves pc 0 after 60 ticks and 1 after 61 returns 61.
    for (int i = 1; i <= limit; ++i) {
        scene.tick();
        if (scene.link(t).pc != 0) return i;
    }
    // Any real change returns at least 1, so 0 can only mean the limit ran out.
    return 0;
}

// ---- Command lengths ----

struct LengthCase {
    // Used only to name the instantiated test case.
    const char* name;
    // The link type given to addLink, so that typed commands such as warhammer, shoot, throw and
    // skip run for a link of the matching kind.
    uint8_t type;
    Command command;
    // The expected result of ticksUntilNextCommand for this command.
    int ticks;
};

class Length : public testing::TestWithParam<LengthCase> {};

TEST_P(Length, ACommandOccupiesItsNumberOfSteps) {
    TickScene scene;
    // A second wait follows so that once pc reaches 1 it stays there long enough to be read, and
    // the count measures only the first command.
    scene.addLink(0, GetParam().type, 1, -25, -83, Direction::down,
                  {GetParam().command, makeCommand(cmd_wait)});
    EXPECT_EQ(ticksUntilNextCommand(scene), GetParam().ticks);
    // The step counter is back at 0 in the tick the command ends; the next command starts counting
    // only at the following tick.
    EXPECT_EQ(scene.link(0).tick, 0);
}

// The turns take 61 ticks and most actions 60; a move takes 60 per round, so 3 gives 180 and 0
// still takes the 60 of one round; the warhammer takes 120; skip and death pass in a single tick.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, Length,
    testing::Values(LengthCase{"wait", LinkType::regular, makeCommand(cmd_wait), 61},
                    LengthCase{"left", LinkType::regular, makeCommand(cmd_left), 61},
                    LengthCase{"right", LinkType::regular, makeCommand(cmd_right), 61},
                    LengthCase{"attack", LinkType::regular, makeCommand(cmd_attack), 60},
                    LengthCase{"warhammer", LinkType::heavy, makeCommand(cmd_warhammer), 120},
                    LengthCase{"walk3", LinkType::regular, makeCommand(cmd_move, 3), 180},
                    LengthCase{"walk1", LinkType::regular, makeCommand(cmd_move, 1), 60},
                    LengthCase{"walk0", LinkType::regular, makeCommand(cmd_move, 0), 60},
                    LengthCase{"activate", LinkType::regular, makeCommand(cmd_activate), 60},
                    LengthCase{"shoot", LinkType::archer, makeCommand(cmd_shoot), 60},
                    LengthCase{"throw", LinkType::bomb, makeCommand(cmd_throw), 60},
                    LengthCase{"skip", LinkType::navi, makeCommand(cmd_skip), 1},
                    LengthCase{"death", LinkType::regular, makeCommand(cmd_death), 1}),
    CaseName());

TEST(LinkInterpreter, PcWrapsToTheFirstCommandAfterTheLast) {
    // Two one-tick skips: the first moves pc to 1, the second runs past the end of the list and pc
    // goes back to 0 rather than past the list.
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {makeCommand(cmd_skip), makeCommand(cmd_skip)});
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 1);
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 0);
}

// ---- Conditions ----

TEST(LinkInterpreter, AFalseConditionCostsOneTickAndNoAction) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {guarded(makeCommand(cmd_attack), Condition::hit), makeCommand(cmd_left)});
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 1);
    EXPECT_EQ(scene.link(0).tick, 0);
    // 58 is the standing width; an attack would have changed the link's quad.
    EXPECT_EQ(scene.link(0).width, 58.0f) << "no attack frame was shown";
    EXPECT_EQ(scene.link(0).dir, Direction::up);
    scene.tick();
    EXPECT_EQ(scene.link(0).dir, Direction::left) << "the next command starts a tick later";
    EXPECT_EQ(scene.link(0).tick, 1);
}

TEST(LinkInterpreter, TheConditionIsTestedOnlyAsTheCommandStarts) {
    TickScene scene;
    // The wait runs only while the link is not blocked; the true argument negates the condition.
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {guarded(makeCommand(cmd_wait), Condition::blocked, true), makeCommand(cmd_skip)});
    scene.tick();
    ASSERT_EQ(scene.link(0).tick, 1);
    // An object of code 15 blocks, as the wall case below shows; at 53 above the link it is in
    // front of a link facing up.
    scene.addObject(15, 0, 53);  // blocks it from now on
    // 1 tick before plus 60 now makes the 61 of a wait; pc moving on shows the blocked test was
    // not read again mid-command.
    scene.tick(60);
    EXPECT_EQ(scene.link(0).pc, 1) << "the wait ran its 61 steps";
}

struct ConditionCase {
    // The condition code passed to guarded, and with negate whether its result is inverted.
    const char* name;
    uint8_t pred;
    bool negate;
    // Written straight into the link before the tick, so alive and dead can be tested at 0 health
    // without the link being removed first.
    int16_t health;
    uint8_t was_hit;
    bool holds;
};

class SimpleCondition : public testing::TestWithParam<ConditionCase> {};

TEST_P(SimpleCondition, IsReadForTheLinkThatRunsTheCommand) {
    const ConditionCase& c = GetParam();
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {guarded(makeCommand(cmd_wait), c.pred, c.negate), makeCommand(cmd_wait)});
    scene.link(0).health = c.health;
    scene.link(0).was_hit = c.was_hit;
    // Forced to 1 so that the case with health 0 still has a live link when its command starts.
    scene.link(0).alive = 1;
    scene.tick();
    // A condition that holds starts the wait; one that fails moves on without a tick.
    EXPECT_EQ(scene.link(0).pc, c.holds ? 0 : 1);
    EXPECT_EQ(scene.link(0).tick, c.holds ? 1 : 0);
    // was_hit is cleared by the step whatever the condition read, including the damage cases that
    // set it to 1.
    EXPECT_EQ(scene.link(0).was_hit, 0) << "every step clears it";
}

// In an empty room hit, blocked, collectible, interactive and pushable all fail; alive and dead
// switch at health 0; damage holds only while was_hit is 0; a code the interpreter does not know
// (99) behaves as a condition that holds.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, SimpleCondition,
    testing::Values(ConditionCase{"always", Condition::always, false, 50, 0, true},
                    ConditionCase{"never", Condition::never, false, 50, 0, false},
                    ConditionCase{"not_never", Condition::never, true, 50, 0, true},
                    ConditionCase{"ready", Condition::ready, false, 50, 0, true},
                    ConditionCase{"alive", Condition::alive, false, 50, 0, true},
                    ConditionCase{"alive_at_zero", Condition::alive, false, 0, 0, false},
                    ConditionCase{"dead_at_zero", Condition::dead, false, 0, 0, true},
                    ConditionCase{"dead", Condition::dead, false, 50, 0, false},
                    ConditionCase{"damage_unhit", Condition::damage, false, 50, 0, true},
                    ConditionCase{"damage_hit", Condition::damage, false, 50, 1, false},
                    ConditionCase{"hit_without_foe", Condition::hit, false, 50, 0, false},
                    ConditionCase{"blocked_free", Condition::blocked, false, 50, 0, false},
                    ConditionCase{"collectible_none", Condition::collectible, false, 50, 0, false},
                    ConditionCase{"interactive_none", Condition::interactive, false, 50, 0, false},
                    ConditionCase{"pushable", Condition::pushable, false, 50, 0, false},
                    ConditionCase{"not_pushable", Condition::pushable, true, 50, 0, true},
                    ConditionCase{"unknown_code", 99, false, 50, 0, true}),
    CaseName());

struct ContactConditionCase {
    const char* name;
    uint8_t pred;
    // The code of the one object placed at ahead_x, in front of the link.
    uint8_t code;  // of the object faced
    bool holds;
};

class ContactCondition : public testing::TestWithParam<ContactConditionCase> {};

TEST_P(ContactCondition, ReadsWhatTheTurnFound) {
    const ContactConditionCase& c = GetParam();
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {guarded(makeCommand(cmd_wait), c.pred), makeCommand(cmd_wait)});
    // The condition reads the object the link's turn found ahead of it in this same tick.
    scene.addObject(c.code, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, c.holds ? 0 : 1);
}

// Walls (15) and hazards (21) block but a key (37) does not; rupees (22) and keys are collectible,
// hazards are not; chests (13) and levers (56) are interactive, a thrown lever (57) and an opened
// chest (14) are not.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, ContactCondition,
    testing::Values(ContactConditionCase{"blocked_by_wall", Condition::blocked, 15, true},
                    ContactConditionCase{"blocked_by_hazard", Condition::blocked, 21, true},
                    ContactConditionCase{"blocked_not_by_key", Condition::blocked, 37, false},
                    ContactConditionCase{"collectible_rupee", Condition::collectible, 22, true},
                    ContactConditionCase{"collectible_key", Condition::collectible, 37, true},
                    ContactConditionCase{"collectible_hazard", Condition::collectible, 21, false},
                    ContactConditionCase{"interactive_chest", Condition::interactive, 13, true},
                    ContactConditionCase{"interactive_lever", Condition::interactive, 56, true},
                    ContactConditionCase{"interactive_thrown", Condition::interactive, 57, false},
                    ContactConditionCase{"interactive_open", Condition::interactive, 14, false}),
    CaseName());

TEST(LinkInterpreter, HitHoldsWhenTheLinkFacesALiveEnemy) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {guarded(makeCommand(cmd_wait), Condition::hit), makeCommand(cmd_wait)});
    // A live blue skeleton at the spot a rightward link faces; the wait then starts, pc stays 0
    // and tick becomes 1.
    scene.addEnemy(EnemyType::blue_skel, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 0);
    EXPECT_EQ(scene.link(0).tick, 1);
}

struct StandingCase {
    // Every team's score, set before the link's tick.
    uint16_t scores[team_count];
    // Per team, whether a link of that team sees winning, and in the next field losing.
    bool winning[team_count];
    bool losing[team_count];
};

class Standing : public testing::TestWithParam<StandingCase> {};

TEST_P(Standing, WinningAndLosingNeedAStrictLeadOrTrailOverEachOtherTeam) {
    // Each team and each condition get a fresh scene with a single link on that team, so no other
    // link's turn can change the scores read.
    for (int t = 0; t < team_count; ++t) {
        for (const uint8_t pred : {Condition::winning, Condition::losing}) {
            TickScene scene;
            for (int u = 0; u < team_count; ++u) scene.team(u).score = GetParam().scores[u];
            scene.addLink(t, LinkType::regular, 1, 0, 0, Direction::up,
                          {guarded(makeCommand(cmd_wait), pred), makeCommand(cmd_wait)});
            scene.tick();
            const bool expected =
                pred == Condition::winning ? GetParam().winning[t] : GetParam().losing[t];
            // pc staying at 0 means the guarded wait started, i.e. the condition held.
            EXPECT_EQ(scene.link(t).pc == 0, expected)
                << "team " << t << (pred == Condition::winning ? " winning" : " losing");
        }
    }
}

// A shared top score gives no winner (5, 5, 3, 1), and a shared bottom score gives no loser (1, 1,
// 3, 5); with all scores equal neither holds; a lone top or bottom holds.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, Standing,
    testing::Values(StandingCase{{5, 3, 3, 1}, {true, false, false, false},
                                 {false, false, false, true}},
                    StandingCase{{5, 5, 3, 1}, {false, false, false, false},
                                 {false, false, false, true}},
                    StandingCase{{1, 1, 3, 5}, {false, false, false, true},
                                 {false, false, false, false}},
                    StandingCase{{0, 0, 0, 0}, {false, false, false, false},
                                 {false, false, false, false}}));

struct ScoreCase {
    // Team 2's score; team 0 starts at 0 and gets 1 from the rupee.
    uint16_t other_score;
    bool holds;
};

class ScoreCondition : public testing::TestWithParam<ScoreCase> {};

// The rupee ahead is scored in the same turn, before the score condition is read, so with team 2
// at 0 team 0 leads 1 to 0 and the wait starts; with team 2 at 1 the tie makes the condition fail.
TEST_P(ScoreCondition, HoldsAfterARupeeInTheSameTurnOnlyWhileTheTeamLeads) {
    TickScene scene;
    scene.team(2).score = GetParam().other_score;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {guarded(makeCommand(cmd_wait), Condition::score), makeCommand(cmd_wait)});
    scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.team(0).score, 1);
    // prev_score already equals score after the tick, so the score test must have run before
    // prev_score was written.
    EXPECT_EQ(scene.team(0).prev_score, 1) << "written after the test";
    EXPECT_EQ(scene.link(0).pc == 0, GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(LinkInterpreter, ScoreCondition,
                         testing::Values(ScoreCase{0, true}, ScoreCase{1, false}));

TEST(LinkInterpreter, ScoreIsFalseWhenNothingWasScoredSinceTheTeamsLastStep) {
    TickScene scene;
    // Equal score and prev_score: nothing scored since the team's last step, so the wait is
    // skipped and pc moves to 1.
    scene.team(0).score = 4;
    scene.team(0).prev_score = 4;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {guarded(makeCommand(cmd_wait), Condition::score), makeCommand(cmd_wait)});
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 1);
}

// ---- Moves and the shared round counter ----

TEST(LinkInterpreter, AMoveLeftByAFailedConditionKeepsTheTeamsRoundCount) {
    TickScene scene;
    // Walking down from y = -250, the link reaches the bottom limit in its second round and is
    // blocked when its third round starts.
    scene.addLink(0, LinkType::regular, 1, -25, -250, Direction::down,
                  {guarded(makeCommand(cmd_move, 5), Condition::blocked, true),
                   makeCommand(cmd_move, 3), makeCommand(cmd_wait)});
    // Two rounds of 60 ticks leave the team's counter at 2 with the link still in the move of 5.
    scene.tick(120);
    EXPECT_EQ(scene.team(0).steps, 2);
    EXPECT_EQ(scene.link(0).pc, 0);
    // At tick 121 the blocked link leaves the move without resetting the counter, which is still
    // 2.
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 1);
    EXPECT_EQ(scene.team(0).steps, 2);
    scene.tick(59);
    EXPECT_EQ(scene.link(0).pc, 1);
    scene.tick();
    // The move of 3 took only 60 ticks: it began with the counter at 2, so its one round brought
    // it to 3, ended it and reset the counter to 0.
    EXPECT_EQ(scene.link(0).pc, 2) << "the three-round move ended after one round";
    EXPECT_EQ(scene.team(0).steps, 0);
}

TEST(LinkInterpreter, LinksOfOneTeamCountTheirRoundsOnOneCounter) {
    TickScene scene;
    // The second command is labelled "end" and jumps to itself, which parks link 1 at pc 1 once
    // its move is over.
    scene.addLink(0, LinkType::regular, 1, -25, -83, Direction::down,
                  {makeCommand(cmd_move, 2), labelled(jumpTo("end"), "end")});
    scene.addLink(0, LinkType::regular, 2, -25, -83, Direction::down,
                  {makeCommand(cmd_move, 4), makeCommand(cmd_wait)});
    scene.tick(60);
    // Both links walk in step and each finished round adds one to the shared counter: two links,
    // one round each, makes 2.
    EXPECT_EQ(scene.team(0).steps, 2);
    scene.tick(60);
    EXPECT_EQ(scene.link(0, 0).pc, 1) << "link 1 raised the counter to 3 and ended";
    EXPECT_EQ(scene.link(0, 1).pc, 0);
    // After the second round link 1 has left its move and the counter reads 1, with link 2 still
    // walking.
    EXPECT_EQ(scene.team(0).steps, 1);
    // 180 more ticks, three more rounds; pc 0 at 299 and 1 at 300 shows link 2's move of 4 took
    // five rounds of 60.
    scene.tick(179);
    EXPECT_EQ(scene.link(0, 1).pc, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0, 1).pc, 1) << "link 2 ended after its fifth round";
}

TEST(LinkInterpreter, ABlockedLinkStandsButCountsItsTicks) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 1), makeCommand(cmd_wait)});
    // A wall directly ahead: the move keeps its 60 ticks although x never changes.
    scene.addObject(15, ahead_x, 0);
    scene.tick(60);
    EXPECT_EQ(scene.link(0).x, 0.0f);
    EXPECT_EQ(scene.link(0).pc, 1);
}

struct WalkedRupeeCase {
    const char* name;
    int16_t rupee_value;  // as in a room-file token: a positive value is the rupee's group
    bool switch_behind;   // a floor switch of group 3, faced after the rupee in the same pass
    // Each is whether the lambda below finds a rupee in the room's list at that point.
    bool listed_after_walk;  // the dead rupee is still in the room's list after the first tick
    bool listed_later;       // and after the next pass over the room
};

class WalkedRupee : public testing::TestWithParam<WalkedRupeeCase> {};

// Facing scores 1 and the walk 1 more, once. A rupee that the object pass erases is referred
// to by nothing; one that stays listed for its group is switched off by the walk, also when a
// switch of its group, later in the same pass, has switched it on again.
TEST_P(WalkedRupee, ScoresTwoPointsOnceAndIsSwitchedOffByTheWalk) {
    const WalkedRupeeCase& c = GetParam();
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 1)});
    scene.addValuedObject(ObjectCode::rupee_first, ahead_x, 0, c.rupee_value);
    if (c.switch_behind) scene.addValuedObject(ObjectCode::floor_switch, ahead_x, 0, 3);
    // The first listed object with the rupee code, or null once the object pass has erased it.
    const auto listedRupee = [&scene]() -> const RoomObject* {
        for (const RoomObject& object : scene.room().objects) {
            if (object.code == ObjectCode::rupee_first) return &object;
        }
        return nullptr;
    };
    scene.tick();
    // 1 for the rupee faced at the start of the move plus 1 for walking over it.
    EXPECT_EQ(scene.team(0).score, 2);
    ASSERT_EQ(listedRupee() != nullptr, c.listed_after_walk);
    if (c.listed_after_walk) {
        EXPECT_EQ(listedRupee()->alive, 0);
    }
    scene.tick();
    EXPECT_EQ(scene.team(0).score, 2) << "no second pickup";
    // The pickup sound plays once over both ticks, also in the cases where the rupee stays listed.
    EXPECT_EQ(scene.countOf(snd_get_rupee), 1);
    ASSERT_EQ(listedRupee() != nullptr, c.listed_later);
    if (c.listed_later) {
        EXPECT_EQ(listedRupee()->alive, 0);
    }
}

// A rupee of value 0 is erased at the next pass whatever follows it; one of group 3 stays listed,
// switched off, unless a floor switch of group 3 in the same pass turned it on again, after which
// the walk's switching off leaves it erased at the following pass.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, WalkedRupee,
    testing::Values(WalkedRupeeCase{"erased_at_once", 0, false, false, false},
                    WalkedRupeeCase{"erased_before_a_switch", 0, true, false, false},
                    WalkedRupeeCase{"kept_off_for_its_group", 3, false, true, true},
                    WalkedRupeeCase{"switched_back_on_by_its_group", 3, true, true, false}),
    CaseName());

TEST(LinkInterpreter, AStandingLinkTakesTheRupeeForOnePointOnly) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_wait)});
    scene.addObject(ObjectCode::rupee_first, ahead_x, 0);
    scene.tick();
    // A link that only faces a rupee gets 1 point and no sound, against 2 points and a sound when
    // it walks over it.
    EXPECT_EQ(scene.team(0).score, 1);
    EXPECT_TRUE(scene.sounds().empty());
}

TEST(LinkInterpreter, AWalkingLinkTakesTheKeyItFaces) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 1)});
    scene.addObject(ObjectCode::key, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).keys, 1);
    // The key is taken at once but stays listed as dead until the object pass of the next tick
    // removes it.
    ASSERT_EQ(scene.room().objects.size(), 1u) << "gone at the next pass over the room";
    EXPECT_EQ(scene.room().objects[0].alive, 0);
    EXPECT_EQ(scene.sounds(), (std::vector<uint16_t>{snd_get_item}));
    scene.tick();
    EXPECT_TRUE(scene.room().objects.empty());
    // The removed key adds nothing: keys stays 1.
    EXPECT_EQ(scene.link(0).keys, 1);
}

TEST(LinkInterpreter, AWalkIntoAHazardKillsTheLinkAtItsNextAct) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 2)});
    scene.addObject(ObjectCode::hazard, ahead_x, 0);
    scene.tick();
    ASSERT_EQ(scene.team(0).links.size(), 1u);
    // The hazard sets health to -1 but the link is only removed when it next acts, one tick later,
    // which also drops link_count to 0.
    EXPECT_EQ(scene.link(0).health, -1);
    EXPECT_EQ(scene.link(0).alive, 1);
    scene.tick();
    EXPECT_TRUE(scene.team(0).links.empty());
    EXPECT_EQ(scene.team(0).link_count, 0);
}

TEST(LinkInterpreter, AHazardFacedWhileBlockedDoesNotHurt) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 2)});
    scene.addObject(ObjectCode::hazard, ahead_x, 0);
    // Both objects share one spot; the wall later in the list makes the move a blocked one, so
    // over 3 ticks the hazard does no harm and the link stays at x 0.
    scene.addObject(15, ahead_x, 0);  // later in the list: blocks
    scene.tick(3);
    EXPECT_EQ(scene.link(0).health, 50);
    EXPECT_EQ(scene.link(0).x, 0.0f);
}

struct FootstepCase {
    const char* name;
    int team;
    uint16_t id;
    // The view zoom set before the ticks; 0 is the whole-map view.
    float zoom;
    std::vector<int> ticks;  // of the footsteps within a round
};

class Footstep : public testing::TestWithParam<FootstepCase> {};

TEST_P(Footstep, EachLinkStepsAudiblyOncePerRoundAtItsOwnTick) {
    const FootstepCase& c = GetParam();
    TickScene scene;
    scene.g().view.zoom = c.zoom;
    // Placed at -25, 200 facing down, a spot where the one-round move of 60 ticks can play its
    // footstep.
    scene.addLink(c.team, LinkType::regular, c.id, -25, 200, Direction::down,
                  {makeCommand(cmd_move, 1), makeCommand(cmd_wait)});
    scene.tick(60);
    EXPECT_EQ(scene.ticksOf(snd_stone_step), c.ticks);
}

// The one footstep of a round falls at a tick set by team and link id: team 0's link 1 at 4, team
// 2's link 3 at 34, team 1's link 12 at 59; team 3's link 7 plays none, and nothing plays at zoom
// 0.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, Footstep,
    testing::Values(FootstepCase{"team0_link1", 0, 1, 2, {4}},
                    FootstepCase{"team2_link3", 2, 3, 2, {34}},
                    FootstepCase{"team1_link12", 1, 12, 2, {59}},
                    FootstepCase{"team3_link7_never", 3, 7, 2, {}},
                    FootstepCase{"whole_map_view", 0, 1, 0, {}}),
    CaseName());

// ---- Sword and warhammer ----

struct SwingCase {
    const char* name;
    uint8_t type;
    uint8_t cmd;
    // Ticks run: one whole sword attack or warhammer swing.
    int ticks;
    // A blue skeleton starts with 20 health (see the attack without a foe), so -10 means one
    // strike of 30.
    int16_t foe_health;
    uint16_t score;
};

class Swing : public testing::TestWithParam<SwingCase> {};

TEST_P(Swing, StrikesTheFoeOnceAndScoresEveryTenthTickWhileItStillStands) {
    const SwingCase& c = GetParam();
    TickScene scene;
    scene.addLink(0, c.type, 1, 0, 0, Direction::right, {makeCommand(c.cmd)});
    scene.addEnemy(EnemyType::blue_skel, ahead_x, 0);
    scene.tick(c.ticks);
    const Enemy& foe = scene.room().enemies[0];
    EXPECT_EQ(foe.health, c.foe_health);
    // Health below zero does not remove the enemy inside the link's turn; only the enemy's own act
    // does.
    EXPECT_EQ(foe.alive, 1) << "it falls at its own next act";
    EXPECT_EQ(foe.was_hit, 1);
    EXPECT_EQ(scene.team(0).score, c.score);
    // One hit sound shows a single strike in the whole swing.
    EXPECT_EQ(scene.countOf(snd_enemy_hit), 1);
}

// Both weapons strike once for the same damage; the warhammer's swing of 120 ticks scores 6
// against the sword's 3 in 60.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, Swing,
    testing::Values(SwingCase{"sword", LinkType::regular, cmd_attack, 60, -10, 3},
                    SwingCase{"warhammer", LinkType::heavy, cmd_warhammer, 120, -10, 6}),
    CaseName());

TEST(LinkInterpreter, AFollowingAttackOnADownedFoeScoresFromItsFirstTick) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_attack)});
    scene.addEnemy(EnemyType::blue_skel, ahead_x, 0);
    // A foe already at 0 health when the attack begins.
    scene.room().enemies[0].health = 0;
    scene.tick(60);
    // Ticks 0 to 50 score, and the strike at 30 lowers the health further.
    EXPECT_EQ(scene.team(0).score, 6);
    EXPECT_EQ(scene.room().enemies[0].health, -30);
}

TEST(LinkInterpreter, AnAttackWithoutAFoeHarmsNothing) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_attack)});
    // Far from the link's front, so the attack strikes nothing and health stays at 20.
    scene.addEnemy(EnemyType::blue_skel, 300, 300);
    scene.tick(60);
    EXPECT_EQ(scene.room().enemies[0].health, 20);
    EXPECT_EQ(scene.team(0).score, 0);
}

// ---- Chests, keys and levers ----

struct ChestCase {
    // Keys the link holds before its first activate.
    uint16_t keys;
    // Expected object code of each chest afterwards: 13 still closed, 14 opened.
    uint8_t first_chest;
    uint8_t second_chest;
    uint16_t score;
};

class Chests : public testing::TestWithParam<ChestCase> {};

TEST_P(Chests, EachChestOpenedTakesOneKeyAndScoresTen) {
    TickScene scene;
    // Opens the chest on its right, turns to face down, opens the chest below.
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_activate), makeCommand(cmd_right), makeCommand(cmd_activate),
                   labelled(jumpTo("end"), "end")});
    scene.link(0).keys = GetParam().keys;
    scene.addObject(ObjectCode::chest, ahead_x, 0);
    scene.addObject(ObjectCode::chest, -1, -59);
    // Activate 60, the turn right 61, activate 60: the ticks of the three commands, which lands pc
    // on the self-jump at 3.
    scene.tick(60 + 61 + 60);
    ASSERT_EQ(scene.link(0).pc, 3);
    EXPECT_EQ(scene.room().objects[0].code, GetParam().first_chest);
    EXPECT_EQ(scene.room().objects[0].frame, GetParam().first_chest);
    EXPECT_EQ(scene.room().objects[1].code, GetParam().second_chest);
    EXPECT_EQ(scene.team(0).score, GetParam().score);
    EXPECT_TRUE(scene.sounds().empty()) << "opening a chest is silent";
}

// No key opens nothing; one key opens the first chest only, for 10; two open both, for 20.
INSTANTIATE_TEST_SUITE_P(LinkInterpreter, Chests,
                         testing::Values(ChestCase{0, 13, 13, 0}, ChestCase{1, 14, 13, 10},
                                         ChestCase{2, 14, 14, 20}));

TEST(LinkInterpreter, AKeyTakenThenAChestOpened) {
    TickScene scene;
    // A move of 0 still takes a 60-tick round and walks a step, which picks up the key in its
    // first tick.
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_move, 0), makeCommand(cmd_activate)});
    scene.addObject(ObjectCode::key, ahead_x, 0);
    scene.tick();
    ASSERT_EQ(scene.link(0).keys, 1);
    // The link walked one step to the right; put a chest just ahead of it.
    scene.addObject(ObjectCode::chest, scene.link(0).x + ahead_x, 0);
    // The move's remaining 59 ticks: the chest is faced all round but stays shut, and pc reaches
    // the activate.
    scene.tick(59);
    ASSERT_EQ(scene.link(0).pc, 1);
    EXPECT_EQ(scene.link(0).keys, 1) << "a chest is opened by activate, not by walking";
    // The activate's first tick opens the chest, spending the key and scoring 10.
    scene.tick();
    EXPECT_EQ(scene.room().objects.back().code, ObjectCode::chest_open);
    EXPECT_EQ(scene.link(0).keys, 0);
    EXPECT_EQ(scene.team(0).score, 10);
}

TEST(LinkInterpreter, ALeverIsThrownOnceAndTogglesItsGroup) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right,
                  {makeCommand(cmd_activate), makeCommand(cmd_activate)});
    scene.addValuedObject(ObjectCode::switch_off, ahead_x, 0, 2);
    // A wall-coded object far from the link, given value -2, which the lever's group 2 toggles.
    scene.addValuedObject(15, -300, 200, -2);
    // Two activates in a row; the lever is faced by both but the switch sound plays once, at tick
    // 1, and the thrown lever's trigger is 0.
    scene.tick(120);
    const RoomObject& lever = scene.room().objects[0];
    EXPECT_EQ(lever.code, ObjectCode::switch_on);
    EXPECT_EQ(lever.frame, ObjectCode::switch_on);
    EXPECT_EQ(lever.trigger, 0);
    EXPECT_EQ(scene.room().objects[1].alive, 1) << "the block of group 2 is switched on";
    EXPECT_EQ(scene.ticksOf(snd_switch), (std::vector<int>{1}));
}

TEST(LinkInterpreter, WithAKeyAChestIsOpenedBeforeTheLeverIsThrown) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::right, {makeCommand(cmd_activate)});
    scene.link(0).keys = 1;
    // The lever is listed before the chest, yet the chest opens first.
    scene.addObject(ObjectCode::switch_off, ahead_x, 0);
    scene.addObject(ObjectCode::chest, ahead_x, 0);
    scene.tick();
    EXPECT_EQ(scene.room().objects[1].code, ObjectCode::chest_open);
    EXPECT_EQ(scene.room().objects[0].code, ObjectCode::switch_off);
    // One tick later, within the same activate, the lever is thrown; the score stays the chest's
    // 10.
    scene.tick();
    EXPECT_EQ(scene.room().objects[0].code, ObjectCode::switch_on);
    EXPECT_EQ(scene.team(0).score, 10);
}

// ---- Arrows and bombs ----

TEST(LinkInterpreter, AnArcherShootsOneArrowOnTheFirstTickOfItsShot) {
    TickScene scene;
    // An archer at 100, -40 facing left.
    scene.addLink(0, LinkType::archer, 2, 100, -40, Direction::left, {makeCommand(cmd_shoot)});
    scene.tick();
    ASSERT_EQ(scene.room().objects.size(), 1u);
    const RoomObject& arrow = scene.room().objects[0];
    // The arrow gets code 41 and the link's position and facing.
    EXPECT_EQ(arrow.code, 41);
    EXPECT_EQ(arrow.dir, Direction::left);
    EXPECT_EQ(arrow.x, 100.0f);
    EXPECT_EQ(arrow.y, -40.0f);
    scene.tick(59);
    // The rest of the 60-tick shot adds no second arrow and plays no sound.
    EXPECT_EQ(scene.room().objects.size(), 1u);
    EXPECT_TRUE(scene.sounds().empty());
}

TEST(LinkInterpreter, ABombLinkThrowsOneBombWithItsSound) {
    // A map of 2 by 1 rooms; At{1, 0} puts the link in the second room, and the bomb is looked for
    // there.
    TickScene scene(2, 1);
    scene.addLink(0, LinkType::bomb, 3, 10, 20, Direction::up, {makeCommand(cmd_throw)}, At{1, 0});
    scene.tick(60);
    ASSERT_EQ(scene.room(1, 0).objects.size(), 1u);
    const RoomObject& bomb = scene.room(1, 0).objects[0];
    EXPECT_EQ(bomb.code, ObjectCode::bomb);
    EXPECT_EQ(bomb.dir, Direction::up);
    EXPECT_EQ(bomb.x, 10.0f);
    EXPECT_EQ(bomb.y, 20.0f);
    // The throw sound plays once, at the shot's first tick.
    EXPECT_EQ(scene.ticksOf(snd_throw), (std::vector<int>{1}));
}

// ---- Jumps, skips and unrecognised commands ----

TEST(LinkInterpreter, GotoSetsPcToTheLabelAndThatCommandStartsAtTheNextStep) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {labelled(makeCommand(cmd_wait), "top"), jumpTo("top")});
    // The wait's 61 ticks bring pc to the goto.
    scene.tick(61);
    ASSERT_EQ(scene.link(0).pc, 1);
    // The goto sets pc to 0 but the wait does not start in the same tick: its step counter is
    // still 0.
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 0);
    EXPECT_EQ(scene.link(0).tick, 0);
    scene.tick();
    EXPECT_EQ(scene.link(0).tick, 1);
}

TEST(LinkInterpreter, GotoFindsTheFirstCommandWithTheLabel) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {jumpTo("again"), makeCommand(cmd_skip), labelled(makeCommand(cmd_skip), "again"),
                   labelled(makeCommand(cmd_skip), "again")});
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 2);
}

TEST(LinkInterpreter, AGotoWhoseLabelIsMissingWaitsAtTheGoto) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {makeCommand(cmd_skip), jumpTo("nowhere")});
    // With no command labelled "nowhere" pc stays on the goto on every tick instead of wrapping to
    // 0.
    scene.tick(5);
    EXPECT_EQ(scene.link(0).pc, 1);
}

// The places kept beside a list follow the list: a command put in front of the label moves it,
// and the goto finds it where it now stands, not where it stood when the places were made.
TEST(LinkInterpreter, AGotoOfAListThatGrewSinceItsPlacesWereMadeJumpsToTheLabelWhereItNowIs) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {labelled(makeCommand(cmd_wait), "top"), jumpTo("top")});
    Link& link = scene.link(0);
    // Places taken while the label is at 0, so the goto's kept place is 0.
    link.goto_places = gotoPlaces(link.commands);
    ASSERT_EQ(link.goto_places[1], 0);
    // A skip inserted in front moves the label to 1 and the goto to 2; the kept places are now
    // stale.
    link.commands.insert(link.commands.begin(), makeCommand(cmd_skip));
    link.pc = 2;
    scene.tick();
    // The goto still finds the label at 1, and the places are rebuilt to match the grown list: 0
    // for both non-gotos and 1 for the goto.
    EXPECT_EQ(link.pc, 1);
    EXPECT_EQ(link.goto_places, (std::vector<uint16_t>{0, 0, 1}));
}

TEST(LinkInterpreter, AGotoToALabelHeldByAPlaceholderPassesOnAStepLater) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {labelled(makeCommand(cmd_skip), "other"), makeCommand(cmd_left),
                   jumpTo("other")});
    // Start on the goto; the label sits on a skip standing in as placeholder.
    scene.link(0).pc = 2;
    scene.tick();
    EXPECT_EQ(scene.link(0).pc, 0);
    scene.tick();
    // The skip passes in one step, and only the step after that runs the left.
    EXPECT_EQ(scene.link(0).pc, 1);
    scene.tick();
    EXPECT_EQ(scene.link(0).dir, Direction::left);
}

struct ReportCase {
    int team;
    uint8_t cmd;
    // The exact text expected on stdout for the whole three ticks.
    const char* output;
};

class Report : public testing::TestWithParam<ReportCase> {};

TEST_P(Report, ACommandThatIsNotRunIsNamedAndPassedOver) {
    TickScene scene;
    scene.addLink(GetParam().team, LinkType::regular, 1, 0, 0, Direction::up,
                  {makeCommand(cmd_skip), makeCommand(cmd_skip), makeCommand(GetParam().cmd),
                   makeCommand(cmd_left)});
    // The report goes to stdout, so it is captured over just these ticks; two skips reach the
    // command in the third.
    testing::internal::CaptureStdout();
    scene.tick(3);
    // Flushing pushes any buffered output into the capture before it is read back.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().output);
    // The reported command costs its tick and is passed over: pc is at 3.
    EXPECT_EQ(scene.link(GetParam().team).pc, 3);
    scene.tick();
    EXPECT_EQ(scene.link(GetParam().team).dir, Direction::left) << "the fourth command runs";
}

// A death on team 0 and a select on team 3 are reported in the same form, with the team number and
// the command's name.
INSTANTIATE_TEST_SUITE_P(
    LinkInterpreter, Report,
    testing::Values(ReportCase{0, cmd_death, "Unrecognized Team: 0 cmd: death 2\n"},
                    ReportCase{3, cmd_select, "Unrecognized Team: 3 cmd: select 2\n"}));

TEST(LinkInterpreter, AWaitingLinkWithoutHealthStaysAliveUntilItsNextAct) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {makeCommand(cmd_wait), makeCommand(cmd_wait)});
    scene.tick();
    // Health taken away one tick into the first wait.
    scene.link(0).health = 0;
    scene.tick(60);
    // The rest of the 61-tick wait: the link stays listed and alive, as no act of its own has read
    // its health yet.
    ASSERT_EQ(scene.team(0).links.size(), 1u);
    EXPECT_EQ(scene.link(0).alive, 1);
    scene.tick();
    EXPECT_TRUE(scene.team(0).links.empty()) << "the second wait's act finds no health";
}

TEST(LinkInterpreter, ALinkCaughtInALoopOfGotosNeverDies) {
    TickScene scene;
    scene.addLink(0, LinkType::regular, 1, 0, 0, Direction::up,
                  {labelled(jumpTo("loop"), "loop")});
    // Negative health from the start; the self-jump runs every tick and the link is never removed
    // in these 10 ticks.
    scene.link(0).health = -5;
    scene.tick(10);
    ASSERT_EQ(scene.team(0).links.size(), 1u);
    EXPECT_EQ(scene.link(0).alive, 1);
}

}  // namespace
