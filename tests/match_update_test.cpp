// The default match played in the test process without drawing, as the fast state does: the
// map update with every room's objects and enemies and the team tick, tick after tick until
// time is over, checking that every enemy stays on its script and that the match repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "support/match_runner.h"
#include "support/run_program.h"

namespace {

constexpr int match_ticks = 18000;  // the default five minutes

// The default match of the prepared working directory, started in the fast state.
class MatchRun : public MatchRunner {
public:
    MatchRun() : MatchRunner(gameDir(), {"default.quf"}) { game().status.state = GameState::fast; }
};

// Folds what the rooms hold into one number, so two runs can be compared.
uint64_t roomDigest() {
    uint64_t digest = 1469598103934665603ull;
    const auto mix = [&digest](double value) {
        digest = (digest ^ uint64_t(int64_t(value * 1024))) * 1099511628211ull;
    };
    for (const std::vector<Room>& row : game->map.rooms) {
        for (const Room& room : row) {
            mix(double(room.objects.size()));
            for (const RoomObject& object : room.objects) {
                mix(object.x);
                mix(object.y);
                mix(object.frame + 1000.0 * object.alive);
            }
            for (const Enemy& enemy : room.enemies) {
                mix(enemy.x);
                mix(enemy.y);
                mix(enemy.health);
                mix(enemy.script_pc * 100.0 + enemy.script_tick);
            }
        }
    }
    for (const Team& team : game->teams) mix(team.score);
    return digest;
}

// Plays the match to its end; fails when an enemy leaves its script.
uint64_t playToTimeOver(int& ticks) {
    ticks = 0;
    while (game->status.state == GameState::fast && ticks < match_ticks + 10) {
        game->map.update();
        game->updateTeams();
        ++ticks;
        for (const std::vector<Room>& row : game->map.rooms) {
            for (const Room& room : row) {
                for (const Enemy& enemy : room.enemies) {
                    const size_t size = game->enemy_scripts[enemy.type].size();
                    EXPECT_LT(enemy.script_pc, size == 0 ? 1 : size) << "at tick " << ticks;
                    if (enemy.script_pc >= (size == 0 ? 1 : size)) return 0;
                }
            }
        }
    }
    return roomDigest();
}

TEST(Match, TheDefaultMatchRunsWithoutDrawingUntilTimeIsOver) {
    MatchRun run;
    int ticks = 0;
    playToTimeOver(ticks);
    EXPECT_EQ(game->status.state, GameState::time_over);
    EXPECT_EQ(ticks, match_ticks);
}

TEST(Match, TheSameFilesPlayTheSameMatch) {
    int ticks = 0;
    uint64_t first = 0;
    {
        MatchRun run;
        first = playToTimeOver(ticks);
    }
    MatchRun again;
    EXPECT_EQ(playToTimeOver(ticks), first);
}

}  // namespace
