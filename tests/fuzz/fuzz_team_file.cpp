// Fuzzes the team-file compiler: the input is a team file, compiled for all four teams.
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = fuzzGame();
    emptyMatch(g);
    g.map.width = 3;
    g.map.height = 3;
    writeInput("fuzz.quf", data, size);
    for (std::string& file : g.config.team_files) file = "fuzz.quf";
    survives([&] { g.compileTeamFiles(); });
    return 0;
}
