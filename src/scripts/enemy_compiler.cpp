// The enemy-file compiler: the three enemy command files into the shared script of each enemy
// kind. The line language is that of team files without link selection, with shorter
// operands and without any link.
#include <cassert>
#include <vector>

#include "actors/enemy.h"
#include "core/error_exit.h"
#include "core/game.h"
#include "scripts/distribution.h"
#include "scripts/script_line.h"
#include "scripts/vocabulary.h"

namespace {

constexpr int32_t progress_debug_level = 1;  // the file being compiled prints above this level

// The configuration keeps one command file per enemy kind without knowing the kinds.
static_assert(enemy_file_count == EnemyType::count, "one enemy command file per EnemyType");

// Reads the operands of an enemy command into it; false when enemies cannot run the command
// or the text lacks an operand. Anything after the command word of a plain command is ignored.
bool scanOperands(const char* text, Command& command) {
    char word[line_buffer_size] = {};
    switch (command.cmd) {
    case cmd_select:
    case cmd_skip:
    case cmd_throw:
    case cmd_warhammer:
        return false;
    case cmd_move:
        return std::sscanf(text, "%255s %hu", word, &command.opts[0]) == 2;
    case cmd_goto:
        return scanGotoOperands(text, command);
    default:
        return std::sscanf(text, "%255s", word) == 1;
    }
}

void compileEnemyLine(const char* path, uint32_t line_number, const char* line,
                      std::vector<Command>& script) {
    CommandLine command_line = readCommandLine(path, line_number, line);
    if (!scanOperands(command_line.text, command_line.command)) {
        commandFileError(path, line_number, "  invalid command options of %s\n", command_line.text);
    }
    script.push_back(command_line.command);
}

// Every goto of the file is resolved before any label is compared; the script's length is
// checked last. The script is the list that its enemies run, so each goto's opts[0] is its
// place in that list.
void finishEnemyFile(std::vector<Command>& script, const char* path) {
    const LabelIndex labels = indexFirstLabels(script);
    for (Command& command : script) {
        if (command.cmd == cmd_goto) {
            resolveGoto(labels, command, path);
        }
    }
    checkDuplicateLabels(script, path);
    checkEnemyScriptLength(script, path);
}

void compileEnemyFile(const char* path, int32_t debug_level, std::vector<Command>& script) {
    if (debug_level > progress_debug_level) {
        std::printf("\n\nCompiling enemy file %s\n", path);
    }
    CommandFile file = openCommandFile(path);
    if (!file) {
        errorExit(ErrorCode::player_not_found, path);
    }
    setActivity(path);
    char line[line_buffer_size] = {};
    uint32_t line_number = 1;  // every line read counts, skipped or not
    while (readCommandFileLine(file.get(), line)) {
        if (!isSkippedCommandLine(line)) {
            compileEnemyLine(path, line_number, line, script);
        }
        ++line_number;
    }
    file.reset();
    finishEnemyFile(script, path);
}

}  // namespace

void Game::compileEnemyFiles() {
    assert(enemy_scripts.size() >= EnemyType::count &&
           "compileTeamFiles appends the enemy scripts' lists before the enemy files compile");
    for (int e = 0; e < EnemyType::count; ++e) {
        compileEnemyFile(config.enemy_files[e].c_str(), config.debug_level, enemy_scripts[e]);
    }
}
