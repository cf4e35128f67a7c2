// Writes the game's sounds: every file of sound_files, synthesised by its slot's recipe, into
// the folder given on the command line (the build passes the game's audio folder). A file that
// serves two slots is written once. The same bytes come out on every run.
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "scripts/assets.h"
#include "sounds/recipes.h"

namespace {

// The Vorbis writer numbers its stream with the standard random generator; a fixed seed
// before each file keeps every file the same from run to run.
constexpr unsigned stream_seed = 1;

std::string fileName(const char* path) {
    const std::string text = path;
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

bool writeSound(const std::string& path, const synth::Signal& signal) {
    const std::vector<int16_t> pcm = synth::toPcm(signal);
    std::srand(stream_seed);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, synth::sample_rate, 1)) return false;
    file.write(pcm.data(), pcm.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <output folder>\n");
        return 1;
    }
    sf::err().rdbuf(nullptr);
    const std::string folder = argv[1];
    std::set<std::string> written;
    for (int slot = 0; slot < SoundId::count; ++slot) {
        const std::string name = fileName(sound_files[slot]);
        if (!written.insert(name).second) continue;
        if (synth::sound_recipes[slot] == nullptr) {
            std::fprintf(stderr, "gen_sounds: no recipe for slot %d (%s)\n", slot, name.c_str());
            return 1;
        }
        const std::string path = folder + "/" + name;
        if (!writeSound(path, synth::sound_recipes[slot]())) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
