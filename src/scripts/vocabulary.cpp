/*
 * Maps script words to the numeric codes of link kinds, commands and conditions by searching fixed
 * synonym tables, where a row's index is the code. Link kinds and conditions must equal a table
 * word exactly; a command only needs the text to begin with a table word, so arguments after it do
 * not stop a match.
 */
#include "scripts/vocabulary.h"

#include <cstring>

const char* const link_type_names[][4] = {
    {"regular", "link", "normal", "default"},
    {"archer", "arrow", "sniper", "ranged"},
    {"heavy", "hammer", "warhammer", "big"},
    {"bomb", "demolition", "explosion", "demo"},
    {"navi", "scout", "fast", "light"},
};

// "swing" stands in rows 4 and 12; the lookup meets row 4 first, so it always means attack.
const char* const command_names[][3] = {
    {"select", "buy", "create"},
    {"move", "run", "walk"},
    {"left", "ccw", "west"},
    {"right", "clock", "east"},
    {"attack", "swing", "action"},
    {"goto", "jump", "loop"},
    {"wait", "pause", "hold"},
    {"activate", "open", "push"},
    {"death", "remove", "kill"},
    {"shoot", "projectile", "cast"},
    {"skip", "next", "pass"},
    {"throw", "toss", "bomb"},
    {"warhammer", "heavy", "swing"},
};

const char* const condition_names[][2] = {
    {"always", "true"},
    {"never", "false"},
    {"ready", "free"},
    {"alive", "active"},
    {"dead", "inactive"},
    {"damage", "damaged"},
    {"hit", "contact"},
    {"score", "scored"},
    {"winning", "leading"},
    {"losing", "trailing"},
    {"blocked", "obstructed"},
    {"collectible", "gatherable"},
    {"interactive", "activatable"},
    {"pushable", "movable"},
};

static_assert(sizeof link_type_names / sizeof link_type_names[0] == LinkType::count,
              "one row of words per link kind");
static_assert(sizeof command_names / sizeof command_names[0] == CommandCode::count,
              "one row of words per command");
static_assert(sizeof condition_names / sizeof condition_names[0] == Condition::count,
              "one row of words per condition");

namespace {

// Scans the rows in order, and each row's words left to right, and returns the first row that
// holds an exact match; the bounds come from the array type, so the loop covers exactly the rows
// the static_asserts count.
template <std::size_t Rows, std::size_t Columns>
int lookupWhole(const char* const (&table)[Rows][Columns], const char* word) {
    for (std::size_t row = 0; row < Rows; ++row) {
        for (const char* candidate : table[row]) {
            if (std::strcmp(candidate, word) == 0) {
                return static_cast<int>(row);
            }
        }
    }
    return -1;
}

}  // namespace

int lookupLinkType(const char* word) { return lookupWhole(link_type_names, word); }

int lookupCondition(const char* word) { return lookupWhole(condition_names, word); }

int lookupCommand(const char* text) {
    // Rows are tried in code order, so a word that repeats, or that begins another row's word,
    // resolves to the earlier row.
    for (std::size_t row = 0; row < CommandCode::count; ++row) {
        for (const char* keyword : command_names[row]) {
            // Only the keyword's own length is compared, so any text starting with it matches:
            // "pushable" gives 7 (activate) through "push", and "bomb 3" gives 11 (throw).
            if (std::strncmp(text, keyword, std::strlen(keyword)) == 0) {
                return static_cast<int>(row);
            }
        }
    }
    return -1;
}
