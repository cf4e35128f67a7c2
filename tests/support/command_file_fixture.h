// Helpers for the tests of the team-file and enemy-file compilers: a working directory with a
// minimal valid map, room, default team and enemy files; a team file compiled in-process in
// such a directory; and the texts the program prints around a rejected command file.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

// What the one-room map of the minimal folder prints at every debug level before any team
// file is read.
inline const std::string minimal_map_output = "linebuf_tok is 1-xx\n";

// A working directory holding the minimal folder: default.qmf (one room), room001.qrf,
// default.quf (one waiting link) and the three enemy files (each a single wait).
class CommandFileDir : public TempDir {
public:
    CommandFileDir() { copy(fixturesDir() + "/minimal", "."); }
};

// The same line written count times: the long command files of the list-length tests.
inline std::string repeatedLine(const std::string& line, std::size_t count) {
    std::string text;
    text.reserve(line.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += line;
    return text;
}

// count lines "cK: " + line, K from 0: as many commands, each with its own label.
inline std::string ownLabels(const std::string& line, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += "c" + std::to_string(k) + ": " + line;
    return text;
}

// The last lines of a run that ended on a command file: what errorExit writes.
inline std::string exitMessage(const std::string& path, int code) {
    const char* message = code == 21 ? " player file not found\n" : " player file is invalid\n";
    return "\nError: " + path + message + "quillmarsh exited with error code " +
           std::to_string(code) + "\n";
}

// Compiles t.quf as team 0 in-process in the minimal folder (the other three teams are its
// default team) and hands out the team.
class CompiledTeamFile : public testing::Test {
protected:
    Team& compile(const std::string& content) {
        dir_.write("t.quf", content);
        game_.reset();
        game_ = std::make_unique<InProcessGame>(dir_.path(), std::vector<std::string>{"t.quf"});
        (*game_)->compileTeamFiles();
        return game_->team(0);
    }

    CommandFileDir dir_;
    std::unique_ptr<InProcessGame> game_;
};
