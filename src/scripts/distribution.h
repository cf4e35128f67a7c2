// What happens to a team file's compiled commands: each link gets its own list (attack-like
// commands turned into the link's own kind of attack, placeholders keeping every label), the
// team keeps the file's list; at the end of a file the target, label and list-length checks,
// the link count and the command table. The goto, label and length checks serve the enemy
// files too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scripts/command.h"
#include "scripts/label_index.h"

class Link;
struct Team;

// The most commands that a link's list or an enemy script may hold: the interpreters index
// them with 16 bits (Link::pc, Enemy::script_pc), so a longer list could not be run past its
// 65536th command.
constexpr std::size_t max_command_list_length = 65536;

// The command as the given link runs it: an attack-like command becomes the attack of the
// link's kind (a navi's becomes a skip); every other command is unchanged.
Command commandForLink(const Command& command, const Link& link);

// Hands a compiled command line to the team's links, in list order, and appends it unchanged
// to the team's own list. A link the command does not concern gets a placeholder when the
// command is labelled and nothing otherwise.
void distributeCommand(Team& team, const Command& command);

// The checks after the last line of a team file, in order: condition links, goto targets
// (storing each target's index), link targets, duplicate labels, then the length of every
// link's list. Then gives every link the places of its list's gotos (Link::goto_places), sets
// link_count and, above debug level 50, prints the command table. Ends the process on the
// first failure.
void finishTeamFile(Team& team, const char* path, int32_t debug_level);

// Stores in the goto's opts[0] the index of the first labelled command of the indexed list
// whose label is its target, cut to 16 bits. Ends the process with the goto-target error at
// the goto's line when none is.
void resolveGoto(const LabelIndex& labels, Command& goto_command, const char* path);

// Ends the process when two commands share a label, reporting the later occurrence of the
// earliest label that occurs twice.
void checkDuplicateLabels(const std::vector<Command>& commands, const char* path);

// Ends the process when an enemy script is longer than the interpreter can address, at the
// line of its first command beyond the limit.
void checkEnemyScriptLength(const std::vector<Command>& script, const char* path);

// The table of a team's compiled commands, on standard output.
void printCommandTable(const std::vector<Command>& commands);
