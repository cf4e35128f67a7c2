// Matches played from small map, room and team files, compiled as at start and stepped tick by
// tick without a window: the clock, pickups and blocking in either list order, trigger groups,
// fireballs, hazards and removal, blasts, doors, and commands as the team compiler hands them
// to the links.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/direction.h"
#include "core/game.h"
#include "scripts/vocabulary.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "world/room_object.h"

namespace {

// One scenario of tests/fixtures/ticks/ copied into a fresh folder: the scenario's own folder
// (its maps, their rooms and the team files only it plays), the team files every scenario may
// play (teams/: idle and wait) and the game's enemy scripts.
class TickFiles : public TempDir {
public:
    explicit TickFiles(const std::string& scenario) {
        copy(fixturesDir() + "/ticks/teams", ".");
        copy(fixturesDir() + "/ticks/" + scenario, ".");
        copy(gameDir() + "/scripts/enemies", "scripts/enemies");
    }
};

// A match compiled from those files: the map given as scenario/file and the team file of each
// team (teams without one play the idle file, which selects no links), started as at the
// ready screen.
class FileMatch : public TickFiles, public InProcessGame {
public:
    FileMatch(const std::string& map, std::vector<std::string> team_files)
        : TickFiles(std::filesystem::path(map).parent_path().string()),
          InProcessGame(path(), commandLine(std::filesystem::path(map).filename().string(),
                                            std::move(team_files))) {
        testing::internal::CaptureStdout();  // the map compiler echoes every room reference
        g().init();
        testing::internal::GetCapturedStdout();
        g().status.state = GameState::playing;
    }

    int liveObjectsOf(uint8_t code, int col = 0, int row = 0) {
        int count = 0;
        for (const RoomObject& object : room(col, row).objects) {
            if (object.code == code && object.alive == 1) ++count;
        }
        return count;
    }

private:
    static std::vector<std::string> commandLine(const std::string& map_file,
                                                std::vector<std::string> team_files) {
        team_files.resize(team_count, "idle.quf");
        team_files.insert(team_files.begin(), {"-M", map_file});
        return team_files;
    }
};

// ---- The clock ----

struct ClockFileCase {
    const char* map;
    int ticks;
};

class ClockFromMap : public testing::TestWithParam<ClockFileCase> {};

TEST_P(ClockFromMap, TheMatchEndsAfterTheTicksOfTheMapsTime) {
    FileMatch match(GetParam().map, {"wait.quf"});
    match.tick(GetParam().ticks - 1);
    EXPECT_EQ(match.g().status.state, GameState::playing);
    match.tick();
    EXPECT_EQ(match.g().status.state, GameState::time_over);
    EXPECT_EQ(match.g().status.time_left, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(TickScenario, ClockFromMap,
                         testing::Values(ClockFileCase{"plain_room/plain.qmf", 18000},
                                         ClockFileCase{"plain_room/time1000.qmf", 60},
                                         ClockFileCase{"plain_room/time17.qmf", 2},
                                         ClockFileCase{"plain_room/time16.qmf", 1}));

// ---- A wall and a rupee faced at once ----

struct WallRupeeFileCase {
    const char* map;
    const char* team;
    uint8_t can_move;
    uint16_t score;
    int rupee_sounds;
};

class WallRupeeFromFiles : public testing::TestWithParam<WallRupeeFileCase> {};

TEST_P(WallRupeeFromFiles, TheLaterObjectDecidesAndOnlyAMoveScoresTheSecondPoint) {
    const WallRupeeFileCase& c = GetParam();
    FileMatch match(c.map, {c.team});
    match.tick();
    EXPECT_EQ(match.link(0).can_move, c.can_move);
    EXPECT_EQ(match.team(0).score, c.score);
    EXPECT_EQ(match.countOf(snd_get_rupee), c.rupee_sounds);
    EXPECT_EQ(match.room().objects.size(), 1u) << "the rupee left the room at once";
}

INSTANTIATE_TEST_SUITE_P(
    TickScenario, WallRupeeFromFiles,
    testing::Values(WallRupeeFileCase{"wall_and_rupee/wall_then_rupee.qmf", "wait.quf", 1, 1, 0},
                    WallRupeeFileCase{"wall_and_rupee/wall_then_rupee.qmf", "walk.quf", 1, 2, 1},
                    WallRupeeFileCase{"wall_and_rupee/rupee_then_wall.qmf", "wait.quf", 0, 1, 0},
                    WallRupeeFileCase{"wall_and_rupee/rupee_then_wall.qmf", "walk.quf", 0, 1, 0}));

// ---- Trigger groups ----

TEST(TickScenario, ARupeeWithATriggerComesBackWhenItsGroupIsToggled) {
    // Team 0's link faces the rupee below the start, team 1's the floor switch above it.
    FileMatch match("rupee_group/rupee_group.qmf", {"wait.quf", "wait.quf"});
    match.tick();
    EXPECT_EQ(match.team(0).score, 1);
    EXPECT_EQ(match.liveObjectsOf(ObjectCode::rupee_first), 1);
    match.tick();
    EXPECT_EQ(match.team(0).score, 2);
    EXPECT_EQ(match.room().objects.size(), 1u) << "only the pressed switch is left";
}

TEST(TickScenario, AFloorSwitchOfGroup3TogglesItsGroupInTheRoom) {
    FileMatch match("switch_group/switch_group.qmf", {"idle.quf", "wait.quf"});
    match.tick();
    std::vector<RoomObject>& objects = match.room().objects;
    ASSERT_EQ(objects.size(), 4u);
    // Reading order: the three blocks of column 2, then the switch.
    EXPECT_EQ(objects[0].alive, 0) << "the live member is switched off";
    EXPECT_EQ(objects[1].alive, 1) << "the inactive member is switched on";
    EXPECT_EQ(objects[2].alive, 1);
    EXPECT_EQ(objects[2].trigger, 4);
    EXPECT_EQ(objects[3].code, ObjectCode::floor_switch_on);
    std::vector<Enemy>& enemies = match.room().enemies;
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].alive, 1);
    EXPECT_EQ(enemies[1].alive, 0);
    EXPECT_EQ(match.countOf(snd_switch), 1);
    match.tick();
    EXPECT_EQ(objects.size(), 3u) << "the switched-off block disappears in the next pass";
    EXPECT_EQ(enemies.size(), 2u);
    EXPECT_EQ(match.countOf(snd_switch), 1);
}

TEST(TickScenario, AFloorSwitchWithoutATriggerIsPressedAndTogglesNothing) {
    FileMatch match("switch_alone/switch_alone.qmf", {"idle.quf", "wait.quf"});
    match.tick();
    ASSERT_EQ(match.room().objects.size(), 2u);
    EXPECT_EQ(match.room().objects[0].alive, 0);
    EXPECT_EQ(match.room().objects[1].code, ObjectCode::floor_switch_on);
    EXPECT_EQ(match.countOf(snd_switch), 1);
}

// ---- Damage and removal ----

TEST(TickScenario, AFireballCosts25AndPlaysTwoHurtSounds) {
    FileMatch match("fireball/fireball.qmf", {"wait.quf"});
    match.tick();
    EXPECT_EQ(match.link(0).health, 25);
    EXPECT_EQ(match.countOf(snd_link_hurt1), 2);
    EXPECT_TRUE(match.room().objects.empty());
}

TEST(TickScenario, ALinkRemovedMidListLetsTheNextActInTheSameTick) {
    FileMatch match("hazard/hazard.qmf", {"hazard_walk.quf"});
    ASSERT_EQ(match.team(0).link_count, 2);
    match.tick();
    EXPECT_EQ(match.link(0, 0).health, -1);
    EXPECT_EQ(match.link(0, 1).health, 50) << "a turn is no walk";
    match.tick();
    ASSERT_EQ(match.team(0).links.size(), 1u);
    EXPECT_EQ(match.team(0).link_count, 1);
    EXPECT_EQ(match.link(0).id, 2);
    EXPECT_EQ(match.link(0).tick, 2) << "link 2 took its turn in the tick link 1 died";
}

struct BlastFileCase {
    const char* team;
    int blocks_left;
};

class BlastFromFiles : public testing::TestWithParam<BlastFileCase> {};

TEST_P(BlastFromFiles, EveryLiveLinkInTheRoomLetsTheBlastDestroyOneMoreObject) {
    FileMatch match("blast/blast.qmf", {GetParam().team});
    match.tick();
    EXPECT_EQ(match.liveObjectsOf(15), GetParam().blocks_left);
    EXPECT_EQ(match.liveObjectsOf(53), 1);
}

INSTANTIATE_TEST_SUITE_P(TickScenario, BlastFromFiles,
                         testing::Values(BlastFileCase{"wait.quf", 1},
                                         BlastFileCase{"two_waiting.quf", 0}));

// ---- Doors ----

struct DoorFileCase {
    const char* team;
    int t;           // the team that plays it: 0 starts at the top, 1 at the bottom
    int new_row;
    float arrival_y;
};

class DoorFromFiles : public testing::TestWithParam<DoorFileCase> {};

TEST_P(DoorFromFiles, AWalkingLinkPassesTheOpenDoorIntoTheNextRoom) {
    const DoorFileCase& c = GetParam();
    std::vector<std::string> teams = {"idle.quf", "idle.quf"};
    teams[c.t] = c.team;
    FileMatch match("doors/doors.qmf", teams);
    const int old_row = match.link(c.t).room_row;
    int ticks = 0;
    while (match.link(c.t).room_row == old_row && ticks < 400) {
        match.tick();
        ++ticks;
    }
    ASSERT_EQ(match.link(c.t).room_row, c.new_row);
    const Link& link = match.link(c.t);
    EXPECT_EQ(link.x, -25.0f);
    // The door puts it at the arrival line; the same tick's walk step takes it one step on.
    const float step = link.speed * direction_steps[link.dir].dy;
    EXPECT_EQ(link.y, c.arrival_y + step);
    EXPECT_EQ(match.countOf(snd_link_hey), 1);
}

INSTANTIATE_TEST_SUITE_P(TickScenario, DoorFromFiles,
                         testing::Values(DoorFileCase{"walk_on.quf", 0, 1, 266},
                                         DoorFileCase{"walk_on.quf", 1, 0, -328},
                                         DoorFileCase{"navi_walk_on.quf", 0, 1, 266},
                                         DoorFileCase{"navi_walk_on.quf", 1, 0, -328}));

// ---- Commands as the team compiler hands them out ----

TEST(TickScenario, WalkWithZeroRoundsLastsOneRound) {
    FileMatch match("plain_room/plain.qmf", {"walk_zero.quf"});
    match.tick(59);
    EXPECT_EQ(match.link(0).pc, 0);
    match.tick();
    EXPECT_EQ(match.link(0).pc, 1);
}

TEST(TickScenario, AnArcherFacingLeftShootsOneArrowOfCode41) {
    FileMatch match("plain_room/plain.qmf", {"archer_left.quf"});
    match.tick(61);  // team 0 starts facing down; a right turn faces it left
    ASSERT_EQ(match.link(0).dir, Direction::left);
    EXPECT_TRUE(match.room().objects.empty());
    match.tick();
    ASSERT_EQ(match.room().objects.size(), 1u);
    EXPECT_EQ(match.room().objects[0].code, 41);
    EXPECT_EQ(match.room().objects[0].x, match.link(0).x);
    match.tick(59);
    EXPECT_EQ(match.room().objects.size(), 1u);
}

TEST(TickScenario, ABombLinkTossesOneBombWithItsSound) {
    FileMatch match("plain_room/plain.qmf", {"toss.quf"});
    match.tick(60);
    EXPECT_EQ(match.liveObjectsOf(ObjectCode::bomb), 1);
    EXPECT_EQ(match.room().objects.size(), 1u);
    EXPECT_EQ(match.countOf(snd_throw), 1);
}

TEST(TickScenario, GotoTopStartsTheFirstCommandAgainOneTickLater) {
    FileMatch match("plain_room/plain.qmf", {"goto_top.quf"});
    match.tick(61);
    ASSERT_EQ(match.link(0).pc, 1);
    match.tick();
    EXPECT_EQ(match.link(0).pc, 0);
    EXPECT_EQ(match.link(0).tick, 0);
    match.tick();
    EXPECT_EQ(match.link(0).tick, 1);
}

TEST(TickScenario, RemoveThirdInTheListPrintsTheMessageAndGoesOnWithTheFourth) {
    FileMatch match("plain_room/plain.qmf", {"remove.quf"});
    match.tick(122);
    ASSERT_EQ(match.link(0).pc, 2);
    testing::internal::CaptureStdout();
    match.tick();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unrecognized Team: 0 cmd: death 2\n");
    EXPECT_EQ(match.link(0).pc, 3);
    match.tick();
    EXPECT_EQ(match.link(0).dir, Direction::right) << "the left turn runs: down turns right";
}

}  // namespace
