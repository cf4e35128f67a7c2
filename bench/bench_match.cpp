// The simulation without a window: one tick of the default match (sampled over the whole
// match), the tick as the number of links and rooms grows (up to the first ticks of a crowd of
// 10 000 links a team), and Game::init on the default files.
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
