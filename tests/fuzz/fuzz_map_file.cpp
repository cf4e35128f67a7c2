// Fuzzes the map-file compiler; the rooms it names come from the data folder.
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = fuzzGame();
    emptyMatch(g);
    writeInput("fuzz.qmf", data, size);
    g.config.map_file = "fuzz.qmf";
    survives([&] { g.map.compile(g.config, g.status); });
    return 0;
}
