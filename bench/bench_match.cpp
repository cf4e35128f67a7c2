// The simulation without a window: one tick of the default match (sampled over the whole
// match), the tick as the number of links and rooms grows (up to the first ticks of a crowd of
// 10 000 links a team), the tick of 100 archers a team shooting beside that of 100 regular
// links a team attacking, a tick of gotos among thousands of labels, Game::init on the default
// files, and the compile of a team file of 65536 commands with and without labels.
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

// A team of links_per_team regulars whose every link runs one goto a tick among label_count
// labels: the goto's label stands first of them, or last.
std::string gotoAmongLabelsTeam(int links_per_team, int label_count, bool label_last) {
    std::string text;
    for (int id = 1; id <= links_per_team; ++id) {
        text += "select l" + std::to_string(id) + " regular\n";
    }
    const std::string target = "x" + std::to_string(label_last ? label_count - 1 : 0);
    text += label_last ? "goto " + target + "\n" : target + ": goto " + target + "\n";
    for (int k = label_last ? 0 : 1; k < label_count - (label_last ? 1 : 0); ++k) {
        text += "x" + std::to_string(k) + ": wait l1\n";
    }
    return label_last ? text + target + ": goto " + target + "\n" : text;
}

constexpr int goto_links_per_team = 100;
constexpr int goto_label_count = 20001;

// One tick of four teams of 100 links that each run a goto every tick, to the first (0) or the
// last (1) of 20 001 labels.
void BM_TickGotoAmong20001Labels(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("labels.quf",
              gotoAmongLabelsTeam(goto_links_per_team, goto_label_count, state.range(0) == 1));
    MatchRunner match(dir.path(), {"labels.quf", "labels.quf", "labels.quf", "labels.quf"});
    match.tick();  // every link reaches the goto it then runs at every tick
    tickMatch(state, match);
}
BENCHMARK(BM_TickGotoAmong20001Labels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// A team file of one link and command_count waits, each with its own label when labelled.
std::string longTeamFile(int command_count, bool labelled) {
    std::string text = "select l1 regular\n";
    for (int k = 0; k < command_count; ++k) {
        text += (labelled ? "c" + std::to_string(k) + ": " : std::string()) + "wait l1\n";
    }
    return text;
}

constexpr int long_file_commands = 65536;

// Game::init with the first team file one of 65536 commands, without labels (0) or each with
// its own label (1); the other files are the default ones, as in BM_InitDefaultFiles.
void BM_InitWithTeamFileOf65536Commands(benchmark::State& state) {
    TempDir dir;
    dir.copyGameDir();
    dir.write("long.quf", longTeamFile(long_file_commands, state.range(0) == 1));
    MatchRunner match(dir.path(), {"long.quf"});
    for (auto _ : state) {
        match.game().reset();
    }
}
BENCHMARK(BM_InitWithTeamFileOf65536Commands)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
