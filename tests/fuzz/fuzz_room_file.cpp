// Fuzzes the room-file compiler: the first byte chooses reflect and flip, the rest is the file.
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = fuzzGame();
    emptyMatch(g);
    const uint8_t mirrors = size > 0 ? data[0] : 0;
    writeInput("room500.qrf", size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    Room room;
    survives([&] { room.compile(500, (mirrors & 1) != 0, (mirrors & 2) != 0); });
    return 0;
}
