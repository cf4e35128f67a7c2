// Helpers for the map-file and room-file compiler tests: room files written from a grid of
// tokens.
#pragma once

#include <map>
#include <string>
#include <utility>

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
