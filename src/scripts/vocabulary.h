// The words of the script language: link kinds, commands and conditions. In each table the
// row number is the code the compiled records store, and a row's first word names the code
// in output. Also the three lookups the compilers use on lower-cased lines.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LinkType {
enum Value : uint8_t { regular = 0, archer, heavy, bomb, navi, count };
}

namespace CommandCode {
// Also the action codes of Link::act and Enemy::act.
enum Value : uint8_t {
    cmd_select = 0,
    cmd_move,
    cmd_left,
    cmd_right,
    cmd_attack,
    cmd_goto,
    cmd_wait,
    cmd_activate,
    cmd_death,
    cmd_shoot,
    cmd_skip,
    cmd_throw,
    cmd_warhammer,
    count
};
}
using namespace CommandCode;  // the cmd_ prefix keeps these names apart from everything else

namespace Condition {
enum Value : uint8_t {
    always = 0,
    never,
    ready,
    alive,
    dead,
    damage,
    hit,
    score,
    winning,
    losing,
    blocked,
    collectible,
    interactive,
    pushable,
    count
};
}

// Declared without a bound: each definition counts its own rows, and a static_assert beside it
// holds them to the enum's count, so a missing row cannot become a null word.
extern const char* const link_type_names[][4];
extern const char* const command_names[][3];
extern const char* const condition_names[][2];

// A link-kind word, compared whole: its LinkType, or -1 when no row holds it.
int lookupLinkType(const char* word);
// A condition word, compared whole: its Condition, or -1.
int lookupCondition(const char* word);
// The first command word that the text begins with, rows in order: its CommandCode, or -1.
int lookupCommand(const char* text);
