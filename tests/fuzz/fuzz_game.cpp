/*
 * Sets up the single game object that the fuzz targets share. On its first call, fuzzGame runs
 * makeGame, which makes a temporary directory holding a copy of the data folder and switches into
 * it. It also routes errorExit to a ProcessEnded throw so that survives can catch it. writeInput
 * and emptyMatch then work in that directory and on that game.
 */
#include "fuzz_game.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error_exit.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwProcessEnded(int status) { throw ProcessEnded{status}; }

Game* makeGame() {
    std::string pattern = (fs::temp_directory_path() / "quillmarsh-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    fs::copy(QM_DATA_DIR, pattern, fs::copy_options::recursive);
    fs::current_path(pattern);
    // The last argument 0 keeps any ALSOFT_DRIVERS value already set. Otherwise OpenAL Soft uses
    // its null driver, so no sound device is needed.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setProcessEnd(throwProcessEnded);
    // These are static so the argv pointers passed to Game stay valid after makeGame returns.
    static std::vector<std::string> args = {"quillmarsh", "default.quf"};
    static std::vector<char*> argv = {args[0].data(), args[1].data(), nullptr};
    Game* created = new Game(2, argv.data());
    game = created;
    return created;
}

}  // namespace

Game& fuzzGame() {
    // A function-local static, so the directory and game are made once; later inputs reuse them.
    static Game* the_game = makeGame();
    return *the_game;
}

void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + path);
    }
    // An empty input still leaves an empty file behind.
    if (size > 0) {
        std::fwrite(data, 1, size, file);
    }
    std::fclose(file);
}

void emptyMatch(Game& g) {
    for (Team& team : g.teams) {
        team.commands.clear();
        team.links.clear();
    }
    g.enemy_scripts.clear();
    g.map.clear();
}
