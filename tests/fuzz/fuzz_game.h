// Shared set-up of the fuzz targets: one game object in a private working directory that
// holds the game's data folder, and a process end that returns control to the harness, so
// that a rejected file is a normal outcome and the fuzzer goes on with the next input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"

// Thrown in place of ending the process when errorExit is called.
struct ProcessEnded {
    int status;
};

// The game object of this fuzz run, made on first use (the working directory is then a fresh
// temporary folder holding a copy of the data folder).
Game& fuzzGame();

// Writes the bytes as a file of the working directory.
void writeInput(const std::string& path, const uint8_t* data, size_t size);

// Empties what the compilers fill: team lists, enemy scripts, the map.
void emptyMatch(Game& g);

// Runs step; true when it returned, false when the input was rejected through errorExit.
template <class Step>
bool survives(Step&& step) {
    try {
        step();
        return true;
    } catch (const ProcessEnded&) {
        return false;
    }
}
