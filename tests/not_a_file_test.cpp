// Paths that name something other than a regular file: a directory, a FIFO or a device (a
// link to /dev/zero) where the game expects a team, enemy, map, room, sound or sprite file.
// Each counts as a file that cannot be opened, so the run ends at once exactly as it does when
// the file is missing: with the not-found exit of its kind and its usual message. Each run has
// a short timeout, so a FIFO that blocks the open or a device read for ever fails the test
// instead of hanging it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

namespace fs = std::filesystem;

constexpr int run_timeout_seconds = 30;

enum class NotAFile { directory, fifo, device };

const char* kindName(NotAFile kind) {
    switch (kind) {
    case NotAFile::directory: return "directory";
    case NotAFile::fifo: return "fifo";
    case NotAFile::device: return "device";
    }
    return "";
}

// Puts a thing of the kind at the relative path, in place of whatever stood there.
void placeNotAFile(const TempDir& dir, const std::string& relative, NotAFile kind) {
    const fs::path path = fs::path(dir.path()) / relative;
    fs::remove(path);
    fs::create_directories(path.parent_path());
    switch (kind) {
    case NotAFile::directory: fs::create_directory(path); break;
    case NotAFile::fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case NotAFile::device: fs::create_symlink("/dev/zero", path); break;
    }
}

void expectSameRun(const RunResult& run, const RunResult& missing) {
    EXPECT_EQ(run.status, missing.status);
    EXPECT_EQ(run.out, missing.out);
    EXPECT_EQ(run.err, missing.err);
}

std::string notFound(const std::string& message, int code) {
    return "\n" + message + "\nquillmarsh exited with error code " + std::to_string(code) + "\n";
}

// One path of the game that is read without a display.
struct ReadFile {
    const char* name;
    std::vector<std::string> args;  // the command line
    std::string path;               // the thing put there, relative to the working directory
    std::vector<std::string> also_removed;  // so that no second place holds the file
    int status;
    std::string err;
};

const std::vector<ReadFile> read_files = {
    {"team_file", {"-D", "2", "t.quf"}, "t.quf", {}, 21,
     notFound("Error: t.quf player file not found", 21)},
    {"enemy_file", {"-D", "2", "default.quf"}, "scripts/enemies/red_skel_commands.qef", {}, 21,
     notFound("Error: scripts/enemies/red_skel_commands.qef player file not found", 21)},
    {"map_file", {"-D", "2", "-M", "m.qmf", "default.quf"}, "m.qmf", {}, 22,
     notFound("Error: m.qmf map file not found", 22)},
    {"map_file_in_the_maps_folder", {"-D", "2", "-M", "m.qmf", "default.quf"},
     "scripts/maps/m.qmf", {}, 22, notFound("Error: m.qmf map file not found", 22)},
    {"room_file", {"-D", "2", "default.quf"}, "scripts/rooms/room001.qrf", {}, 23,
     notFound("Error: room001.qrf room file not found", 23)},
    {"sound_file", {"-D", "4", "default.quf"}, "audio/getRupee.ogg", {}, 10,
     notFound("Error: audio problem in audio/getRupee.ogg", 10)},
};

struct ReadCase {
    ReadFile file;
    NotAFile kind;
};

std::vector<ReadCase> readCases() {
    std::vector<ReadCase> cases;
    for (const ReadFile& file : read_files) {
        for (NotAFile kind : {NotAFile::directory, NotAFile::fifo, NotAFile::device}) {
            cases.push_back({file, kind});
        }
    }
    return cases;
}

class NotAFileAt : public testing::TestWithParam<ReadCase> {};

TEST_P(NotAFileAt, EndsAsIfTheFileWereMissing) {
    const ReadCase& c = GetParam();
    TempDir missing_dir;
    missing_dir.copyGameDir();
    missing_dir.remove(c.file.path);
    const RunResult missing =
        runGame(c.file.args, missing_dir.path(), {"DISPLAY"}, run_timeout_seconds);
    EXPECT_EQ(missing.status, c.file.status);
    EXPECT_EQ(missing.err, c.file.err);

    TempDir dir;
    dir.copyGameDir();
    placeNotAFile(dir, c.file.path, c.kind);
    const RunResult run = runGame(c.file.args, dir.path(), {"DISPLAY"}, run_timeout_seconds);
    expectSameRun(run, missing);
}

INSTANTIATE_TEST_SUITE_P(
    Start, NotAFileAt, testing::ValuesIn(readCases()),
    [](const testing::TestParamInfo<ReadCase>& row) {
        return std::string(row.param.file.name) + "_" + kindName(row.param.kind);
    });

// The map and the rooms have a second place: what is not a file in the first is passed over
// with the usual message, and the file in the second is read.
TEST(NotAFile, InTheWorkingDirectoryTheMapIsLookedUpInTheMapsFolder) {
    TempDir dir;
    dir.copyGameDir();
    dir.copy(dir.path() + "/default.qmf", "scripts/maps/m.qmf");
    placeNotAFile(dir, "m.qmf", NotAFile::fifo);
    const RunResult run = runGame({"-D", "2", "-M", "m.qmf", "default.quf"}, dir.path(),
                                  {"DISPLAY"}, run_timeout_seconds);
    EXPECT_EQ(run.status, 11) << run.err;  // everything read; no display to open
    EXPECT_EQ(run.out.rfind("Compiling map file m.qmf\n"
                            "Map file m.qmf not found in root directory, checking scripts/maps/\n",
                            0),
              0u)
        << run.out;
}

TEST(NotAFile, InTheWorkingDirectoryARoomIsLookedUpInTheRoomsFolder) {
    TempDir dir;
    dir.copyGameDir();
    placeNotAFile(dir, "room001.qrf", NotAFile::directory);
    TempDir plain;
    plain.copyGameDir();
    const RunResult run = runGame({"-D", "2", "default.quf"}, dir.path(), {"DISPLAY"},
                                  run_timeout_seconds);
    const RunResult expected = runGame({"-D", "2", "default.quf"}, plain.path(), {"DISPLAY"},
                                       run_timeout_seconds);
    EXPECT_EQ(expected.status, 11);
    expectSameRun(run, expected);
}

TEST(NotAFile, ALinkToARegularFileIsAFile) {
    TempDir dir;
    dir.copyGameDir();
    fs::create_symlink(fs::path(dir.path()) / "default.quf", fs::path(dir.path()) / "t.quf");
    const RunResult run =
        runGame({"-D", "2", "t.quf"}, dir.path(), {"DISPLAY"}, run_timeout_seconds);
    EXPECT_EQ(run.status, 11) << run.err;
    EXPECT_NE(run.out.find("Compiling team file t.quf\n\n\nCompiling team file default.quf"),
              std::string::npos);
}

// Sprite sheets load after the window opens, so these runs need a display.
class NotAFileAtASpritePath : public testing::TestWithParam<NotAFile> {};

TEST_P(NotAFileAtASpritePath, EndsWithExit20AndItsPath) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    placeNotAFile(dir, "sprites/enemies.png", GetParam());
    const RunResult run =
        runGame({"default.quf"}, dir.path(), {display.envEntry()}, run_timeout_seconds);
    EXPECT_EQ(run.status, 20);
    EXPECT_EQ(run.err, notFound("Error: sprites/enemies.png texture file not found", 20));
}

INSTANTIATE_TEST_SUITE_P(Start, NotAFileAtASpritePath,
                         testing::Values(NotAFile::directory, NotAFile::fifo, NotAFile::device),
                         [](const testing::TestParamInfo<NotAFile>& row) {
                             return std::string(kindName(row.param));
                         });

}  // namespace
