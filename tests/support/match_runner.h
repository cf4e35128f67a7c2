// Plays a match in the test process without a window: the game object is made from a command
// line in a given working directory, initialised, and stepped tick by tick exactly as the main
// loop steps it in the fast state (map update, then team tick).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"

class MatchRunner {
public:
    // Makes the game object from args (after the program name) with dir as working directory,
    // and runs its init. The previous working directory is restored on destruction.
    MatchRunner(const std::string& dir, const std::vector<std::string>& args);
    ~MatchRunner();
    MatchRunner(const MatchRunner&) = delete;
    MatchRunner& operator=(const MatchRunner&) = delete;

    Game& game() { return *game_; }
    // One tick of play: Map::update, then Game::updateTeams.
    void tick();
    // Ticks until the clock has run out or count ticks were played; returns the ticks played.
    int play(int count);

private:
    std::string previous_dir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<Game> game_;
};

// A digest of what a match has come to: scores, link counts, every link's state and position,
// every room's objects and enemies, and the clock.
uint64_t matchDigest(const Game& g);
