// Helpers for the tests of the team-file and enemy-file compilers: a working directory with a
// minimal valid map, room, default team and enemy files; a game object compiled in-process in
// such a directory; and the texts the program prints around a rejected command file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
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

// The last lines of a run that ended on a command file: what errorExit writes.
inline std::string exitMessage(const std::string& path, int code) {
    const char* message = code == 21 ? " player file not found\n" : " player file is invalid\n";
    return "\nError: " + path + message + "quillmarsh exited with error code " +
           std::to_string(code) + "\n";
}

// A game object made from a command line and compiled in-process inside a directory; the
// test's own working directory and the global game pointer come back when it goes.
class InProcessGame {
public:
    InProcessGame(const std::string& dir, std::vector<std::string> args)
        : previous_dir_(std::filesystem::current_path()), args_(std::move(args)) {
        std::filesystem::current_path(dir);
        args_.insert(args_.begin(), "quillmarsh");
        for (std::string& arg : args_) argv_.push_back(arg.data());
        argv_.push_back(nullptr);
        object_ = std::make_unique<Game>(static_cast<int>(args_.size()), argv_.data());
        game = object_.get();
    }
    ~InProcessGame() {
        game = nullptr;
        object_.reset();
        std::filesystem::current_path(previous_dir_);
    }
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    Game& operator*() { return *object_; }
    Game* operator->() { return object_.get(); }

private:
    std::filesystem::path previous_dir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<Game> object_;
};
