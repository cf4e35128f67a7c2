// The team-file compiler: the four team files into the teams' names, links and command lists.
// Selection lines create the links; command lines are compiled and handed to the links by the
// distribution; the end-of-file step checks what the file refers to.
#include <cstring>
#include <new>
#include <string>

#include "core/error_exit.h"
#include "core/game.h"
#include "scripts/distribution.h"
#include "scripts/script_line.h"
#include "scripts/vocabulary.h"

namespace {

constexpr std::size_t extension_length = 4;  // ".quf": dropped from the path to name the team
constexpr int32_t progress_debug_level = 1;  // the file being compiled prints above this level

// The team's name: its file's path without the last four characters, lower-cased.
std::string teamName(const std::string& path) {
    std::string name;
    if (path.size() > extension_length) {
        name = path.substr(0, path.size() - extension_length);
    }
    lowercase(name.data());
    return name;
}

// A selection line: a selection word, a link number after the letter l and a kind word.
struct Selection {
    char word[line_buffer_size] = {};
    uint16_t id = 0;
    char kind[line_buffer_size] = {};
};

bool isSelectionWord(const char* word) {
    for (const char* keyword : command_names[cmd_select]) {
        if (std::strcmp(word, keyword) == 0) return true;
    }
    return false;
}

bool scanSelection(const char* line, Selection& selection) {
    const int items =
        std::sscanf(line, " %255s l%hu %255s", selection.word, &selection.id, selection.kind);
    return items == 3 && isSelectionWord(selection.word);
}

// Reads the operands of a team command into it; false when the command takes none here
// (select, skip) or the text lacks one of them.
bool scanOperands(const char* text, Command& command) {
    char word[line_buffer_size] = {};
    switch (command.cmd) {
    case cmd_select:
    case cmd_skip:
        return false;
    case cmd_move:
        command.has_link = 1;
        return std::sscanf(text, "%255s l%hu %hu", word, &command.link, &command.opts[0]) == 3;
    case cmd_goto:
        return scanGotoOperands(text, command);
    default:
        command.has_link = 1;
        return std::sscanf(text, "%255s l%hu", word, &command.link) == 2;
    }
}

// Compiles one team file into its team.
class TeamFileCompiler {
public:
    TeamFileCompiler(Game& g, int team_number)
        : game_(g), team_number_(team_number), team_(g.teams[team_number]),
          path_(g.config.team_files[team_number].c_str()) {}

    void compile() {
        if (game_.config.debug_level > progress_debug_level) {
            std::printf("\n\nCompiling team file %s\n", path_);
        }
        CommandFile file = openCommandFile(path_);
        if (!file) {
            errorExit(ErrorCode::player_not_found, path_);
        }
        nameTeam();
        char line[line_buffer_size] = {};
        while (readCommandFileLine(file.get(), line)) {
            compileLine(line);
            ++line_number_;
        }
        file.reset();
        finishTeamFile(team_, path_, game_.config.debug_level);
    }

private:
    void nameTeam() {
        try {
            team_.name = teamName(path_);
        } catch (const std::bad_alloc&) {
            errorExit(ErrorCode::memory, "team->name");
        }
    }

    void compileLine(const char* line) {
        if (isSkippedCommandLine(line)) return;
        Selection selection;
        if (scanSelection(line, selection)) {
            selectLink(selection);
        } else {
            compileCommand(line);
        }
    }

    void selectLink(const Selection& selection) {
        if (command_seen_) {
            commandFileError(path_, line_number_, "  cannot select links at run-time\n");
        }
        const int kind = lookupLinkType(selection.kind);
        if (kind < 0) {
            commandFileError(path_, line_number_, "  invalid link type\n");
        }
        for (const Link& link : team_.links) {
            if (link.id == selection.id) {
                commandFileError(path_, line_number_,
                                 "  duplicate link ID - link%hu was already selected\n",
                                 selection.id);
            }
        }
        // Links cost nothing, so no selection can take a team over the map's budget.
        Link link(static_cast<uint8_t>(kind), selection.id, static_cast<uint8_t>(team_number_),
                  static_cast<uint8_t>(game_.map.width), static_cast<uint8_t>(game_.map.height));
        link.alive = 1;
        team_.links.push_back(link);
    }

    void compileCommand(const char* line) {
        CommandLine command_line = readCommandLine(path_, line_number_, line);
        if (!scanOperands(command_line.text, command_line.command)) {
            commandFileError(path_, line_number_, "  invalid command options of %s\n",
                             command_line.text);
        }
        distributeCommand(team_, command_line.command);
        command_seen_ = true;
    }

    Game& game_;
    const int team_number_;
    Team& team_;
    const char* const path_;
    uint32_t line_number_ = 1;  // every line read counts, skipped or not
    bool command_seen_ = false; // a command line has been compiled: no more selections
};

}  // namespace

void Game::compileTeamFiles() {
    for (int t = 0; t < team_count; ++t) {
        enemy_scripts.emplace_back();
        TeamFileCompiler(*this, t).compile();
    }
}
