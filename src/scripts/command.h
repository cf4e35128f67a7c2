// One compiled script line. Copied by value into a team's list, each link's own list and the
// enemy scripts; a freshly made record is all zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr int label_length = 16;  // labels and goto targets keep their first 16 characters

struct Command {
    char label[label_length + 1] = {};   // lower case; empty when the line has none
    char target[label_length + 1] = {};  // cmd_goto: the label to jump to
    uint8_t has_label = 0;
    uint8_t negate = 0;         // the condition was written "if not"
    uint8_t has_pred = 0;       // the line has a condition
    uint8_t pred_has_link = 0;  // the condition names a link ('if lN.word')
    uint8_t has_link = 0;       // the command names a link ('lN')
    uint8_t pred = 0;           // the Condition; 0 without one
    uint16_t pred_link = 0;     // N of 'if lN.word'
    uint16_t link = 0;          // N of the command's 'lN'; in a placeholder, the holder's number
    uint8_t cmd = 0;            // the CommandCode
    uint32_t line = 0;          // 1-based source line
    // [0]: the rounds of a move. For a goto of the team's list or of an enemy script, the
    // index, cut to 16 bits, of the first labelled command of that list that carries its target
    // (resolveGoto): the command table shows it, and an enemy's goto jumps there. A goto of a
    // link's own list holds 0, its place being kept beside the list (Link::goto_places). 0 for
    // every other command.
    // [1]: always 0.
    uint16_t opts[2] = {};
};

// Labels and targets compare over their stored characters only.
inline bool sameLabel(const char* a, const char* b) {
    return std::strncmp(a, b, label_length) == 0;
}

// Index of the first labelled command of the list whose label is label, or -1 when none is:
// where a goto of that target jumps to. The plain search that gotoPlace answers in one look.
int findLabel(const Command* commands, std::size_t count, const char* label);

// Where a goto of the list jumps, given the place kept for it: that place when the command
// there carries the goto's target, which is then its first such command; -1 when it does not,
// which for a list whose places are kept in step means that the list lacks the target. The
// places of an enemy script are its gotos' opts[0] (resolveGoto), those of a link's list its
// goto_places (gotoPlaces).
int gotoPlace(const Command* commands, std::size_t count, const Command& jump, std::size_t place);
