// The settings, all from the command line: the record, its parse, the help text and the
// configuration print.
#pragma once

#include <cstdint>
#include <string>

// One command file per enemy kind, in EnemyType order; the enemy-file compiler holds the two
// counts equal.
constexpr int enemy_file_count = 3;

// The enemy command files' fixed paths, index = EnemyType.
extern const char* const enemy_command_files[];

struct Configuration {
    int32_t debug_level = 0;
    uint16_t screen_width = 1920;   // pixels; the window set-up may substitute the best mode
    uint16_t screen_height = 1080;
    uint8_t bits_per_pixel = 32;    // no option
    std::string team_files[4];      // index = team number
    std::string map_file;
    std::string enemy_files[enemy_file_count];  // no option: copies of enemy_command_files
};

// Parses argv into config. Returns only with a complete configuration; ends the process on a
// usage error (1), an allocation failure (60) or after the help text (0).
void parseCommandLine(int argc, char** argv, Configuration& config);

// Prints the help text to standard output and ends the process with status 0.
[[noreturn]] void printUsage();
