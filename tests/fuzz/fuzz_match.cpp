// Fuzzes a whole match: the input holds a map file, a room file (room 500) and a team file,
// separated by lines of "%%". Whatever compiles is then played for a few hundred ticks, so
// that every file the compilers accept also plays without a crash.
#include <string>

#include "fuzz_game.h"

namespace {

constexpr int ticks_played = 300;

// Splits the input at the first two "\n%%\n" separators; missing parts stay empty.
void splitInput(const std::string& input, std::string parts[3]) {
    const std::string separator = "\n%%\n";
    size_t start = 0;
    for (int i = 0; i < 2; ++i) {
        const size_t at = input.find(separator, start);
        if (at == std::string::npos) {
            parts[i] = input.substr(start);
            return;
        }
        parts[i] = input.substr(start, at - start);
        start = at + separator.size();
    }
    parts[2] = input.substr(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = fuzzGame();
    std::string parts[3];
    splitInput(std::string(reinterpret_cast<const char*>(data), size), parts);
    writeInput("fuzz.qmf", reinterpret_cast<const uint8_t*>(parts[0].data()), parts[0].size());
    writeInput("room500.qrf", reinterpret_cast<const uint8_t*>(parts[1].data()), parts[1].size());
    writeInput("fuzz.quf", reinterpret_cast<const uint8_t*>(parts[2].data()), parts[2].size());
    g.config.map_file = "fuzz.qmf";
    g.config.team_files[0] = "fuzz.quf";
    if (!survives([&] { g.reset(); })) {
        return 0;
    }
    g.status.state = GameState::playing;
    for (int tick = 0; tick < ticks_played && g.status.state == GameState::playing; ++tick) {
        g.map.update();
        g.updateTeams();
    }
    return 0;
}
