// The simulation without a window: one tick of the default match (sampled over the whole
// match), the tick as the number of links and rooms grows (up to the first ticks of a crowd of
// 10 000 links a team), the tick of 100 archers a team shooting beside that of 100 regular
// links a team attacking, and Game::init on the default files.
#include <benchmark/benchmark.h>

#include <string>

#include "support/match_runner.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// A team file with links_per_team links of the four fighting kinds and a scout, all running
// the same walking, fighting and collecting loop.
std::string manyLinksTeam(int links_per_team) {
    static const char* const kinds[] = {"regular", "archer", "heavy", "bomb", "navi"};
    std::string text;
    for (int id = 1; id <= links_per_team; ++id) {
        text += "select l" + std::to_string(id) + " " + kinds[(id - 1) % 5] + "\n";
    }
    for (int id = 1; id <= links_per_team; ++id) {
        const std::string l = " l" + std::to_string(id);
        text += (id == 1 ? "top: " : "") + std::string("if hit, attack") + l + "\n";
        text += "if blocked, left" + l + "\n";
        text += "walk" + l + " 2\n";
    }
    return text + "goto top\n";
}

// A team file with links_per_team links of one kind that attack without end: an archer's
// attack is a shot, so archers fill their room with arrows. Every link's list starts with one
// step (the first link's false condition, the placeholder of its label for the others), so
// all the links of a team attack in the same ticks and a team's arrows fly as one volley.
std::string oneKindTeam(const char* kind, int links_per_team) {
    std::string text;
    for (int id = 1; id <= links_per_team; ++id) {
        text += "select l" + std::to_string(id) + " " + kind + "\n";
    }
    text += "top: if never, wait l1\n";
    for (int id = 1; id <= links_per_team; ++id) {
        text += "attack l" + std::to_string(id) + "\n";
    }
    return text + "goto top\n";
}

// A square map of size by size rooms made of the default room files.
std::string bigMap(int size) {
    std::string text = ".size " + std::to_string(size) + " " + std::to_string(size) +
                       "\n.budget 1000\n.rooms\n";
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            text += (col == 0 ? "" : " ") + std::to_string(1 + (row + col) % 4) + "-xx";
        }
        text += "\n";
    }
    return text;
}

// Steps the match one tick per iteration; at time over the match starts again untimed.
void tickMatch(benchmark::State& state, MatchRunner& match) {
    for (auto _ : state) {
        match.tick();
        if (match.game().status.state == GameState::time_over) {
            state.PauseTiming();
            match.game().reset();
            state.ResumeTiming();
        }
    }
}

void BM_DefaultMatchTick(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    MatchRunner match(dir.path(), {"default.quf"});
    tickMatch(state, match);
}
BENCHMARK(BM_DefaultMatchTick);

void BM_TickWithLinksPerTeam(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("many.quf", manyLinksTeam(static_cast<int>(state.range(0))));
    MatchRunner match(dir.path(), {"many.quf", "many.quf", "many.quf", "many.quf"});
    tickMatch(state, match);
}
BENCHMARK(BM_TickWithLinksPerTeam)->Arg(10)->Arg(50)->Arg(100);

// The first 600 ticks of a match of 10 000 links a team, one tick an iteration: every link of
// a team starts on one spot, so each turn meets thousands of links in its own room.
constexpr int crowd_links_per_team = 10000;
constexpr int crowd_ticks = 600;

void BM_FirstTicksWithTenThousandLinksATeam(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("crowd.quf", manyLinksTeam(crowd_links_per_team));
    MatchRunner match(dir.path(), {"crowd.quf", "crowd.quf", "crowd.quf", "crowd.quf"});
    tickMatch(state, match);
}
BENCHMARK(BM_FirstTicksWithTenThousandLinksATeam)
    ->Iterations(crowd_ticks)
    ->Unit(benchmark::kMillisecond);

// Four teams of 100 links of one kind on the default map, every link attacking every turn: the
// first 600 ticks, one tick an iteration, so that both kinds are timed over the same ticks of
// their matches (nearly ten volleys of arrows).
constexpr int attackers_per_team = 100;
constexpr int attacker_ticks = 600;

void BM_TickWithAttackersPerTeam(benchmark::State& state, const char* kind) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("attackers.quf", oneKindTeam(kind, attackers_per_team));
    MatchRunner match(dir.path(),
                      {"attackers.quf", "attackers.quf", "attackers.quf", "attackers.quf"});
    tickMatch(state, match);
}
BENCHMARK_CAPTURE(BM_TickWithAttackersPerTeam, archers_shooting, "archer")
    ->Iterations(attacker_ticks)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TickWithAttackersPerTeam, regulars_attacking, "regular")
    ->Iterations(attacker_ticks)
    ->Unit(benchmark::kMicrosecond);

void BM_TickOnTenByTenMap(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("big.qmf", bigMap(10));
    MatchRunner match(dir.path(), {"-M", "big.qmf", "default.quf"});
    tickMatch(state, match);
}
BENCHMARK(BM_TickOnTenByTenMap);

// Every compiler on the default files: map, rooms, four team files, three enemy files.
void BM_InitDefaultFiles(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    MatchRunner match(dir.path(), {"default.quf"});
    for (auto _ : state) {
        match.game().reset();
    }
}
BENCHMARK(BM_InitDefaultFiles);

}  // namespace
