// Helpers for the map-file and room-file compiler tests: room files written from a grid of
// tokens, a working directory switched for one in-process compile, and a game object whose
// map is compiled there.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

// A cell given by (row, column).
using Cell = std::pair<int, int>;

// A room file of the given size: every cell holds "7" unless cells says otherwise.
inline std::string roomFile(const std::map<Cell, std::string>& cells = {}, int width = 13,
                            int height = 13) {
    std::string text = ".size " + std::to_string(width) + " " + std::to_string(height) + "\n";
    text += ".tiles\n";
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const auto found = cells.find({r, c});
            text += c == 0 ? "" : " ";
            text += found != cells.end() ? found->second : "7";
        }
        text += "\n";
    }
    return text;
}

// One row of width tokens "7", joined by blanks.
inline std::string plainRow(int width = 13) {
    std::string row = "7";
    for (int c = 1; c < width; ++c) row += " 7";
    return row;
}

// Runs the enclosed code in another working directory and goes back afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& dir)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A game object built from a command line (without the program name), installed as game.
class CompileGame {
public:
    explicit CompileGame(std::vector<std::string> args) : args_(std::move(args)) {
        args_.insert(args_.begin(), "quillmarsh");
        for (std::string& arg : args_) argv_.push_back(arg.data());
        argv_.push_back(nullptr);
        object_ = std::make_unique<Game>(static_cast<int>(args_.size()), argv_.data());
        game = object_.get();
    }
    ~CompileGame() { game = nullptr; }
    CompileGame(const CompileGame&) = delete;
    CompileGame& operator=(const CompileGame&) = delete;

    Game* operator->() { return object_.get(); }

    // Compiles the map named on the command line in dir.
    void compileMapIn(const std::string& dir) {
        const WorkingDirectory in(dir);
        object_->map.compile(object_->config, object_->status);
    }

private:
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<Game> object_;
};
