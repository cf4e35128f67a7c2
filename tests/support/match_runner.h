// Plays a match in the test process without a window: the game object is made from a command
// line in a given working directory, initialised, and stepped tick by tick exactly as the main
// loop steps it in the fast state (map update, then team tick).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "support/in_process_game.h"

class MatchRunner {
public:
    // Makes the game object from args (after the program name) with dir as working directory,
    // and runs its init. The previous working directory is restored on destruction.
    MatchRunner(const std::string& dir, const std::vector<std::string>& args);

    Game& game() { return *match_; }
    // One tick of play: Map::update, then Game::updateTeams.
    void tick();
    // Ticks until the clock has run out or count ticks were played; returns the ticks played.
    int play(int count);

private:
    InProcessGame match_;
};

// A digest of what a match has come to: scores, link counts, every link's state and position,
// every room's objects and enemies, and the clock.
uint64_t matchDigest(const Game& g);
