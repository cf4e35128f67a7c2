// Fuzzes the enemy-file compiler: the input is the command file of all three enemy kinds.
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = fuzzGame();
    emptyMatch(g);
    g.enemy_scripts.resize(team_count);
    writeInput("fuzz.qef", data, size);
    for (std::string& file : g.config.enemy_files) file = "fuzz.qef";
    survives([&] { g.compileEnemyFiles(); });
    return 0;
}
