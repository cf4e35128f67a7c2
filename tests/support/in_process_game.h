// The one way a test builds a game object in its own process: made from a command line,
// installed as the global game, optionally living in a working directory of fixture files,
// and taken down again (global cleared, directory restored) when it goes. Beside it the pieces
// the tests add to such an object: team ticks that record the sounds they started, a fake
// sprite sheet whose drawn quads tell their frame, and sound buffers of silence.
//
// A new in-process test starts here: TickScene, WorldScenario, TestGame, MatchRunner and the
// compiler fixtures are all built on InProcessGame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"

// Runs the enclosed code in another working directory and goes back afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& dir);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

class InProcessGame {
public:
    // A game object made from args (the program name is put in front) in the test's own
    // working directory, installed as the global game.
    explicit InProcessGame(std::vector<std::string> args = {"team.quf"});
    // The same, made in dir, which stays the working directory for the object's life.
    InProcessGame(const std::string& dir, std::vector<std::string> args);
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    Game& g() { return *object_; }
    const Game& g() const { return *object_; }
    Game& operator*() { return *object_; }
    const Game& operator*() const { return *object_; }
    Game* operator->() { return object_.get(); }
    const Game* operator->() const { return object_.get(); }

    // Gives the game a map of columns by rows rooms, each a copy of every.
    void fillMap(int columns, int rows, const Room& every);

    Room& room(int col = 0, int row = 0) { return object_->map.rooms[row][col]; }
    Team& team(int t) { return object_->teams[t]; }
    Link& link(int t, int index = 0) { return object_->teams[t].links[index]; }

    // Team ticks (Game::updateTeams), each recording the sounds it started.
    void tick(int count = 1);
    // The sounds started during the recorded ticks so far, in order.
    std::vector<uint16_t> sounds() const;
    // The ticks (counted from 1) in which the sound started.
    std::vector<int> ticksOf(uint16_t sound) const;
    int countOf(uint16_t sound) const;

private:
    void make();  // the object from args_, installed as the global game

    std::optional<WorkingDirectory> dir_;  // left after the object is gone
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<Game> object_;
    std::vector<std::vector<uint16_t>> tick_sounds_;
};

// The slots of the sounds the ring of voices started from voice first up to its next voice.
std::vector<uint16_t> soundsStarted(const Game& g, uint16_t first);

// Gives every sound buffer a minute of silence, so that a voice once started stays busy for
// the whole test.
void silenceEverySound(Game& g);

// The fake sprite sheet: every slot gets one frame table in which frame f lies at x 4f to
// 4f + 2, y 1 to 3 of a 1024 × 4 sheet, so that the texture corners of a drawn quad tell
// which frame it shows (u0 × 256 = f); slot s has the OpenGL texture name 100 + s.
constexpr uint32_t fake_sheet_width = 1024;
constexpr uint32_t fake_sheet_height = 4;
constexpr int fake_frame_count = 140;  // as many as the longest of the game's tables
constexpr uint32_t fake_texture_base = 100;

const FrameRect* fakeFrames();
void giveFakeSheets(Game& g);

// The texture corners of frame f on the fake sheet.
struct FakeCorners {
    double u0, v0, u1, v1;
};
FakeCorners fakeCorners(int frame);
// The frame whose left edge lies at texture coordinate u of the fake sheet.
int fakeFrameAt(double u);
