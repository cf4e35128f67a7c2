// The per-link distribution of a team file's commands, the end-of-file checks shared with the
// enemy files, and the command table.
#include "scripts/distribution.h"

#include <cassert>
#include <cstdio>
#include <limits>

#include "actors/enemy.h"
#include "core/game.h"
#include "scripts/label_index.h"
#include "scripts/script_line.h"
#include "scripts/vocabulary.h"

namespace {

// What an attack-like command becomes for each kind of link; a navi cannot attack at all.
constexpr uint8_t attack_of_kind[] = {cmd_attack, cmd_shoot, cmd_warhammer, cmd_throw, cmd_skip};
static_assert(sizeof attack_of_kind == LinkType::count, "one attack per link kind");

constexpr int32_t table_debug_level = 50;  // the command table prints above this level

static_assert(max_command_list_length ==
                  std::size_t{std::numeric_limits<decltype(Link::pc)>::max()} + 1,
              "a link's list holds as many commands as its pc can index");
static_assert(max_command_list_length ==
                  std::size_t{std::numeric_limits<decltype(Enemy::script_pc)>::max()} + 1,
              "an enemy script holds as many commands as an enemy's script_pc can index");

bool isAttackLike(uint8_t cmd) {
    return cmd == cmd_attack || cmd == cmd_shoot || cmd == cmd_throw || cmd == cmd_warhammer;
}

// A command concerns a link that it names, that its condition names, or every link when it
// names none.
bool concerns(const Command& command, const Link& link) {
    if (command.has_link && command.link == link.id) return true;
    if (command.pred_has_link && command.pred_link == link.id) return true;
    return !command.has_link && !command.pred_has_link;
}

// Whether the link's list gets an entry for the command: its own copy, or a placeholder that
// keeps the command's label.
bool receives(const Command& command, const Link& link) {
    return concerns(command, link) || command.has_label;
}

// Keeps a label in the list of a link that its command does not concern.
Command placeholder(const Command& command, const Link& link) {
    Command held;
    held.cmd = cmd_skip;
    held.has_label = 1;
    copyLabel(held.label, command.label);
    held.link = link.id;
    return held;
}

bool hasLink(const Team& team, uint16_t id) {
    for (const Link& link : team.links) {
        if (link.id == id) return true;
    }
    return false;
}

// Checks one command of the team's list against the team's links and resolves a goto through
// the index of the team's labels.
void checkCommandTargets(Team& team, const LabelIndex& labels, Command& command,
                         const char* path) {
    if (command.pred_has_link && !hasLink(team, command.pred_link)) {
        commandFileError(path, command.line,
                         "  command predicate link target of link%hu not found\n",
                         command.pred_link);
    }
    if (command.cmd == cmd_goto) {
        resolveGoto(labels, command, path);
    } else if (!hasLink(team, command.link)) {
        commandFileError(path, command.line, "  link target of L%hu not found\n", command.link);
    }
}

// Ends the process when a link's list is longer than the interpreter can address: the first
// such link in selection order, at the line of the command that takes its list past the limit.
void checkListLengths(const Team& team, const char* path) {
    for (const Link& link : team.links) {
        if (link.commands.size() <= max_command_list_length) continue;
        std::size_t length = 0;
        for (const Command& command : team.commands) {
            if (!receives(command, link)) continue;
            ++length;
            if (length <= max_command_list_length) continue;
            commandFileError(path, command.line,
                             "  command list of link%hu is too long - a link runs at most %zu "
                             "commands\n",
                             link.id, max_command_list_length);
        }
    }
}

void printCommandRow(unsigned index, const Command& command) {
    std::printf("cmd-%03u: | ", index);
    std::printf(" %3u | ", static_cast<unsigned>(command.line));
    std::printf("%9s | ", command.has_label ? command.label : "none");
    if (!command.has_pred) {
        std::printf("%3s | ", "no");
    } else if (command.pred_has_link) {
        std::printf("%3hu | ", command.pred_link);
    } else {
        std::printf("%3s | ", "yes");
    }
    std::printf("%4s | ", command.negate ? "yes" : "no");
    std::printf("%8s | ", condition_names[command.pred][0]);
    std::printf("%7s | ", command_names[command.cmd][0]);
    std::printf("%4hu | ", command.link);
    std::printf("[%hu, %hu]\n", command.opts[0], command.opts[1]);
}

}  // namespace

Command commandForLink(const Command& command, const Link& link) {
    Command copy = command;
    if (isAttackLike(command.cmd)) {
        assert(link.type < LinkType::count && "a team link's type is a LinkType");
        copy.cmd = attack_of_kind[link.type];
    }
    return copy;
}

void distributeCommand(Team& team, const Command& command) {
    for (Link& link : team.links) {
        if (concerns(command, link)) {
            link.commands.push_back(commandForLink(command, link));
        } else if (command.has_label) {
            link.commands.push_back(placeholder(command, link));
        }
    }
    team.commands.push_back(command);
}

void resolveGoto(const LabelIndex& labels, Command& goto_command, const char* path) {
    const int index = findIndexedLabel(labels, goto_command.target);
    if (index < 0) {
        commandFileError(path, goto_command.line, "  goto target of %s not found\n",
                         goto_command.target);
    }
    goto_command.opts[0] = static_cast<uint16_t>(index);
}

void checkDuplicateLabels(const std::vector<Command>& commands, const char* path) {
    const int later = findDuplicateLabel(commands);
    if (later >= 0) {
        const Command& command = commands[static_cast<std::size_t>(later)];
        commandFileError(path, command.line, "  duplicate command label of %s\n", command.label);
    }
}

void checkEnemyScriptLength(const std::vector<Command>& script, const char* path) {
    if (script.size() <= max_command_list_length) return;
    commandFileError(path, script[max_command_list_length].line,
                     "  command list is too long - an enemy runs at most %zu commands\n",
                     max_command_list_length);
}

void finishTeamFile(Team& team, const char* path, int32_t debug_level) {
    const LabelIndex labels = indexFirstLabels(team.commands);
    for (Command& command : team.commands) {
        checkCommandTargets(team, labels, command, path);
    }
    checkDuplicateLabels(team.commands, path);
    checkListLengths(team, path);
    for (Link& link : team.links) {
        link.goto_places = gotoPlaces(link.commands);
    }
    team.link_count = static_cast<uint16_t>(team.links.size());
    if (debug_level > table_debug_level) {
        printCommandTable(team.commands);
    }
}

void printCommandTable(const std::vector<Command>& commands) {
    std::printf("\nCommands are as follows: \n");
    std::printf("   ID    | LINE |   LABEL   | IF? | NOT? |   PRED   |   CMD   | LINK | OPTS  \n");
    for (std::size_t m = 0; m < commands.size(); ++m) {
        printCommandRow(static_cast<unsigned>(m), commands[m]);
    }
    std::printf("\n");
}
