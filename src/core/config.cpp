// The command-line parse, the help text and the configuration print.
#include "core/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/error_exit.h"
#include "core/game.h"

// Default command file of each enemy kind, copied into the configuration by setDefaults; the
// static_assert below keeps this list the same length as enemy_file_count.
const char* const enemy_command_files[] = {
    "scripts/enemies/blue_skel_commands.qef",
    "scripts/enemies/red_skel_commands.qef",
    "scripts/enemies/green_eyegore_commands.qef",
};
static_assert(sizeof enemy_command_files / sizeof enemy_command_files[0] == enemy_file_count,
              "one command file per enemy kind");

namespace {

// The option walk counts with a signed 8-bit counter, so at most this many arguments may
// stand before the team files.
constexpr int max_option_arguments = 126;

bool beginsWithDash(const char* arg) { return arg[0] == '-'; }

bool beginsWith(const char* arg, const char* word) {
    // A prefix match: an argument counts as the word when it begins with it, so "--widthx" names
    // the width option and "-hx" passes the help test.
    return std::strncmp(arg, word, std::strlen(word)) == 0;
}

[[noreturn]] void usageError() { errorExit(ErrorCode::usage); }

// How many of the trailing arguments are team files: 1 or 4.
int countTeamFiles(int count, char** args) {
    // A lone argument is the one team file.
    if (count == 1) {
        return 1;
    }
    // When either of the two arguments before the last is an option, the last is the only team
    // file; e.g. in "-D 3 t.quf", "-D" stands two before the last, so the count is 1.
    const bool before_last = beginsWithDash(args[count - 2]);
    const bool two_before_last = count >= 3 && beginsWithDash(args[count - 3]);
    if (before_last || two_before_last) {
        return 1;
    }
    // Otherwise the last four arguments must all lack a dash; e.g. "-D 3 a b" fails here because
    // "-D" is fourth from the end.
    if (count < 4 || beginsWithDash(args[count - 4])) {
        usageError();
    }
    return 4;
}

enum class Option { width, height, debug, map, help };

// The option an argument names, by its long or its short spelling.
Option identifyOption(const char* arg) {
    // An option is a dash and at least one more character; a bare "-", or a value where an option
    // should stand, is a usage error.
    if (!beginsWithDash(arg) || arg[1] == '\0') {
        usageError();
    }
    if (arg[1] == '-') {
        if (beginsWith(arg, "--height")) return Option::height;
        if (beginsWith(arg, "--width")) return Option::width;
        if (beginsWith(arg, "--debug")) return Option::debug;
        if (beginsWith(arg, "--map")) return Option::map;
        if (beginsWith(arg, "--help")) return Option::help;
        usageError();
    }
    // A short option is exactly one letter after the dash.
    if (arg[2] != '\0') {
        usageError();
    }
    switch (arg[1]) {
    case 'D': return Option::debug;
    case 'H': return Option::height;
    case 'M': return Option::map;
    case 'W': return Option::width;
    case 'h': return Option::help;
    default: usageError();
    }
}

// A number read from the start of the value; a value that does not begin with one leaves the
// setting as it was.
void readUnsigned16(const char* value, uint16_t& setting) {
    // sscanf stops at the first character that is not a digit, so "800px" sets 800.
    unsigned short number = 0;
    if (std::sscanf(value, "%hu", &number) == 1) {
        setting = number;
    }
}

void readSigned(const char* value, int32_t& setting) {
    int number = 0;
    if (std::sscanf(value, "%d", &number) == 1) {
        setting = number;
    }
}

void setDefaults(Configuration& config) {
    config.debug_level = 0;
    config.screen_width = 1920;
    config.screen_height = 1080;
    config.bits_per_pixel = 32;
    for (std::string& file : config.team_files) {
        file = "default.quf";
    }
    config.map_file = "default.qmf";
    for (int e = 0; e < enemy_file_count; ++e) {
        config.enemy_files[e] = enemy_command_files[e];
    }
}

void parseOptions(int option_count, char** args, Configuration& config) {
    // The counter below is int8_t: with at most 126 arguments it reaches at most 126, and i + 2
    // never has to hold more than 127.
    if (option_count > max_option_arguments) {
        usageError();
    }
    // Arguments come in pairs, an option and then its value.
    for (int8_t i = 0; i < option_count; i = static_cast<int8_t>(i + 2)) {
        const Option option = identifyOption(args[i]);
        if (option == Option::help) {
            printUsage();
        }
        const char* value = args[i + 1];
        switch (option) {
        case Option::width: readUnsigned16(value, config.screen_width); break;
        case Option::height: readUnsigned16(value, config.screen_height); break;
        case Option::debug: readSigned(value, config.debug_level); break;
        case Option::map: config.map_file = value; break;
        case Option::help: break;
        }
    }
}

}  // namespace

void parseCommandLine(int argc, char** argv, Configuration& config) {
    // Drops the program name, so every index below counts from the first real argument.
    const int count = argc - 1;
    char** args = argv + 1;
    if (count <= 0) {
        usageError();
    }
    const char* last = args[count - 1];
    // A help request in last place is served before any other check, so "-W 800 -h" prints the
    // usage even though the last argument is an option.
    if (beginsWith(last, "-h") || beginsWith(last, "--help")) {
        printUsage();
    }
    // Any other last argument must be a team file.
    if (beginsWithDash(last)) {
        usageError();
    }
    const int team_file_count = countTeamFiles(count, args);
    // Defaults are set first so that the options and team files override them; a string assignment
    // that runs out of memory ends with ErrorCode::memory.
    try {
        setDefaults(config);
        parseOptions(count - team_file_count, args, config);
        // Team files fill team_files from index 0; with a single file, the other three keep
        // default.quf.
        for (int i = 0; i < team_file_count; ++i) {
            config.team_files[i] = args[count - team_file_count + i];
        }
    } catch (const std::bad_alloc&) {
        errorExit(ErrorCode::memory);
    }
}

void printUsage() {
    std::printf("Usage: %s [options] <file1> [<files> ...]\n\n", "quillmarsh");
    std::printf("Main options:\n");
    std::printf("-W <value>, --width <value>        Screen pixel width (default is %d)\n", 1920);
    std::printf("-H <value>, --height <value>       Screen pixel height (default is %d)\n", 1080);
    std::printf("-D <value>, --debug <value>        Debug level (default is %d)\n", 0);
    std::printf("-M <file>, --map <file>            Map file (default is %s)\n", "default.qmf");
    std::printf("-h, --help                         Print this message\n");
    std::printf("<file1> <file2> <file3> <file4>    Team files (default is %s)\n", "default.quf");
    endProcess(0);
}

void Game::printConfig() const {
    // The configuration is printed only at debug level 6 and above.
    if (config.debug_level < 6) {
        return;
    }
    std::printf("\nCurrent configuration information:\n");
    std::printf("\tDebug level:           %d\n", config.debug_level);
    std::printf("\tScreen pixel width:  %d\n", config.screen_width);
    std::printf("\tScreen pixel height: %d\n", config.screen_height);
    for (int t = 0; t < team_count; ++t) {
        std::printf("\tTeam %d file name: %16s\n", t, config.team_files[t].c_str());
    }
    std::printf("\tMap file name: %16s\n", config.map_file.c_str());
    std::printf("\n");
}
